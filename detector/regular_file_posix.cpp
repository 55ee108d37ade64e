#include "pelmora/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

TRegularFile::TRegularFile(const std::string& Path, int64_t MaxBytes) : fMaxBytes(MaxBytes) {
  // Without O_NONBLOCK the open of a FIFO would wait for a writer; a regular file ignores it.
  const int descriptor = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    Refuse(TRefusal::SystemError, errno);
    return;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    close(descriptor);
    Refuse(TRefusal::SystemError, error);
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    if (S_ISDIR(status.st_mode))
      Refuse(TRefusal::Directory);
    else if (S_ISFIFO(status.st_mode))
      Refuse(TRefusal::Fifo);
    else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
      Refuse(TRefusal::Device);
    else
      Refuse(TRefusal::Socket);
    return;
  }
  fSize = status.st_size;
  if (fMaxBytes >= 0 && fSize > fMaxBytes) {
    close(descriptor);
    Refuse(TRefusal::TooLarge);
    return;
  }
  fDescriptor = descriptor;
}

TRegularFile::~TRegularFile() {
  if (fDescriptor >= 0) close(fDescriptor);
}

std::string TRegularFile::SystemErrorText(int Error) {
  // The system's text; unlike strerror, safe while another thread reads a file.
  return std::generic_category().message(Error);
}

bool TRegularFile::ReadAll(std::string& Text) {
  Text.clear();
  if (fDescriptor < 0) return false;
  // One byte past the limit tells a file that grew since it was opened.
  const int64_t limit = fMaxBytes >= 0 ? fMaxBytes + 1 : INT64_MAX;
  char buffer[65536];
  while (static_cast<int64_t>(Text.size()) < limit) {
    const size_t wanted = static_cast<size_t>(
        std::min<int64_t>(sizeof buffer, limit - static_cast<int64_t>(Text.size())));
    const ssize_t got = read(fDescriptor, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Refuse(TRefusal::SystemError, errno);
      Text.clear();
      return false;
    }
    if (got == 0) return true;
    Text.append(buffer, static_cast<size_t>(got));
  }
  fSize = -1;  // unknown: the file has grown since it was opened
  Refuse(TRefusal::TooLarge);
  Text.clear();
  return false;
}
