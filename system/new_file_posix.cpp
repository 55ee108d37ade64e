// The POSIX version of TSystemNewFile.
#include "system/new_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

struct TSystemNewFile::TSystemFile {
  std::string Path;
  int Descriptor = -1;
};

TSystemNewFile::TSystemNewFile() = default;

TSystemNewFile::~TSystemNewFile() {
  if (!fFile) return;
  if (fFile->Descriptor >= 0) close(fFile->Descriptor);
  if (!fFile->Path.empty()) unlink(fFile->Path.c_str());
}

const std::string& TSystemNewFile::Path() const {
  static const std::string none;
  return fFile ? fFile->Path : none;
}

TNewFileOutcome TSystemNewFile::Create(const std::string& Path) {
  // 0666 less the umask, as other programs make files (mkstemp would make it 0600).
  const int descriptor = open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    if (errno == EEXIST) return TNewFileOutcome::NameTaken;
    fError = errno;
    return TNewFileOutcome::Failed;
  }
  fFile = std::make_unique<TSystemFile>(TSystemFile{Path, descriptor});
  return TNewFileOutcome::Done;
}

TNewFileOutcome TSystemNewFile::Write(const void* Bytes, size_t Size) {
  const auto failed = [this](int Error) {
    fError = Error;
    return TNewFileOutcome::Failed;
  };
  const auto* bytes = static_cast<const char*>(Bytes);
  size_t done = 0;
  while (done < Size) {
    const ssize_t wrote = write(fFile->Descriptor, bytes + done, Size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return failed(errno);
    // A write that stops short without an error is what a full disk or a size limit looks like.
    if (wrote == 0) return failed(ENOSPC);
    done += static_cast<size_t>(wrote);
  }
  if (fsync(fFile->Descriptor) != 0) return failed(errno);
  const int closed = close(fFile->Descriptor);
  fFile->Descriptor = -1;
  return closed == 0 ? TNewFileOutcome::Done : failed(errno);
}

TNewFileOutcome TSystemNewFile::Name(const std::string& Target) {
  const TNewFileOutcome named = Rename(fFile->Path, Target, fError);
  if (named == TNewFileOutcome::Done) fFile->Path.clear();
  return named;
}

TNewFileOutcome TSystemNewFile::Rename(const std::string& From, const std::string& To, int& Error) {
  int error = 0;
  if (renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) != 0) {
    error = errno;
    // A file system that cannot rename without replacing may still make a second link, which
    // fails as well when the name exists; the first name is then removed.
    if (error == EINVAL || error == ENOSYS) error = link(From.c_str(), To.c_str()) == 0 ? 0 : errno;
    if (error == 0) unlink(From.c_str());
  }
  if (error == EEXIST) return TNewFileOutcome::NameTaken;
  if (error != 0) {
    Error = error;
    return TNewFileOutcome::Failed;
  }
  return TNewFileOutcome::Done;
}

int64_t TSystemNewFile::SizeLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
  return static_cast<int64_t>(limit.rlim_cur);
}
