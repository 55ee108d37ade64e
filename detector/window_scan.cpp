#include "window_scan.h"

#include <algorithm>
#include <atomic>

#include "window_classifier.h"
#include "window_group.h"

TWindowScan::TWindowScan(int32_t Threads) { SetThreads(Threads); }

TWindowScan::~TWindowScan() = default;

void TWindowScan::SetThreads(int32_t Threads) {
  Threads = std::max(Threads, 1);
  if (Threads == fThreads && (fPool || Threads == 1)) return;
  fPool.reset();
  fThreads = Threads;
  // One thread needs no pool: the caller evaluates everything itself.
  if (Threads > 1) fPool = std::make_unique<TWorkerPool>(Threads);
  fWorkerHits.assign(static_cast<size_t>(Threads), {});
  fWorkerGroups.assign(static_cast<size_t>(Threads), {});
}

void TWindowScan::PrepareScales(const THaar& Haar, const TScanPlan& Plan, int32_t ImageHeight) {
  fScaled.resize(Plan.Scales.size());
  for (size_t i = 0; i < Plan.Scales.size(); ++i) {
    TScaledCascade& scaled = fScaled[i];
    if (scaled.Scale == Plan.Scales[i].Scale && scaled.ImageHeight == ImageHeight) continue;
    scaled = ScaleCascade(Haar.Stages(), Haar.Features(), Haar.FeaturesW(), Haar.FeaturesH(),
                          Plan.Scales[i].Scale, ImageHeight);
  }
}

void TWindowScan::EvaluateBatch(const TIntegralImages& Images, const TScanPlan& Plan,
                                uint32_t BatchIndex, TWindowGroup& Group,
                                std::vector<TKeyedHit>& Out) const {
  const TScanBatch& batch = Plan.Batches[BatchIndex];
  const TScanScale& scale = Plan.Scales[batch.ScaleIndex];
  const TScaledCascade& cascade = fScaled[batch.ScaleIndex];
  const size_t origin = Images.Index(batch.x, batch.y);
  const uint32_t* origin1 = Images.Integ1.data() + origin;
  const uint32_t* origin2 = Images.Integ2.data() + origin;
  const auto count = static_cast<size_t>(batch.Count);
  Group.Reset(count);
  for (int32_t k = 0; k < batch.Count; ++k) {
    const int32_t offset = k * scale.StepY;
    const double e = WindowStatistics(origin1 + offset, origin2 + offset, cascade.WindowRight,
                                      cascade.WindowBottom, cascade.WindowFar, cascade.Area).e;
    Group.Set(static_cast<size_t>(k), origin1 + offset, e, batch.y + offset);
  }
  const size_t passed = Group.Evaluate(cascade, count);
  for (size_t i = 0; i < passed; ++i)
    Out.push_back({BatchIndex, THaarRect{batch.x, Group.Row(i), scale.w, scale.h}});
}

void TWindowScan::Run(const THaar& Haar, const TIntegralImages& Images, const TScanPlan& Plan,
                      std::vector<THaarRect>& Hits) {
  Hits.clear();
  if (Plan.Batches.empty()) return;
  PrepareScales(Haar, Plan, Images.Height);
  for (auto& workerHits : fWorkerHits) workerHits.clear();

  // Batches are handed out one at a time from a shared counter, so a worker that drew cheap
  // batches takes more of them.
  std::atomic<uint32_t> next{0};
  const auto batchCount = static_cast<uint32_t>(Plan.Batches.size());
  auto job = [&](int32_t Worker) {
    std::vector<TKeyedHit>& out = fWorkerHits[static_cast<size_t>(Worker)];
    TWindowGroup& group = fWorkerGroups[static_cast<size_t>(Worker)];
    for (uint32_t i = next.fetch_add(1, std::memory_order_relaxed); i < batchCount;
         i = next.fetch_add(1, std::memory_order_relaxed))
      EvaluateBatch(Images, Plan, i, group, out);
  };
  if (fPool)
    fPool->Run(job);
  else
    job(0);

  // Batches are numbered in scan order and each was evaluated top to bottom by one worker.
  std::vector<TKeyedHit> all;
  for (const auto& workerHits : fWorkerHits) all.insert(all.end(), workerHits.begin(), workerHits.end());
  std::sort(all.begin(), all.end(), [](const TKeyedHit& a, const TKeyedHit& b) {
    return a.Batch != b.Batch ? a.Batch < b.Batch : a.Rect.Top < b.Rect.Top;
  });
  Hits.reserve(all.size());
  for (const TKeyedHit& hit : all) Hits.push_back(hit.Rect);
}
