#include "imaging/row_bands.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

void ForEachRowBand(int Rows, int MinRowsPerBand,
                    const std::function<void(int First, int End)>& Work) {
  if (Rows <= 0) return;
  const int processors = std::max(QThreadPool::globalInstance()->maxThreadCount(), 1);
  const int bands = std::clamp(Rows / std::max(MinRowsPerBand, 1), 1, processors);
  const auto first = [&](int Band) { return static_cast<int>(int64_t{Rows} * Band / bands); };
  QSemaphore done;
  // Band 0 is the caller's own; the pool's threads take the others.
  for (int band = 1; band < bands; ++band) {
    QThreadPool::globalInstance()->start([&, band] {
      Work(first(band), first(band + 1));
      done.release();
    });
  }
  Work(0, first(1));
  done.acquire(bands - 1);
}
