#include "worker_pool.h"

#include <chrono>

namespace {

using std::chrono::microseconds;

// Detections come back to back while a camera runs or a benchmark loops, and one search takes a
// few milliseconds. On a busy machine a thread that went to sleep can wait milliseconds for the
// scheduler to wake it, and waking it can push the waker off its core; so threads first keep
// watching for a while: briefly at full attention, then giving way to other threads between looks.
constexpr microseconds HelperWatch{2000};  // a helper, for the next job
constexpr microseconds CallerWatch{20000};  // the caller, for the helpers to finish
constexpr microseconds EagerWatch{50};

// Calls Done() repeatedly for up to Limit; true as soon as it returns true.
template <typename TDone>
bool WatchFor(microseconds Limit, TDone Done) {
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0;; ++round) {
    if (Done()) return true;
    if (round % 32 != 31) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
      continue;
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    if (waited >= Limit) return false;
    if (waited >= EagerWatch) std::this_thread::yield();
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
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(fLock);
    fFunction = Function;
    fJob = Job;
    fError = nullptr;
    fBusy.store(static_cast<int32_t>(fHelpers.size()), std::memory_order_relaxed);
    fGeneration.fetch_add(1, std::memory_order_release);
    // Helpers that are still watching see the new generation by themselves.
    wake = fSleeping > 0;
  }
  if (wake) fStart.notify_all();
  RunJob(0);

  const auto finished = [this] { return fBusy.load(std::memory_order_acquire) == 0; };
  if (!WatchFor(CallerWatch, finished)) {
    std::unique_lock<std::mutex> lock(fLock);
    fDone.wait(lock, finished);
  }
  std::lock_guard<std::mutex> lock(fLock);
  fFunction = nullptr;
  fJob = nullptr;
  if (fError) std::rethrow_exception(std::exchange(fError, nullptr));
}

void TWorkerPool::HelperLoop(int32_t Worker) {
  uint64_t done = 0;
  for (;;) {
    WatchFor(HelperWatch, [&] { return fGeneration.load(std::memory_order_acquire) != done; });
    {
      std::unique_lock<std::mutex> lock(fLock);
      const auto ready = [&] { return fStopping || fGeneration.load(std::memory_order_relaxed) != done; };
      if (!ready()) {
        ++fSleeping;
        fStart.wait(lock, ready);
        --fSleeping;
      }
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
