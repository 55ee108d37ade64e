// The Windows version of TSystemNewFile: CreateFileW with CREATE_NEW (a name that exists is never
// replaced), WriteFile whole, FlushFileBuffers (durable before it is named), and MoveFileExW
// without MOVEFILE_REPLACE_EXISTING, which fails when the target name exists.
#include "system/new_file.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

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

// The C library's number for a Windows error, so that the user reads the same reasons as on
// other systems.
int ErrnoOf(DWORD Error) {
  switch (Error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    default:
      return EIO;
  }
}

}  // namespace

struct TSystemNewFile::TSystemFile {
  std::string Path;
  HANDLE Handle = INVALID_HANDLE_VALUE;
};

TSystemNewFile::TSystemNewFile() = default;

TSystemNewFile::~TSystemNewFile() {
  if (!fFile) return;
  if (fFile->Handle != INVALID_HANDLE_VALUE) CloseHandle(fFile->Handle);
  if (!fFile->Path.empty()) DeleteFileW(Wide(fFile->Path).c_str());
}

const std::string& TSystemNewFile::Path() const {
  static const std::string none;
  return fFile ? fFile->Path : none;
}

TNewFileOutcome TSystemNewFile::Create(const std::string& Path) {
  const std::wstring path = Wide(Path);
  // Others may read the file while it is written, as on other systems.
  const HANDLE handle = path.empty()
                            ? INVALID_HANDLE_VALUE
                            : CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const int error = path.empty() ? ENOENT : ErrnoOf(GetLastError());
    if (error == EEXIST) return TNewFileOutcome::NameTaken;
    fError = error;
    return TNewFileOutcome::Failed;
  }
  fFile = std::make_unique<TSystemFile>(TSystemFile{Path, handle});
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
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(Size - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(fFile->Handle, bytes + done, wanted, &wrote, nullptr))
      return failed(ErrnoOf(GetLastError()));
    // A write that stops short without an error is what a full disk looks like.
    if (wrote == 0) return failed(ENOSPC);
    done += wrote;
  }
  if (!FlushFileBuffers(fFile->Handle)) return failed(ErrnoOf(GetLastError()));
  const BOOL closed = CloseHandle(fFile->Handle);
  fFile->Handle = INVALID_HANDLE_VALUE;
  return closed ? TNewFileOutcome::Done : failed(ErrnoOf(GetLastError()));
}

TNewFileOutcome TSystemNewFile::Name(const std::string& Target) {
  const TNewFileOutcome named = Rename(fFile->Path, Target, fError);
  if (named == TNewFileOutcome::Done) fFile->Path.clear();
  return named;
}

TNewFileOutcome TSystemNewFile::Rename(const std::string& From, const std::string& To, int& Error) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when To exists; written through, so that
  // the new name is on the disk when this returns.
  if (MoveFileExW(Wide(From).c_str(), Wide(To).c_str(), MOVEFILE_WRITE_THROUGH))
    return TNewFileOutcome::Done;
  const int error = ErrnoOf(GetLastError());
  if (error == EEXIST) return TNewFileOutcome::NameTaken;
  Error = error;
  return TNewFileOutcome::Failed;
}

int64_t TSystemNewFile::SizeLimit() { return -1; }
