// Evaluating every window of a scan plan on the worker pool, with the hits put in scan order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cache_aligned.h"
#include "integral_images.h"
#include "pelmora/haar.h"
#include "phased_work.h"
#include "scaled_cascade.h"
#include "scan_plan.h"
#include "window_group.h"
#include "worker_pool.h"

class TWindowScan {
 public:
  // Scans with Model, which must outlive the scan and stay unchanged; one evaluation thread per
  // logical processor until SetThreads says otherwise.
  explicit TWindowScan(const TCascadeModel& Model);
  ~TWindowScan();

  // Evaluation threads, the calling thread included, clamped to 1 .. 256; the pool is rebuilt at
  // the next Run when this changes.
  void SetThreads(int32_t Threads);

  // Builds the grey and integral images of Img, runs every window of Plan (made for Img's size)
  // through the cascade and returns the windows that pass every stage, in scan order (scale by
  // scale, x ascending, then y ascending), whichever worker found them first, so that the
  // grouping sees the same list on every run. Throws as BuildIntegralImages does.
  std::vector<THaarRect> Run(const TImageView& Img, const TScanPlan& Plan);

 private:
  struct TKeyedHit {
    uint32_t Column;
    THaarRect Rect;
  };

  // The scaled cascades of the plan's scales, kept from the previous call while the scale and the
  // picture height stay the same (the window calls with the same frame size every time).
  void PrepareScales(const TScanPlan& Plan, int32_t ImageHeight);
  // Cuts the plan's columns into runs of neighbouring columns of one scale, fGroupStarts.
  void PlanGroups(const TScanPlan& Plan);
  // Evaluates the windows of columns First .. End-1 (of one scale) together and appends those
  // that pass every stage.
  void EvaluateColumns(const TScanPlan& Plan, uint32_t First, uint32_t End, TWindowGroup& Group,
                       TCacheLineVector<TKeyedHit>& Out) const;

  const TCascadeModel& fModel;
  int32_t fThreads = 0;
  std::unique_ptr<TWorkerPool> fPool;  // made by Run when more than one thread evaluates
  TIntegralImages fImages;             // memory kept from call to call
  TIntegralBands fBands;
  TPhasedWork fWork;  // one frame's tasks
  std::vector<TScaledCascade> fScaled;
  // The first column of every group of columns evaluated together, and the end of the last.
  std::vector<uint32_t> fGroupStarts;
  std::vector<TKeyedHit> fAllHits;  // every worker's hits, being put in order
  // What each worker writes while it evaluates, apart from every other worker's; kept from call
  // to call so that evaluation allocates nothing.
  struct alignas(CacheLineSize) TWorker {
    TWindowGroup Group;
    TCacheLineVector<TKeyedHit> Hits;
  };
  std::vector<TWorker> fWorkers;
};
