// The POSIX version of TNewFile.
#include "imaging/new_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "imaging/message_catalogue.h"

struct TNewFile::TSystemFile {
  QByteArray Path;
  int Descriptor = -1;
};

TNewFile::TNewFile() = default;

TNewFile::~TNewFile() {
  if (!fFile) return;
  if (fFile->Descriptor >= 0) close(fFile->Descriptor);
  if (!fFile->Path.isEmpty()) unlink(fFile->Path.constData());
}

TNewFile::TOutcome TNewFile::Create(const QString& Path) {
  QByteArray path = QFile::encodeName(Path);
  // 0666 less the umask, as other programs make files (mkstemp would make it 0600).
  const int descriptor = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    if (errno == EEXIST) return TOutcome::NameTaken;
    fReason = SystemReason(errno);
    return TOutcome::Failed;
  }
  fFile = std::make_unique<TSystemFile>(TSystemFile{std::move(path), descriptor});
  return TOutcome::Done;
}

TNewFile::TOutcome TNewFile::Write(const QByteArray& Bytes) {
  const auto failed = [this](int Error) {
    fReason = SystemReason(Error);
    return TOutcome::Failed;
  };
  qsizetype done = 0;
  while (done < Bytes.size()) {
    const ssize_t wrote = write(fFile->Descriptor, Bytes.constData() + done,
                                static_cast<size_t>(Bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return failed(errno);
    // A write that stops short without an error is what a full disk or a size limit looks like.
    if (wrote == 0) return failed(ENOSPC);
    done += wrote;
  }
  if (fsync(fFile->Descriptor) != 0) return failed(errno);
  const int closed = close(fFile->Descriptor);
  fFile->Descriptor = -1;
  return closed == 0 ? TOutcome::Done : failed(errno);
}

TNewFile::TOutcome TNewFile::Name(const QString& Target) {
  const TOutcome named = Rename(QFile::decodeName(fFile->Path), Target, fReason);
  if (named == TOutcome::Done) fFile->Path.clear();
  return named;
}

TNewFile::TOutcome TNewFile::Rename(const QString& From, const QString& To, QString& Reason) {
  const QByteArray from = QFile::encodeName(From);
  const QByteArray target = QFile::encodeName(To);
  int error = 0;
  if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
    error = errno;
    // A file system that cannot rename without replacing may still make a second link, which
    // fails as well when the name exists; the first name is then removed.
    if (error == EINVAL || error == ENOSYS)
      error = link(from.constData(), target.constData()) == 0 ? 0 : errno;
    if (error == 0) unlink(from.constData());
  }
  if (error == EEXIST) return TOutcome::NameTaken;
  if (error != 0) {
    Reason = SystemReason(error);
    return TOutcome::Failed;
  }
  return TOutcome::Done;
}

qint64 TNewFile::SizeLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
  return static_cast<qint64>(limit.rlim_cur);
}
