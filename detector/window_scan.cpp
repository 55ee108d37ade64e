#include "window_scan.h"

#include <algorithm>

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

// Windows of neighbouring columns share a group, so that the lanes stay full as windows drop
// out of the race; groups stay small enough that the threads share the work out evenly.
constexpr int32_t GroupWindows = 512;

void TWindowScan::PlanGroups(const TScanPlan& Plan) {
  fGroupStarts.clear();
  int32_t windows = 0;
  for (uint32_t i = 0; i < Plan.Columns.size(); ++i) {
    const TScanColumn& column = Plan.Columns[i];
    if (i == 0 || windows >= GroupWindows || column.ScaleIndex != Plan.Columns[i - 1].ScaleIndex) {
      fGroupStarts.push_back(i);
      windows = 0;
    }
    windows += column.Count;
  }
  fGroupStarts.push_back(static_cast<uint32_t>(Plan.Columns.size()));
}

void TWindowScan::EvaluateColumns(const TScanPlan& Plan, uint32_t First, uint32_t End,
                                  TWindowGroup& Group, TCacheLineVector<TKeyedHit>& Out) const {
  const uint32_t scaleIndex = Plan.Columns[First].ScaleIndex;
  const TScanScale& scale = Plan.Scales[scaleIndex];
  const TScaledCascade& cascade = fScaled[scaleIndex];
  size_t count = 0;
  for (uint32_t c = First; c < End; ++c) count += static_cast<size_t>(Plan.Columns[c].Count);
  Group.Reset(count);
  const TFixedDivisor divisor(cascade.Area);
  size_t i = 0;
  for (uint32_t c = First; c < End; ++c) {
    const TScanColumn& column = Plan.Columns[c];
    for (int32_t row = 0; row < column.Count; ++row, ++i) {
      const int32_t y = scale.RowY(row);
      const size_t origin = fImages.Index(column.x, y);
      const uint32_t* origin1 = fImages.Integ1.data() + origin;
      const uint32_t* origin2 = fImages.Integ2.data() + origin;
      const double e = WindowNormaliser(origin1, origin2, cascade.WindowRight, cascade.WindowBottom,
                                        cascade.WindowFar, divisor);
      Group.Set(i, origin1, e, y, c);
    }
  }
  const size_t passed = Group.Evaluate(cascade, count);
  for (size_t k = 0; k < passed; ++k) {
    const uint32_t c = Group.Column(k);
    Out.push_back({c, THaarRect{Plan.Columns[c].x, Group.Row(k), scale.w, scale.h}});
  }
}

std::vector<THaarRect> TWindowScan::Run(const TImageView& Img, const TScanPlan& Plan) {
  // One thread needs no pool: the caller does everything itself, in one band.
  if (fThreads > 1 && !fPool) fPool = std::make_unique<TWorkerPool>(fThreads);
  // Several bands per thread, so that a thread the system keeps waiting leaves its share to the
  // others.
  fBands.Start(Img, fImages, fPool ? 4 * fThreads : 1);
  std::vector<THaarRect> hits;
  const auto bandCount = static_cast<uint32_t>(fBands.Bands());
  uint32_t groupCount = 0;
  if (!Plan.Columns.empty()) {
    PrepareScales(Plan, fImages.Height);
    PlanGroups(Plan);
    groupCount = static_cast<uint32_t>(fGroupStarts.size() - 1);
  }
  for (TWorker& worker : fWorkers) worker.Hits.clear();

  // The whole frame in one pool run: the bands' grey values and column totals, then the bands'
  // integral images, then the windows. A worker takes one whole group of columns at a time, so that
  // its windows share the vector lanes; tasks are handed out one at a time from a shared counter,
  // so a worker that drew cheap ones takes more of them.
  enum : uint32_t { SumBands, BuildBands, EvaluateGroups };
  fWork.Reset({bandCount, bandCount, groupCount});
  auto job = [&](int32_t Worker) {
    TWorker& worker = fWorkers[static_cast<size_t>(Worker)];
    fWork.Work([&](uint32_t Phase, uint32_t Task) {
      switch (Phase) {
        case SumBands:
          fBands.SumBand(static_cast<int32_t>(Task));
          break;
        case BuildBands:
          fBands.BuildBand(static_cast<int32_t>(Task));
          break;
        default:
          EvaluateColumns(Plan, fGroupStarts[Task], fGroupStarts[Task + 1], worker.Group,
                          worker.Hits);
          break;
      }
    });
  };
  if (fPool)
    fPool->Run(job);
  else
    job(0);
  if (groupCount == 0) return hits;

  // Hits are keyed by their column, numbered in scan order; within a column one worker kept
  // them top to bottom.
  std::vector<TKeyedHit>& all = fAllHits;
  all.clear();
  for (const TWorker& worker : fWorkers)
    all.insert(all.end(), worker.Hits.begin(), worker.Hits.end());
  std::sort(all.begin(), all.end(), [](const TKeyedHit& a, const TKeyedHit& b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Rect.Top < b.Rect.Top;
  });
  hits.reserve(all.size());
  for (const TKeyedHit& hit : all) hits.push_back(hit.Rect);
  return hits;
}
