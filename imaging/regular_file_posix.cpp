/*
 * Opens the path without waiting, checks the file type on the descriptor itself, then hands that
 * descriptor to the QFile, which closes it from then on.
 */
#include "imaging/message_catalogue.h"
#include "imaging/regular_file.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

QString OpenRegularFile(const QString& Path, QFile& File) {
  File.close();
  const int descriptor =
      open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return SystemReason(errno);
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    close(descriptor);
    return SystemReason(error);
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    return QCoreApplication::translate("ImagingText", "通常のファイルではありません");
  }
  // Reads from a regular file do not wait anyway; the flag is dropped for clarity's sake.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  if (!File.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    // The QFile owns the descriptor only once its open succeeds, so after a failure it is closed
    // here.
    close(descriptor);
    return File.errorString();
  }
  return QString();
}
