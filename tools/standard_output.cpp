/*
 * Turns failures of C stdio on stdout into TOutputError, passing the reason from the failing call
 * to the throw through errno.
 */
#include "standard_output.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

[[noreturn]] void ThrowLastError() {
  throw TOutputError(std::error_code(errno, std::generic_category()).message());
}

}  // namespace

void CheckOutputOpen() {
#ifdef _WIN32
  // A program started without standard output has no handle behind descriptor 1.
  if (_get_osfhandle(1) < 0) {
    // A negative handle such as -2 need not come with errno set.
    errno = EBADF;
    ThrowLastError();
  }
#else
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) ThrowLastError();
#endif
}

void WriteLine(const std::string& Line) {
  // Clears any stale error, which would otherwise be reported as the reason.
  errno = 0;
  // Stops at the first failure, so errno still belongs to it.
  if (std::fputs(Line.c_str(), stdout) == EOF || std::fputc('\n', stdout) == EOF ||
      std::fflush(stdout) == EOF)
    ThrowLastError();
}

void CloseOutput() {
  // stdout must not be used after this, even when fclose fails.
  errno = 0;
  if (std::fclose(stdout) == EOF) ThrowLastError();
}
