#include "imaging/row_bands.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The bands handed out so far and those finished, shared with the pool's tasks, which may start
// after the call has returned (and then find no band left).
struct TBandCount {
  std::atomic<int> Next{0};
  std::atomic<int> Finished{0};
};

}  // namespace

void ForEachRowBand(int Rows, int MinRowsPerBand,
                    const std::function<void(int First, int End)>& Work) {
  if (Rows <= 0) return;
  const int processors = std::max(QThreadPool::globalInstance()->maxThreadCount(), 1);
  const int bands = std::clamp(Rows / std::max(MinRowsPerBand, 1), 1, processors);
  if (bands == 1) {
    Work(0, Rows);
    return;
  }
  const auto first = [=](int Band) { return static_cast<int>(int64_t{Rows} * Band / bands); };
  auto count = std::make_shared<TBandCount>();
  // Whoever comes first takes the next band: the calling thread does not wait for a pool thread
  // that a busy machine has not yet run, and waits only for bands already under way.
  const auto takeBands = [count, bands, first, work = &Work] {
    for (int band; (band = count->Next.fetch_add(1)) < bands;) {
      (*work)(first(band), first(band + 1));
      count->Finished.fetch_add(1);
      count->Finished.notify_all();
    }
  };
  for (int helper = 1; helper < bands; ++helper) QThreadPool::globalInstance()->start(takeBands);
  takeBands();
  for (int finished; (finished = count->Finished.load()) < bands;) count->Finished.wait(finished);
}
