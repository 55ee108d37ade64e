// Which windows one detection call evaluates: clamped arguments, scales and batches of rows.
#pragma once

#include <cstdint>
#include <vector>

struct TScanArguments {
  double ScaleFactor = 1.2;
  double MinScale = 2.0;
  double WindowMoveRate = 0.1;
};

// Out-of-range and not-a-number arguments are clamped, never refused: MinScale into [0.5, 5],
// ScaleFactor into [1.01, 2], WindowMoveRate into [0.01, 1]; not a number becomes the lower bound.
TScanArguments ClampScanArguments(double ScaleFactor, double MinScale, double WindowMoveRate);

// Logical processors of this machine, at least 1.
int32_t LogicalProcessors();

// Rows of one column are cut into batches of at most this many windows: (25 x processors +
// max(2, processors div 4)) div 4, the figures of a thread pool sized by the processor count.
int32_t BatchLimitFor(int32_t Processors);

// One scale of the scan: the window size and the steps between window positions.
struct TScanScale {
  double Scale = 0.0;
  int32_t w = 0;
  int32_t h = 0;
  uint32_t Area = 0;
  int32_t StepX = 0;
  int32_t StepY = 0;
};

// Count windows in one column, at rows y, y + StepY, ... Batches appear in scan order: scale by
// scale, x ascending, then y ascending.
struct TScanBatch {
  uint32_t ScaleIndex = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t Count = 0;
};

struct TScanPlan {
  std::vector<TScanScale> Scales;
  std::vector<TScanBatch> Batches;
  int64_t WindowCount() const;
};

// The scales and batches for a W x H picture and a FeaturesW x FeaturesH base window, with
// arguments already clamped. Scales whose window would have no pixels are left out.
TScanPlan PlanScan(int32_t W, int32_t H, int32_t FeaturesW, int32_t FeaturesH,
                   const TScanArguments& Args, int32_t BatchLimit);
