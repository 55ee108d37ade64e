#include "window_scan.h"

#include <algorithm>
#include <atomic>

#include "window_classifier.h"

TWindowScan::TWindowScan(const TCascadeModel& Model) : fModel(Model) {
  SetThreads(LogicalProcessors());
}

TWindowScan::~TWindowScan() = default;

void TWindowScan::SetThreads(int32_t Threads) {
  Threads = std::clamp(Threads, 1, 256);
  if (Threads == fThreads) return;
  fPool.reset();
  fThreads = Threads;
  fWorkers = std::vector<TWorker>(static_cast<size_t>(Threads));
}

void TWindowScan::PrepareScales(const TScanPlan& Plan, int32_t ImageHeight) {
  fScaled.resize(Plan.Scales.size());
  for (size_t i = 0; i < Plan.Scales.size(); ++i) {
    TScaledCascade& scaled = fScaled[i];
    if (scaled.Scale == Plan.Scales[i].Scale && scaled.ImageHeight == ImageHeight) continue;
    scaled = ScaleCascade(fModel.Stages, fModel.Features, fModel.FeaturesW, fModel.FeaturesH,
                          Plan.Scales[i].Scale, ImageHeight);
  }
}

void TWindowScan::EvaluateColumn(const TScanPlan& Plan, uint32_t Column, TWindowGroup& Group,
                                 TCacheLineVector<TKeyedHit>& Out) const {
  const TScanColumn& column = Plan.Columns[Column];
  const TScanScale& scale = Plan.Scales[column.ScaleIndex];
  const TScaledCascade& cascade = fScaled[column.ScaleIndex];
  const auto count = static_cast<size_t>(column.Count);
  Group.Reset(count);
  for (int32_t row = 0; row < column.Count; ++row) {
    const int32_t y = row * scale.StepY;
    const size_t origin = fImages.Index(column.x, y);
    const uint32_t* origin1 = fImages.Integ1.data() + origin;
    const uint32_t* origin2 = fImages.Integ2.data() + origin;
    const double e = WindowStatistics(origin1, origin2, cascade.WindowRight, cascade.WindowBottom,
                                      cascade.WindowFar, cascade.Area)
                         .e;
    Group.Set(static_cast<size_t>(row), origin1, e, y);
  }
  const size_t passed = Group.Evaluate(cascade, count);
  for (size_t i = 0; i < passed; ++i)
    Out.push_back({Column, THaarRect{column.x, Group.Row(i), scale.w, scale.h}});
}

std::vector<THaarRect> TWindowScan::Run(const TImageView& Img, const TScanPlan& Plan) {
  // One thread needs no pool: the caller evaluates everything itself.
  if (fThreads > 1 && !fPool) fPool = std::make_unique<TWorkerPool>(fThreads);
  BuildIntegralImages(Img, fImages, fPool.get());
  std::vector<THaarRect> hits;
  if (Plan.Columns.empty()) return hits;
  PrepareScales(Plan, fImages.Height);
  for (TWorker& worker : fWorkers) worker.Hits.clear();

  // A worker takes one whole column at a time, so that the column's windows share the vector
  // lanes. Columns are handed out one at a time from a shared counter, so a worker that drew
  // cheap columns takes more of them.
  std::atomic<uint32_t> next{0};
  const auto columnCount = static_cast<uint32_t>(Plan.Columns.size());
  auto job = [&](int32_t Worker) {
    TWorker& worker = fWorkers[static_cast<size_t>(Worker)];
    for (uint32_t i = next.fetch_add(1, std::memory_order_relaxed); i < columnCount;
         i = next.fetch_add(1, std::memory_order_relaxed))
      EvaluateColumn(Plan, i, worker.Group, worker.Hits);
  };
  if (fPool)
    fPool->Run(job);
  else
    job(0);

  // Hits are keyed by their column, numbered in scan order; within a column one worker kept
  // them top to bottom.
  std::vector<TKeyedHit> all;
  for (const TWorker& worker : fWorkers)
    all.insert(all.end(), worker.Hits.begin(), worker.Hits.end());
  std::sort(all.begin(), all.end(), [](const TKeyedHit& a, const TKeyedHit& b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Rect.Top < b.Rect.Top;
  });
  hits.reserve(all.size());
  for (const TKeyedHit& hit : all) hits.push_back(hit.Rect);
  return hits;
}
