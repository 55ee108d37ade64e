/*
 * Turns clamped arguments and a picture size into a list of scales and, for each, columns of
 * window positions. PlanScan grows the scale geometrically and appends a scale before its columns,
 * so each column's index points at an existing entry. It relies on arguments that
 * ClampScanArguments has already bounded.
 */
#include "scan_plan.h"

#include <algorithm>
#include <thread>

#include "exact_arith.h"

namespace {

// Lower bound first, so that not a number (which fails every comparison) ends at the lower bound.
double Clamp(double Value, double Low, double High) {
  if (!(Value >= Low)) Value = Low;
  if (Value > High) Value = High;
  return Value;
}

// The floor of 2 keeps the divisions by StepY defined and the x loops advancing: a 20 pixel window
// at rate 0.01 would otherwise step by 0.
int32_t Step(int32_t Size, double WindowMoveRate) {
  return std::max(TruncProduct(Size, WindowMoveRate), 2);
}

}  // namespace

TScanArguments ClampScanArguments(double ScaleFactor, double MinScale, double WindowMoveRate,
                                  TWindowPlacement Placement) {
  TScanArguments args;
  args.Placement = Placement;
  args.MinScale = Clamp(MinScale, 0.5, 5.0);
  args.ScaleFactor = Clamp(ScaleFactor, 1.01, 2.0);
  args.WindowMoveRate = Clamp(WindowMoveRate, 0.01, 1.0);
  return args;
}

int32_t LogicalProcessors() {
  // The standard library returns 0 when the count is unknown.
  const unsigned count = std::thread::hardware_concurrency();
  return count == 0 ? 1 : static_cast<int32_t>(std::min(count, 1024u));
}

// For 8 processors: (200 + 2) / 4 = 50.
int32_t BatchLimitFor(int32_t Processors) {
  const int32_t maxThreads = 25 * Processors;
  const int32_t minThreads = std::max(2, Processors / 4);
  return (maxThreads + minThreads) / 4;
}

int64_t TScanPlan::WindowCount() const {
  int64_t count = 0;
  for (const TScanColumn& column : Columns) count += column.Count;
  return count;
}

TScanPlan PlanScan(int32_t W, int32_t H, int32_t FeaturesW, int32_t FeaturesH,
                   const TScanArguments& Args, int32_t BatchLimit) {
  TScanPlan plan;
  if (W <= 0 || H <= 0 || FeaturesW <= 0 || FeaturesH <= 0 || BatchLimit < 1) return plan;

  const double scaleLimit =
      std::min(static_cast<double>(W) / FeaturesW, static_cast<double>(H) / FeaturesH);
  // Ends only because ScaleFactor is above 1, which clamping guarantees.
  for (double scale = Args.MinScale; scale < scaleLimit; scale *= Args.ScaleFactor) {
    TScanScale s;
    s.Scale = scale;
    s.w = TruncProduct(FeaturesW, scale);
    s.h = TruncProduct(FeaturesH, scale);
    // A window without pixels has no area to divide by; it cannot hold a face.
    if (s.w < 1 || s.h < 1) continue;
    s.StepX = Step(s.w, Args.WindowMoveRate);
    s.StepY = Step(s.h, Args.WindowMoveRate);

    // Keeps LastY and lastX below from going negative.
    if (s.h >= H || s.w >= W) continue;
    const auto scaleIndex = static_cast<uint32_t>(plan.Scales.size());
    if (Args.Placement == TWindowPlacement::FlushEdges) {
      s.LastY = H - s.h - 1;
      // With H = 100, h = 40 and StepY = 4, LastY is 59 and rows is 14 + 1 + 1 = 16; RowY cuts the
      // last from 60 to 59.
      const int32_t rows = s.LastY / s.StepY + 1 + (s.LastY % s.StepY != 0 ? 1 : 0);
      plan.Scales.push_back(s);
      const int32_t lastX = W - s.w - 1;
      // Strictly below lastX, so the flush column is never added twice.
      for (int32_t x = 0; x < lastX; x += s.StepX) plan.Columns.push_back({scaleIndex, x, rows});
      plan.Columns.push_back({scaleIndex, lastX, rows});
      continue;
    }
    // Only whole vertical steps count; a scale without windows needs no scaled cascade.
    const int32_t rows = (H - s.h) / s.StepY;
    if (rows < 1) continue;
    s.LastY = (rows - 1) * s.StepY;
    plan.Scales.push_back(s);
    for (int32_t x = 0; x < W - s.w; x += s.StepX) plan.Columns.push_back({scaleIndex, x, rows});
  }
  return plan;
}
