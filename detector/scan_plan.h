// Which windows one detection call evaluates: clamped arguments, scales and columns of rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pelmora/haar.h"

struct TScanArguments {
  double ScaleFactor = 1.2;
  double MinScale = 2.0;
  double WindowMoveRate = 0.1;
  TWindowPlacement Placement = TWindowPlacement::Steps;
};

// Out-of-range and not-a-number arguments are clamped, never refused: MinScale into [0.5, 5],
// ScaleFactor into [1.01, 2], WindowMoveRate into [0.01, 1]; not a number becomes the lower bound.
TScanArguments ClampScanArguments(double ScaleFactor, double MinScale, double WindowMoveRate,
                                  TWindowPlacement Placement = TWindowPlacement::Steps);

// Logical processors of this machine, at least 1.
int32_t LogicalProcessors();

// The detector's default batch limit, the most rows of one column started together: (25 x
// processors + max(2, processors div 4)) div 4, the figures of a thread pool sized by the
// processor count.
int32_t BatchLimitFor(int32_t Processors);

// One scale of the scan: the window size and the steps between window positions.
struct TScanScale {
  double Scale = 0.0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t StepX = 0;
  int32_t StepY = 0;
  int32_t LastY = 0;  // the lowest row: a whole number of steps, or flush with the bottom edge

  // The row Row of a column: Row x StepY, the last one at LastY.
  int32_t RowY(int32_t Row) const { return std::min(Row * StepY, LastY); }
};

// Count windows in one column, at RowY(0), RowY(1), ... Columns appear in scan order: scale by
// scale, x ascending.
struct TScanColumn {
  uint32_t ScaleIndex = 0;
  int32_t x = 0;
  int32_t Count = 0;
};

struct TScanPlan {
  std::vector<TScanScale> Scales;
  std::vector<TScanColumn> Columns;
  int64_t WindowCount() const;
};

// The scales and columns for a W x H picture and a FeaturesW x FeaturesH base window, with
// arguments already clamped. Scales whose window would have no pixels are left out. A column
// holds every row y with y + StepY <= H - h: the rows are started in batches of whole vertical
// steps, so a last row with H - h - StepY < y < H - h is passed over. How many rows a batch
// holds changes nothing else, since one column's windows are evaluated together; but with a
// BatchLimit below 1 no batch has room for a row, and the plan holds no window at all.
// With the placement FlushEdges the rows and columns of every scale go on by whole steps as far
// as the window fits, and each scale gets one more column and one more row flush with the right
// and bottom edges (x = W - w - 1, y = H - h - 1: a window's integral corners begin a pixel to
// its left and above) where no step lands there; so a scale whose window fits once is kept too.
TScanPlan PlanScan(int32_t W, int32_t H, int32_t FeaturesW, int32_t FeaturesH,
                   const TScanArguments& Args, int32_t BatchLimit);
