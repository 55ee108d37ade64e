// TRegularFile on Windows: the file is opened with CreateFileW, following links (symbolic links
// and junctions are reparse points the system resolves), never waiting; what it is comes from
// the open handle itself (GetFileType, GetFileInformationByHandle), and only a file on a disk
// that is no folder is kept, as a C run-time descriptor for the readers of the C library.
#include "pelmora/regular_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace {

std::wstring Wide(const std::string& Utf8) {
  if (Utf8.empty()) return {};
  const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(),
                                        static_cast<int>(Utf8.size()), nullptr, 0);
  if (count <= 0) return {};
  std::wstring text(static_cast<size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()),
                      text.data(), count);
  return text;
}

// The C library's number for the system's reasons a user meets, so that the words are those the
// same failure gives on other systems ("No such file or directory"); 0 for the others.
int ErrnoOf(DWORD Error) {
  switch (Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    default:
      return 0;
  }
}

}  // namespace

TRegularFile::TRegularFile(const std::string& Path, int64_t MaxBytes) : fMaxBytes(MaxBytes) {
  const std::wstring path = Wide(Path);
  if (path.empty()) {
    Refuse(TRefusal::SystemError, ENOENT);
    return;
  }
  // Opening a pipe or a device never waits; FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened,
  // so that it is refused as a folder. Others may still read, write and rename the file.
  HANDLE handle = CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A pipe whose instances are all taken is a pipe all the same.
    if (error == ERROR_PIPE_BUSY) {
      Refuse(TRefusal::Fifo);
      return;
    }
    Refuse(TRefusal::SystemError, ErrnoOf(error) != 0 ? ErrnoOf(error) : -int(error));
    return;
  }
  const DWORD type = GetFileType(handle);
  if (type != FILE_TYPE_DISK) {
    CloseHandle(handle);
    Refuse(type == FILE_TYPE_PIPE ? TRefusal::Fifo : TRefusal::Device);
    return;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    Refuse(TRefusal::SystemError, ErrnoOf(error) != 0 ? ErrnoOf(error) : -int(error));
    return;
  }
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    CloseHandle(handle);
    Refuse(TRefusal::Directory);
    return;
  }
  fSize = (int64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  if (fMaxBytes >= 0 && fSize > fMaxBytes) {
    CloseHandle(handle);
    Refuse(TRefusal::TooLarge);
    return;
  }
  // The descriptor owns the handle from now on.
  const int descriptor =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (descriptor < 0) {
    CloseHandle(handle);
    Refuse(TRefusal::SystemError, EMFILE);
    return;
  }
  fDescriptor = descriptor;
}

TRegularFile::~TRegularFile() {
  if (fDescriptor >= 0) _close(fDescriptor);
}

std::string TRegularFile::SystemErrorText(int Error) {
  // A negative number is a Windows error without a C library equivalent: the system's words.
  if (Error < 0) return std::system_category().message(-Error);
  return std::generic_category().message(Error);
}

bool TRegularFile::ReadAll(std::string& Text) {
  Text.clear();
  if (fDescriptor < 0) return false;
  // One byte past the limit tells a file that grew since it was opened.
  const int64_t limit = fMaxBytes >= 0 ? fMaxBytes + 1 : INT64_MAX;
  char buffer[65536];
  while (static_cast<int64_t>(Text.size()) < limit) {
    const auto wanted = static_cast<unsigned>(
        std::min<int64_t>(sizeof buffer, limit - static_cast<int64_t>(Text.size())));
    const int got = _read(fDescriptor, buffer, wanted);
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
