// Lowers this process's file size limit while it lives, the way a disk that fills would: writes
// past it fail with an ordinary write error (SIGXFSZ ignored) instead of ending the program.
#pragma once

#include <sys/resource.h>

#include <csignal>

class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &fBefore);
    fSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = fBefore;
    limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &fBefore);
    std::signal(SIGXFSZ, fSignal);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit fBefore{};
  void (*fSignal)(int) = nullptr;
};
