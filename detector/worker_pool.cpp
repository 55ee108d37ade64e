#include "worker_pool.h"

#include <chrono>

namespace {

using std::chrono::microseconds;

// Detections come back to back while a camera runs or a benchmark loops, and one search takes a
// few milliseconds. On a busy machine a thread that went to sleep can wait milliseconds for the
// scheduler to wake it, and waking it can push the waker off its core; so threads first keep
// watching for a while: briefly at full attention, then giving way to other threads between looks.
constexpr microseconds HelperWatch{2000};   // a helper, for the next job
constexpr microseconds CallerWatch{20000};  // the caller, for the helpers inside the job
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
  try {
    for (int32_t worker = 1; worker < Threads; ++worker)
      fHelpers.emplace_back([this, worker] { HelperLoop(worker); });
  } catch (...) {
    // The helpers already started are stopped before the failure leaves: a running thread's
    // std::thread destroyed unjoined would end the program.
    StopHelpers();
    throw;
  }
}

TWorkerPool::~TWorkerPool() { StopHelpers(); }

void TWorkerPool::StopHelpers() {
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
    // The generation first: a helper that sees the job open also sees its generation, and so
    // never joins the same job a second time.
    fGeneration.fetch_add(1, std::memory_order_release);
    fOpen.store(true);
    // Helpers that are still watching see the new generation by themselves.
    wake = fSleeping > 0;
  }
  if (wake) fStart.notify_all();
  RunJob(0);

  // From here on no helper joins; those that joined are waited for. Both sides use sequentially
  // consistent order: a helper that counted itself in before this store is seen below, and one
  // that did so after it sees the job closed and leaves at once.
  fOpen.store(false);
  const auto finished = [this] { return fInside.load() == 0; };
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
  uint64_t seen = 0;
  for (;;) {
    WatchFor(HelperWatch, [&] { return fGeneration.load(std::memory_order_acquire) != seen; });
    {
      std::unique_lock<std::mutex> lock(fLock);
      const auto ready = [&] {
        return fStopping || fGeneration.load(std::memory_order_relaxed) != seen;
      };
      if (!ready()) {
        ++fSleeping;
        fStart.wait(lock, ready);
        --fSleeping;
      }
      if (fStopping) return;
      seen = fGeneration.load(std::memory_order_relaxed);
    }
    fInside.fetch_add(1);
    // The job may have closed, and even a later one opened, since the generation was read: a
    // helper takes part in whichever job is open now, or in none.
    if (fOpen.load()) {
      seen = fGeneration.load();
      RunJob(Worker);
    }
    if (fInside.fetch_sub(1) == 1) {
      // Taking the lock orders this notification after the caller's check under the lock, so
      // that a caller about to sleep cannot miss it.
      { std::lock_guard<std::mutex> lock(fLock); }
      fDone.notify_one();
    }
  }
}
