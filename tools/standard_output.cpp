#include "standard_output.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

[[noreturn]] void ThrowLastError() {
  throw TOutputError(std::error_code(errno, std::generic_category()).message());
}

}  // namespace

void CheckOutputOpen() {
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) ThrowLastError();
}

void WriteLine(const std::string& Line) {
  errno = 0;
  if (std::fputs(Line.c_str(), stdout) == EOF || std::fputc('\n', stdout) == EOF ||
      std::fflush(stdout) == EOF)
    ThrowLastError();
}

void CloseOutput() {
  errno = 0;
  if (std::fclose(stdout) == EOF) ThrowLastError();
}
