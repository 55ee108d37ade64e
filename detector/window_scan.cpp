#include "window_scan.h"

#include <algorithm>
#include <atomic>

#include "window_classifier.h"
#include "window_group.h"

TWindowScan::TWindowScan(int32_t Threads) { SetThreads(Threads); }

TWindowScan::~TWindowScan() = default;

void TWindowScan::SetThreads(int32_t Threads) {
  Threads = std::clamp(Threads, 1, 256);
  if (Threads == fThreads && (fPool || Threads == 1)) return;
  fPool.reset();
  fThreads = Threads;
  // One thread needs no pool: the caller evaluates everything itself.
  if (Threads > 1) fPool = std::make_unique<TWorkerPool>(Threads);
  fWorkers = std::vector<TWorker>(static_cast<size_t>(Threads));
}

void TWindowScan::BuildImages(const TImageView& Img) {
  SizeIntegralImages(Img, fImages);
  const int32_t W = fImages.Width;
  const int32_t H = fImages.Height;
  // Several bands per thread, handed out as the threads come, so that a thread the system keeps
  // waiting leaves its share to the others; bands of fewer than 32 rows are not worth it.
  const int32_t bands = std::min(4 * fThreads, std::max(H / 32, 1));
  if (!fPool || bands < 2) {
    BuildIntegralBand(Img, fImages, 0, H);
    return;
  }
  const auto firstRow = [&](int32_t Band) { return static_cast<int32_t>(int64_t{H} * Band / bands); };
  const auto band = [&](int32_t Band) { return static_cast<size_t>(Band) * static_cast<size_t>(W); };
  fBandSums1.resize(band(bands));
  fBandSums2.resize(band(bands));

  // 1. Every band with sums over its own rows; its last row is kept.
  std::atomic<int32_t> next{0};
  auto build = [&](int32_t) {
    for (int32_t b = next.fetch_add(1, std::memory_order_relaxed); b < bands;
         b = next.fetch_add(1, std::memory_order_relaxed)) {
      const int32_t end = firstRow(b + 1);
      BuildIntegralBand(Img, fImages, firstRow(b), end);
      for (int32_t x = 0; x < W; ++x) {
        fBandSums1[band(b) + x] = fImages.Integ1[fImages.Index(x, end - 1)];
        fBandSums2[band(b) + x] = fImages.Integ2[fImages.Index(x, end - 1)];
      }
    }
  };
  fPool->Run(build);

  // 2. What lies above each band: the last rows of the bands above it, added up from the top
  // band down; each band's own last row joins the running sums as it is replaced by them.
  for (int32_t x = 0; x < W; ++x) {
    uint32_t above1 = 0;
    uint32_t above2 = 0;
    for (int32_t b = 0; b < bands; ++b) {
      const uint32_t own1 = fBandSums1[band(b) + x];
      const uint32_t own2 = fBandSums2[band(b) + x];
      fBandSums1[band(b) + x] = above1;
      fBandSums2[band(b) + x] = above2;
      above1 += own1;
      above2 += own2;
    }
  }

  // 3. Every band but the first gets what lies above it.
  next.store(1, std::memory_order_relaxed);
  auto complete = [&](int32_t) {
    for (int32_t b = next.fetch_add(1, std::memory_order_relaxed); b < bands;
         b = next.fetch_add(1, std::memory_order_relaxed))
      AddAboveBand(fImages, firstRow(b), firstRow(b + 1), &fBandSums1[band(b)], &fBandSums2[band(b)]);
  };
  fPool->Run(complete);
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

void TWindowScan::EvaluateColumn(const TIntegralImages& Images, const TScanPlan& Plan,
                                 uint32_t FirstBatch, uint32_t EndBatch, TWindowGroup& Group,
                                 TCacheLineVector<TKeyedHit>& Out) const {
  const TScanBatch& head = Plan.Batches[FirstBatch];
  const TScanScale& scale = Plan.Scales[head.ScaleIndex];
  const TScaledCascade& cascade = fScaled[head.ScaleIndex];
  size_t count = 0;
  for (uint32_t b = FirstBatch; b < EndBatch; ++b) count += static_cast<size_t>(Plan.Batches[b].Count);
  Group.Reset(count);

  size_t k = 0;
  for (uint32_t b = FirstBatch; b < EndBatch; ++b) {
    const TScanBatch& batch = Plan.Batches[b];
    for (int32_t row = 0; row < batch.Count; ++row, ++k) {
      const int32_t y = batch.y + row * scale.StepY;
      const size_t origin = Images.Index(batch.x, y);
      const uint32_t* origin1 = Images.Integ1.data() + origin;
      const uint32_t* origin2 = Images.Integ2.data() + origin;
      const double e = WindowStatistics(origin1, origin2, cascade.WindowRight, cascade.WindowBottom,
                                        cascade.WindowFar, cascade.Area).e;
      Group.Set(k, origin1, e, y);
    }
  }
  const size_t passed = Group.Evaluate(cascade, count);
  for (size_t i = 0; i < passed; ++i)
    Out.push_back({FirstBatch, THaarRect{head.x, Group.Row(i), scale.w, scale.h}});
}

void TWindowScan::Run(const THaar& Haar, const TIntegralImages& Images, const TScanPlan& Plan,
                      std::vector<THaarRect>& Hits) {
  Hits.clear();
  if (Plan.Batches.empty()) return;
  PrepareScales(Haar, Plan, Images.Height);
  for (TWorker& worker : fWorkers) worker.Hits.clear();

  // A worker takes all batches of one column at a time, so that the column's windows share the
  // vector lanes; the batches of a column follow each other in the plan.
  fColumnStarts.clear();
  for (uint32_t b = 0; b < Plan.Batches.size(); ++b) {
    const TScanBatch& batch = Plan.Batches[b];
    if (b == 0 || batch.ScaleIndex != Plan.Batches[b - 1].ScaleIndex || batch.x != Plan.Batches[b - 1].x)
      fColumnStarts.push_back(b);
  }
  fColumnStarts.push_back(static_cast<uint32_t>(Plan.Batches.size()));

  // Columns are handed out one at a time from a shared counter, so a worker that drew cheap
  // columns takes more of them.
  std::atomic<uint32_t> next{0};
  const auto columnCount = static_cast<uint32_t>(fColumnStarts.size() - 1);
  auto job = [&](int32_t Worker) {
    TWorker& worker = fWorkers[static_cast<size_t>(Worker)];
    for (uint32_t i = next.fetch_add(1, std::memory_order_relaxed); i < columnCount;
         i = next.fetch_add(1, std::memory_order_relaxed))
      EvaluateColumn(Images, Plan, fColumnStarts[i], fColumnStarts[i + 1], worker.Group, worker.Hits);
  };
  if (fPool)
    fPool->Run(job);
  else
    job(0);

  // Hits are keyed by their column's first batch, which numbers the columns in scan order; within
  // a column one worker kept them top to bottom.
  std::vector<TKeyedHit> all;
  for (const TWorker& worker : fWorkers) all.insert(all.end(), worker.Hits.begin(), worker.Hits.end());
  std::sort(all.begin(), all.end(), [](const TKeyedHit& a, const TKeyedHit& b) {
    return a.Batch != b.Batch ? a.Batch < b.Batch : a.Rect.Top < b.Rect.Top;
  });
  Hits.reserve(all.size());
  for (const TKeyedHit& hit : all) Hits.push_back(hit.Rect);
}
