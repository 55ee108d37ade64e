// A fixed set of persistent worker threads that run one job at a time on all of them.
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
  // Threads workers in all: the calling thread of Run is worker 0, and Threads - 1 threads are
  // started here and kept until the pool is destroyed. Threads below 1 counts as 1.
  explicit TWorkerPool(int32_t Threads);
  ~TWorkerPool();

  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  int32_t Threads() const { return static_cast<int32_t>(fHelpers.size()) + 1; }

  // Calls Job(worker) once for every worker number 0 .. Threads() - 1, at the same time, and
  // returns when all calls have returned. The first exception a call throws is rethrown here,
  // after every call has ended. One Run at a time.
  template <typename TJob>
  void Run(TJob& Job) {
    RunErased([](void* job, int32_t worker) { (*static_cast<TJob*>(job))(worker); }, &Job);
  }

 private:
  using TJobFunction = void (*)(void*, int32_t);

  void RunErased(TJobFunction Function, void* Job);
  void HelperLoop(int32_t Worker);
  void RunJob(int32_t Worker);

  std::vector<std::thread> fHelpers;
  std::mutex fLock;
  std::condition_variable fStart;
  std::condition_variable fDone;
  // Counts jobs handed out; a helper runs each generation once. Written under fLock, read also
  // without it while a helper briefly watches for the next job before going to sleep.
  std::atomic<uint64_t> fGeneration{0};
  std::atomic<int32_t> fBusy{0};  // helpers still running the current job
  int32_t fSleeping = 0;          // helpers waiting on fStart; under fLock
  bool fStopping = false;
  TJobFunction fFunction = nullptr;
  void* fJob = nullptr;
  std::exception_ptr fError;
};
