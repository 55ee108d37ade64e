// Evaluating every window of a scan plan on the worker pool, with the hits put in scan order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "haar.h"
#include "integral_images.h"
#include "scaled_cascade.h"
#include "scan_plan.h"
#include "window_group.h"
#include "worker_pool.h"

class TWindowScan {
 public:
  explicit TWindowScan(int32_t Threads);
  ~TWindowScan();

  // Evaluation threads, the calling thread included; the pool is rebuilt when this changes.
  void SetThreads(int32_t Threads);
  int32_t Threads() const { return fThreads; }

  // Builds the grey and integral images of Img, in bands of rows on the workers; their memory is
  // kept from call to call.
  void BuildImages(const TImageView& Img);
  const TIntegralImages& Images() const { return fImages; }

  // Runs every window of Plan through the cascade and puts the windows that pass every stage into
  // Hits, in scan order (scale by scale, x ascending, then y ascending), whichever worker found
  // them first, so that the grouping sees the same list on every run.
  void Run(const THaar& Haar, const TIntegralImages& Images, const TScanPlan& Plan,
           std::vector<THaarRect>& Hits);

 private:
  struct TKeyedHit {
    uint32_t Batch;
    THaarRect Rect;
  };

  // The scaled cascades of the plan's scales, kept from the previous call while the scale and the
  // picture height stay the same (the window calls with the same frame size every time).
  void PrepareScales(const THaar& Haar, const TScanPlan& Plan, int32_t ImageHeight);
  // Evaluates the windows of the batches FirstBatch .. EndBatch-1, which make up one column,
  // together and appends those that pass every stage.
  void EvaluateColumn(const TIntegralImages& Images, const TScanPlan& Plan, uint32_t FirstBatch,
                      uint32_t EndBatch, TWindowGroup& Group, TCacheLineVector<TKeyedHit>& Out) const;

  TIntegralImages fImages;
  int32_t fThreads = 0;
  std::unique_ptr<TWorkerPool> fPool;
  std::vector<TScaledCascade> fScaled;
  // What each worker writes while it evaluates, apart from every other worker's; kept from call
  // to call so that evaluation allocates nothing.
  struct alignas(CacheLineSize) TWorker {
    TWindowGroup Group;
    TCacheLineVector<TKeyedHit> Hits;
  };
  std::vector<TWorker> fWorkers;
  std::vector<uint32_t> fColumnStarts;  // first batch of every column, then the batch count
  // Per band of rows, W entries each: first the band's own sums in its last row, then the sums
  // of all rows above the band.
  std::vector<uint32_t> fBandSums1, fBandSums2;
};
