/*
 * Builds both folder paths as text only; neither function checks that its folder exists or creates
 * it.
 */
#include "data_folders.h"

#include <QDir>
#include <QStandardPaths>

QString ShippedDataFolder(const QString& ProgramFolder) {
  return QDir::cleanPath(QDir(ProgramFolder).filePath(QStringLiteral(PELMORA_DATA_FROM_PROGRAM)));
}

QString UserStampFolder() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(dataHome).filePath(QStringLiteral("pelmora/stamps"));
}
