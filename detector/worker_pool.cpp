#include "worker_pool.h"

#include <chrono>

namespace {

// How long a thread keeps watching for the next event before it sleeps. Detections come back to
// back while a frame is searched at several scales or a benchmark runs; a thread that is still
// awake starts at once, where one woken from sleep may wait for the scheduler on a busy machine.
constexpr std::chrono::microseconds WatchTime{200};

// Calls Done() repeatedly for up to WatchTime; true as soon as it returns true.
template <typename TDone>
bool WatchFor(TDone Done) {
  const auto until = std::chrono::steady_clock::now() + WatchTime;
  for (int round = 0;; ++round) {
    if (Done()) return true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (round % 64 == 63 && std::chrono::steady_clock::now() >= until) return false;
  }
}

}  // namespace

TWorkerPool::TWorkerPool(int32_t Threads) {
  for (int32_t worker = 1; worker < Threads; ++worker)
    fHelpers.emplace_back([this, worker] { HelperLoop(worker); });
}

TWorkerPool::~TWorkerPool() {
  {
    std::lock_guard<std::mutex> lock(fLock);
    fStopping = true;
  }
  fStart.notify_all();
  for (std::thread& helper : fHelpers) helper.join();
}

void TWorkerPool::RunJob(int32_t Worker) {
  try {
    fFunction(fJob, Worker);
  } catch (...) {
    std::lock_guard<std::mutex> lock(fLock);
    if (!fError) fError = std::current_exception();
  }
}

void TWorkerPool::RunErased(TJobFunction Function, void* Job) {
  {
    std::lock_guard<std::mutex> lock(fLock);
    fFunction = Function;
    fJob = Job;
    fError = nullptr;
    fBusy.store(static_cast<int32_t>(fHelpers.size()), std::memory_order_relaxed);
    fGeneration.fetch_add(1, std::memory_order_release);
  }
  fStart.notify_all();
  RunJob(0);

  if (!WatchFor([this] { return fBusy.load(std::memory_order_acquire) == 0; })) {
    std::unique_lock<std::mutex> lock(fLock);
    fDone.wait(lock, [this] { return fBusy.load(std::memory_order_acquire) == 0; });
  }
  std::lock_guard<std::mutex> lock(fLock);
  fFunction = nullptr;
  fJob = nullptr;
  if (fError) std::rethrow_exception(std::exchange(fError, nullptr));
}

void TWorkerPool::HelperLoop(int32_t Worker) {
  uint64_t done = 0;
  for (;;) {
    WatchFor([&] { return fGeneration.load(std::memory_order_acquire) != done; });
    {
      std::unique_lock<std::mutex> lock(fLock);
      fStart.wait(lock, [&] { return fStopping || fGeneration.load(std::memory_order_relaxed) != done; });
      if (fStopping) return;
      done = fGeneration.load(std::memory_order_relaxed);
    }
    RunJob(Worker);
    if (fBusy.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // Taking the lock orders this notification after the caller's check under the lock, so
      // that a caller about to sleep cannot miss it.
      { std::lock_guard<std::mutex> lock(fLock); }
      fDone.notify_one();
    }
  }
}
