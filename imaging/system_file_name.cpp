/*
 * Turns a path into bytes, the encoding chosen at compile time.
 */
#include "imaging/system_file_name.h"

#include <QFile>

std::string SystemFileName(const QString& Path) {
#ifdef _WIN32
  return Path.toStdString();
#else
  return QFile::encodeName(Path).toStdString();
#endif
}
