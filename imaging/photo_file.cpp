#include "imaging/photo_file.h"
#include "imaging/imaging_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "imaging/message_catalogue.h"
#include "imaging/photo_name.h"

namespace {

// Names tried after the first before giving up: 100 seconds' worth of photos.
constexpr int MaxLaterNames = 100'000;

// A photo is written under a hidden name of this form first, then named.
const QString TemporaryPrefix = QStringLiteral(".pelmora-");
constexpr int TemporarySuffixLength = 6;
constexpr int MaxTemporaryAttempts = 100;
constexpr char SuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString RandomSuffix() {
  QString suffix;
  for (int i = 0; i < TemporarySuffixLength; ++i)
    suffix += QLatin1Char(SuffixLetters[QRandomGenerator::global()->bounded(
        static_cast<int>(sizeof SuffixLetters - 1))]);
  return suffix;
}

bool IsTemporaryName(const QString& Name) {
  if (Name.size() != TemporaryPrefix.size() + TemporarySuffixLength ||
      !Name.startsWith(TemporaryPrefix))
    return false;
  for (const QChar c : Name.mid(TemporaryPrefix.size()))
    if (c.unicode() > 127 || !std::strchr(SuffixLetters, c.toLatin1())) return false;
  return true;
}

[[noreturn]] void SaveFailed(const QString& Path, const QString& Reason) {
  throw std::runtime_error(
      ImagingText::PhotoCannotSave(QDir::toNativeSeparators(Path), Reason).toStdString());
}

// The temporary file, removed unless it has been given its name.
class TTemporaryPhoto {
 public:
  // Made with the permissions the user's umask leaves of 0666, as other programs make files
  // (mkstemp would make it 0600, readable by the owner alone).
  explicit TTemporaryPhoto(const QString& Folder) {
    for (int attempt = 0; attempt < MaxTemporaryAttempts; ++attempt) {
      QByteArray path = QFile::encodeName(QDir(Folder).filePath(TemporaryPrefix + RandomSuffix()));
      fDescriptor = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fDescriptor >= 0) {
        fPath = std::move(path);
        return;
      }
      if (errno != EEXIST) return;
    }
    errno = EEXIST;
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

int RemoveLeftoverTemporaries(const QString& Folder) {
  int removed = 0;
  const QFileInfoList entries =
      QDir(Folder).entryInfoList({TemporaryPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    // Only a regular file of ours, not a link, whose name this program makes.
    if (entry.isSymLink() || !IsTemporaryName(entry.fileName())) continue;
    if (QFile::remove(entry.filePath())) ++removed;
  }
  return removed;
}
