#include "imaging/photo_file.h"
#include "imaging/imaging_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "imaging/photo_name.h"

namespace {

// Names tried after the first before giving up: 100 seconds' worth of photos.
constexpr int MaxLaterNames = 100'000;

[[noreturn]] void SaveFailed(const QString& Path, const QString& Reason) {
  throw std::runtime_error(
      ImagingText::PhotoCannotSave(QDir::toNativeSeparators(Path), Reason).toStdString());
}

QString SystemReason(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

// The temporary file, removed unless it has been given its name.
class TTemporaryPhoto {
 public:
  explicit TTemporaryPhoto(const QString& Folder)
      : fPath(QFile::encodeName(QDir(Folder).filePath(QStringLiteral(".pelmora-XXXXXX")))) {
    fDescriptor = mkostemp(fPath.data(), O_CLOEXEC);
    if (fDescriptor < 0) fPath.clear();
  }
  ~TTemporaryPhoto() {
    if (fDescriptor >= 0) close(fDescriptor);
    if (!fPath.isEmpty()) unlink(fPath.constData());
  }
  TTemporaryPhoto(const TTemporaryPhoto&) = delete;
  TTemporaryPhoto& operator=(const TTemporaryPhoto&) = delete;

  bool Created() const { return !fPath.isEmpty(); }
  const QByteArray& Path() const { return fPath; }

  // Writes all of Bytes and makes them durable before the file is named, so that a photo that
  // has a name is never empty after a crash. Returns 0 or the error; a write that stops short
  // without an error is what a full disk or a size limit looks like.
  int Write(const QByteArray& Bytes) {
    qsizetype done = 0;
    while (done < Bytes.size()) {
      const ssize_t wrote =
          write(fDescriptor, Bytes.constData() + done, static_cast<size_t>(Bytes.size() - done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return errno;
      if (wrote == 0) return ENOSPC;
      done += wrote;
    }
    if (fsync(fDescriptor) != 0) return errno;
    const int closed = close(fDescriptor);
    fDescriptor = -1;
    return closed == 0 ? 0 : errno;
  }

  // The file is now under its name; nothing is left to remove.
  void Named() { fPath.clear(); }

 private:
  QByteArray fPath;
  int fDescriptor = -1;
};

// Gives the temporary file the name Target unless a file of that name exists. Returns 0 or the
// error, EEXIST when the name is taken.
int NameWithoutReplacing(TTemporaryPhoto& Temporary, const QByteArray& Target) {
  if (renameat2(AT_FDCWD, Temporary.Path().constData(), AT_FDCWD, Target.constData(),
                RENAME_NOREPLACE) == 0) {
    Temporary.Named();
    return 0;
  }
  // A file system that cannot rename without replacing may still make a second link, which
  // fails as well when the name exists; the temporary name is then removed.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(Temporary.Path().constData(), Target.constData()) != 0) return errno;
  return 0;
}

}  // namespace

QString SavePhoto(const QByteArray& Jpeg, const QString& Folder, const QDateTime& Moment) {
  const QString firstPath = QDir(Folder).filePath(PhotoFileName(Moment));
  if (!QFileInfo(Folder).isDir())
    SaveFailed(firstPath, ImagingText::PhotoFolderMissing(QDir::toNativeSeparators(Folder)));

  TTemporaryPhoto temporary(Folder);
  if (!temporary.Created()) SaveFailed(firstPath, SystemReason(errno));
  if (const int error = temporary.Write(Jpeg); error != 0)
    SaveFailed(firstPath, SystemReason(error));

  QDateTime moment = Moment;
  for (int attempt = 0; attempt <= MaxLaterNames; ++attempt, moment = moment.addMSecs(1)) {
    const QString name = PhotoFileName(moment);
    const QString path = QDir(Folder).filePath(name);
    const int error = NameWithoutReplacing(temporary, QFile::encodeName(path));
    if (error == 0) return name;
    if (error != EEXIST) SaveFailed(path, SystemReason(error));
  }
  SaveFailed(firstPath, ImagingText::PhotoNamesUsedUp(PhotoFileName(Moment)));
}
