// A fixed set of persistent worker threads that help the calling thread with one job at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class TWorkerPool {
 public:
  // Threads workers in all: the calling thread of Run is worker 0, and Threads - 1 helper threads
  // are started here and kept until the pool is destroyed. Threads below 1 counts as 1.
  explicit TWorkerPool(int32_t Threads);
  ~TWorkerPool();

  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  int32_t Threads() const { return static_cast<int32_t>(fHelpers.size()) + 1; }

  // Calls Job(0) on the calling thread and Job(worker) on every helper that gets to it before
  // Job(0) has returned (worker numbers 1 .. Threads() - 1, each at most once), then returns when
  // all these calls have returned. A helper that the system keeps waiting is not waited for, so
  // Job must hand its work out to whoever comes (for instance from a shared counter) and leave
  // nothing undone when Job(0) returns. The first exception a call throws is rethrown here.
  // One Run at a time.
  template <typename TJob>
  void Run(TJob& Job) {
    RunErased([](void* job, int32_t worker) { (*static_cast<TJob*>(job))(worker); }, &Job);
  }

 private:
  using TJobFunction = void (*)(void*, int32_t);

  void StopHelpers();
  void RunErased(TJobFunction Function, void* Job);
  void HelperLoop(int32_t Worker);
  void RunJob(int32_t Worker);

  std::vector<std::thread> fHelpers;
  std::mutex fLock;
  std::condition_variable fStart;
  std::condition_variable fDone;
  // Counts jobs handed out. Written under fLock, read also without it while a helper briefly
  // watches for the next job before going to sleep.
  std::atomic<uint64_t> fGeneration{0};
  std::atomic<bool> fOpen{false};   // the current job still takes helpers
  std::atomic<int32_t> fInside{0};  // helpers that joined the current job and are not done
  int32_t fSleeping = 0;            // helpers waiting on fStart; under fLock
  bool fStopping = false;
  TJobFunction fFunction = nullptr;
  void* fJob = nullptr;
  std::exception_ptr fError;
};
