#include "imaging/row_bands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Threads of our own for the bands, one fewer than the processors (the caller takes bands too).
// The tasks go through a std::mutex and a condition variable, which the thread checks see: the
// caller's pixels are ordered before a band reads them, and a band's before the caller goes on.
class TBandHelpers {
 public:
  TBandHelpers() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 1; i < processors; ++i) fThreads.emplace_back([this] { Serve(); });
  }
  ~TBandHelpers() {
    {
      const std::lock_guard hold(fLock);
      fClosing = true;
    }
    fWake.notify_all();
    for (std::thread& thread : fThreads) thread.join();
  }
  int Count() const { return static_cast<int>(fThreads.size()); }
  void Start(std::function<void()> Task) {
    {
      const std::lock_guard hold(fLock);
      fTasks.push_back(std::move(Task));
    }
    fWake.notify_one();
  }

 private:
  void Serve() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock hold(fLock);
        fWake.wait(hold, [this] { return fClosing || !fTasks.empty(); });
        if (fTasks.empty()) return;
        task = std::move(fTasks.front());
        fTasks.pop_front();
      }
      task();
    }
  }

  std::mutex fLock;
  std::condition_variable fWake;
  std::deque<std::function<void()>> fTasks;
  bool fClosing = false;
  std::vector<std::thread> fThreads;
};

TBandHelpers& Helpers() {
  static TBandHelpers helpers;
  return helpers;
}

// The bands handed out so far and those finished, shared with the helpers' tasks, which may start
// after the call has returned (and then find no band left). The lock orders each band's pixels
// before the caller's return.
struct TBandCount {
  std::atomic<int> Next{0};
  std::mutex Lock;
  std::condition_variable AllDone;
  int Finished = 0;
};

}  // namespace

void ForEachRowBand(int Rows, int MinRowsPerBand,
                    const std::function<void(int First, int End)>& Work) {
  if (Rows <= 0) return;
  const int processors = Helpers().Count() + 1;
  const int bands = std::clamp(Rows / std::max(MinRowsPerBand, 1), 1, processors);
  if (bands == 1) {
    Work(0, Rows);
    return;
  }
  const auto first = [=](int Band) { return static_cast<int>(int64_t{Rows} * Band / bands); };
  auto count = std::make_shared<TBandCount>();
  // Whoever comes first takes the next band: the calling thread does not wait for a helper that a
  // busy machine has not yet run, and waits only for bands already under way.
  const auto takeBands = [count, bands, first, work = &Work] {
    for (int band; (band = count->Next.fetch_add(1)) < bands;) {
      (*work)(first(band), first(band + 1));
      const std::lock_guard hold(count->Lock);
      if (++count->Finished == bands) count->AllDone.notify_all();
    }
  };
  for (int helper = 1; helper < bands; ++helper) Helpers().Start(takeBands);
  takeBands();
  std::unique_lock hold(count->Lock);
  count->AllDone.wait(hold, [&] { return count->Finished == bands; });
}
