#include "detector/scan_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

const TScanArguments Defaults{1.2, 2.0, 0.1};

TEST(ScanArguments, ClampedIntoTheirRanges) {
  const double nan = std::nan("");
  struct Case {
    double ScaleFactor, MinScale, WindowMoveRate;
    TScanArguments Expected;
  };
  const Case cases[] = {
      {1.2, 2.0, 0.1, {1.2, 2.0, 0.1}},           {1.0, 0.1, 0.0, {1.01, 0.5, 0.01}},
      {3.0, 7.0, 1.5, {2.0, 5.0, 1.0}},           {nan, nan, nan, {1.01, 0.5, 0.01}},
      {-INFINITY, -1.0, -0.5, {1.01, 0.5, 0.01}}, {INFINITY, INFINITY, INFINITY, {2.0, 5.0, 1.0}},
  };
  for (const Case& c : cases) {
    const TScanArguments a = ClampScanArguments(c.ScaleFactor, c.MinScale, c.WindowMoveRate);
    EXPECT_EQ(a.ScaleFactor, c.Expected.ScaleFactor) << c.ScaleFactor;
    EXPECT_EQ(a.MinScale, c.Expected.MinScale) << c.MinScale;
    EXPECT_EQ(a.WindowMoveRate, c.Expected.WindowMoveRate) << c.WindowMoveRate;
  }
}

TEST(BatchLimit, FromProcessorCount) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 6}, {2, 13}, {4, 25}, {8, 50}, {16, 101}};
  for (const auto& [processors, limit] : cases)
    EXPECT_EQ(BatchLimitFor(processors), limit) << processors;
}

TEST(ScanPlan, WindowCountsWhateverTheBatchLimit) {
  for (const int32_t limit : {6, 13, 25, 1000}) {
    EXPECT_EQ(PlanScan(320, 240, 24, 24, Defaults, limit).WindowCount(), 7'622) << limit;
    EXPECT_EQ(PlanScan(320, 180, 24, 24, Defaults, limit).WindowCount(), 4'978) << limit;
  }
  EXPECT_EQ(PlanScan(320, 240, 24, 24, Defaults, 0).WindowCount(), 0);
}

TEST(ScanPlan, ScalesOfTheDefaultCall) {
  struct Row {
    int32_t Size, Step, Columns, Rows, LastRow;
  };
  const Row rows[] = {{48, 4, 68, 48, 188}, {57, 5, 53, 36, 175}, {69, 6, 42, 28, 162},
                      {82, 8, 30, 19, 144}, {99, 9, 25, 15, 126}, {119, 11, 19, 11, 110},
                      {143, 14, 13, 6, 70}, {171, 17, 9, 4, 51},  {206, 20, 6, 1, 0}};
  const TScanPlan plan = PlanScan(320, 240, 24, 24, Defaults, 25);
  ASSERT_EQ(plan.Scales.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const TScanScale& s = plan.Scales[i];
    EXPECT_EQ(s.w, rows[i].Size) << i;
    EXPECT_EQ(s.h, rows[i].Size) << i;
    EXPECT_EQ(s.StepX, rows[i].Step) << i;
    EXPECT_EQ(s.StepY, rows[i].Step) << i;
    int32_t columns = 0;
    int32_t windows = 0;
    int32_t lastRow = -1;
    for (const TScanColumn& c : plan.Columns) {
      if (c.ScaleIndex != i) continue;
      ++columns;
      windows += c.Count;
      lastRow = std::max(lastRow, (c.Count - 1) * s.StepY);
    }
    EXPECT_EQ(columns, rows[i].Columns) << i;
    EXPECT_EQ(windows, rows[i].Columns * rows[i].Rows) << i;
    EXPECT_EQ(lastRow, rows[i].LastRow) << i;  // e.g. row 180 at scale 2.4 is passed over
  }
  // The first column of the first scale holds all 48 rows, whatever the batch limit.
  ASSERT_FALSE(plan.Columns.empty());
  EXPECT_EQ(plan.Columns[0].x, 0);
  EXPECT_EQ(plan.Columns[0].Count, 48);
}

TEST(ScanPlan, ColumnsComeInScanOrder) {
  const TScanPlan plan = PlanScan(320, 240, 24, 24, Defaults, 6);
  for (size_t i = 1; i < plan.Columns.size(); ++i) {
    const TScanColumn& a = plan.Columns[i - 1];
    const TScanColumn& b = plan.Columns[i];
    const bool ordered = a.ScaleIndex < b.ScaleIndex || (a.ScaleIndex == b.ScaleIndex && a.x < b.x);
    ASSERT_TRUE(ordered) << "column " << i;
  }
}

TEST(ScanPlan, EdgeCases) {
  // The first scale equal to the scale limit: nothing (the comparison is strict).
  EXPECT_TRUE(PlanScan(120, 120, 24, 24, {1.2, 5.0, 0.1}, 25).Columns.empty());
  // A 15-pixel window steps by 2, not by Trunc(1.5) = 1.
  const TScanPlan small = PlanScan(100, 100, 15, 15, {1.2, 1.0, 0.1}, 25);
  ASSERT_FALSE(small.Scales.empty());
  EXPECT_EQ(small.Scales[0].StepX, 2);
  // No pixels, or a window that would hold none (1 x 1 base window at scale 0.5): not evaluated.
  EXPECT_TRUE(PlanScan(0, 240, 24, 24, Defaults, 25).Columns.empty());
  EXPECT_TRUE(PlanScan(320, 0, 24, 24, Defaults, 25).Columns.empty());
  const TScanPlan tiny = PlanScan(4, 4, 1, 1, {2.0, 0.5, 0.1}, 25);
  ASSERT_FALSE(tiny.Scales.empty());
  EXPECT_EQ(tiny.Scales[0].w, 1);  // scale 0.5 is left out, scale 1 comes first
  // On 320 x 180 the scale 7.1663616 (window 171) has no row position at all.
  for (const TScanScale& s : PlanScan(320, 180, 24, 24, Defaults, 25).Scales) EXPECT_LT(s.w, 171);
}

// With windows flush with the edges, every scale whose window fits once ends each row and each
// column at the last position the integral images allow, and keeps every window of the steps.
TEST(ScanPlan, FlushEdgesEndEveryRowAndColumnAtTheEdge) {
  const std::pair<int32_t, int32_t> sizes[] = {{320, 180}, {400, 225}, {52, 52}, {100, 61}};
  for (const auto& [w, h] : sizes) {
    const TScanArguments flush{1.2, 2.0, 0.1, TWindowPlacement::FlushEdges};
    const TScanPlan plan = PlanScan(w, h, 24, 24, flush, 25);
    std::vector<std::tuple<int32_t, int32_t, int32_t>> windows;  // size, x, y
    for (size_t i = 0; i < plan.Scales.size(); ++i) {
      const TScanScale& s = plan.Scales[i];
      int32_t lastX = -1;
      for (const TScanColumn& c : plan.Columns) {
        if (c.ScaleIndex != i) continue;
        lastX = c.x;
        EXPECT_EQ(c.x % s.StepX == 0 || c.x == w - s.w - 1, true) << w << " " << s.w << " " << c.x;
        EXPECT_EQ(s.RowY(c.Count - 1), h - s.h - 1) << w << "x" << h << " " << s.w;
        for (int32_t row = 0; row < c.Count; ++row) windows.emplace_back(s.w, c.x, s.RowY(row));
      }
      EXPECT_EQ(lastX, w - s.w - 1) << w << "x" << h << " " << s.w;
    }
    const TScanPlan steps = PlanScan(w, h, 24, 24, Defaults, 25);
    for (const TScanColumn& c : steps.Columns) {
      const TScanScale& s = steps.Scales[c.ScaleIndex];
      for (int32_t row = 0; row < c.Count; ++row)
        EXPECT_NE(std::find(windows.begin(), windows.end(), std::tuple(s.w, c.x, row * s.StepY)),
                  windows.end())
            << w << "x" << h << " " << s.w << " at " << c.x << "," << row * s.StepY;
    }
  }
  // On 320 x 180 the window 171 pixels high, which no whole step fits, has its row at y = 8.
  const TScanPlan plan =
      PlanScan(320, 180, 24, 24, {1.2, 2.0, 0.1, TWindowPlacement::FlushEdges}, 25);
  ASSERT_FALSE(plan.Scales.empty());
  EXPECT_EQ(plan.Scales.back().w, 171);
  EXPECT_EQ(plan.Scales.back().LastY, 8);
}

}  // namespace
