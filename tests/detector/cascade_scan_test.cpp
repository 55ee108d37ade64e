// THaar::Cascade end to end, with cascades built in memory.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "detector/scan_plan.h"
#include "pelmora/haar.h"
#include "test_pictures.h"

namespace {

// Every window of the plan, in scan order.
std::vector<THaarRect> PlannedWindows(int32_t W, int32_t H, int32_t Limit) {
  const TScanPlan plan = PlanScan(W, H, 24, 24, {1.2, 2.0, 0.1}, Limit);
  std::vector<THaarRect> windows;
  for (const TScanColumn& c : plan.Columns) {
    const TScanScale& s = plan.Scales[c.ScaleIndex];
    for (int32_t k = 0; k < c.Count; ++k) windows.push_back({c.x, k * s.StepY, s.w, s.h});
  }
  return windows;
}

TEST(Cascade, EmptyCascadeHitsEveryWindowInScanOrder) {
  THaar haar(EmptyCascade());
  std::vector<TRect> faces;
  for (const auto& [height, count] : {std::pair{240, 7'622u}, std::pair{180, 4'978u}}) {
    const TTestPicture picture(320, height, [](int32_t x, int32_t y) { return uint8_t(x ^ y); });
    for (const int32_t limit : {6, 13, 25}) {
      for (const int32_t threads : {1, 2, 3}) {
        haar.SetBatchLimit(limit);
        haar.SetThreadCount(threads);
        haar.Cascade(picture.View(), faces, 1.2, 2.0, 0.1);
        ASSERT_EQ(haar.LastHits().size(), count) << height << " " << limit << " " << threads;
        EXPECT_EQ(haar.LastHits(), PlannedWindows(320, height, limit)) << limit << " " << threads;
        EXPECT_FALSE(faces.empty());
      }
    }
  }
}

TEST(Cascade, OneWindowBecomesOneFace) {
  // 52 x 52 holds one 48 x 48 window: x < 4 and one whole step of 4 rows.
  THaar haar(EmptyCascade());
  const TTestPicture picture(52, 52, [](int32_t, int32_t) { return uint8_t{80}; });
  std::vector<TRect> faces{{1, 2, 3, 4}, {5, 6, 7, 8}};
  haar.Cascade(picture.View(), faces, 1.2, 2.0, 0.1);
  EXPECT_EQ(faces, (std::vector<TRect>{{0, 0, 48, 48}}));
  EXPECT_EQ(haar.LastHits(), (std::vector<THaarRect>{{0, 0, 48, 48}}));
}

TEST(Cascade, FlushEdgesAddTheWindowsAtTheRightAndBottom) {
  // 52 x 52: the steps hold one 48 x 48 window; flush with the edges, its integral corners at
  // the last column and row, three more.
  THaar haar(EmptyCascade());
  const TTestPicture picture(52, 52, [](int32_t, int32_t) { return uint8_t{80}; });
  std::vector<TRect> faces;
  haar.Cascade(picture.View(), faces, 1.2, 2.0, 0.1, TWindowPlacement::FlushEdges);
  EXPECT_EQ(haar.LastHits(), (std::vector<THaarRect>{
                                 {0, 0, 48, 48}, {0, 3, 48, 48}, {3, 0, 48, 48}, {3, 3, 48, 48}}));
  haar.Cascade(picture.View(), faces, 1.2, 2.0, 0.1, TWindowPlacement::Steps);
  EXPECT_EQ(haar.LastHits(), (std::vector<THaarRect>{{0, 0, 48, 48}}));
}

TEST(Cascade, NothingToSearch) {
  THaar haar(EmptyCascade());
  std::vector<TRect> faces;
  const TTestPicture big(320, 240, [](int32_t, int32_t) { return uint8_t{80}; });
  haar.Cascade(big.View(), faces, 1.2, 2.0, 0.1);
  ASSERT_FALSE(haar.LastHits().empty());

  // Hits of the call before never reach the next one.
  const TTestPicture small(40, 40, [](int32_t, int32_t) { return uint8_t{80}; });
  haar.Cascade(small.View(), faces, 1.2, 2.0, 0.1);
  EXPECT_TRUE(faces.empty());
  EXPECT_TRUE(haar.LastHits().empty());

  const TTestPicture none(0, 0, [](int32_t, int32_t) { return uint8_t{0}; });
  haar.Cascade(none.View(), faces, 1.2, 2.0, 0.1);
  EXPECT_TRUE(faces.empty());

  haar.SetBatchLimit(0);
  haar.Cascade(big.View(), faces, 1.2, 2.0, 0.1);
  EXPECT_TRUE(faces.empty());
  EXPECT_TRUE(haar.LastHits().empty());
}

// A picture of more than 2^32 - 1 pixels is refused before anything is read or allocated for
// it: the windows' corner offsets are kept in 32 bits. The faces and hits of the call before are
// gone all the same.
TEST(Cascade, RefusesPicturesOfMoreThan2To32Minus1Pixels) {
  THaar haar(EmptyCascade());
  const TTestPicture small(52, 52, [](int32_t, int32_t) { return uint8_t{80}; });
  const uint8_t pixel[3] = {0, 0, 0};  // never read: only the size is looked at
  for (const auto& [width, height] : {std::pair{65'536, 65'536}, std::pair{2'147'483'647 / 3, 7}}) {
    std::vector<TRect> faces;
    haar.Cascade(small.View(), faces, 1.2, 2.0, 0.1);
    ASSERT_FALSE(haar.LastHits().empty());
    const TImageView huge{width, height, 3 * width, pixel};
    EXPECT_THROW(haar.Cascade(huge, faces, 1.2, 2.0, 0.1), std::length_error)
        << width << " x " << height;
    EXPECT_TRUE(faces.empty());
    EXPECT_TRUE(haar.LastHits().empty());
  }
}

// A picture of bright squares on textured dark ground, and a one-stage cascade that accepts a
// window whose centre is brighter than its whole: many overlapping hits, which the grouping
// merges in an order-dependent way.
class BrightSquares : public ::testing::Test {
 protected:
  static TCascadeModel Model() {
    TCascadeModel model = EmptyCascade();
    model.Features = {TFeature{{{0, 0, 24, 24, -0.25}, {6, 6, 12, 12, 1.0}}}};
    TWeakClassifier wc;
    wc.LeftId = 0;
    wc.RightId = -1;
    wc.Threshold = 0.3;
    wc.Leaf[1] = 1.0;
    model.Stages = {TStage{1, 1.0, {wc}}};
    return model;
  }

  static uint8_t Grey(int32_t x, int32_t y) {
    const auto inSquare = [&](int32_t left, int32_t top, int32_t size) {
      return x >= left && x < left + size && y >= top && y < top + size;
    };
    if (inSquare(30, 40, 30) || inSquare(150, 60, 44) || inSquare(220, 120, 70)) return 200;
    return static_cast<uint8_t>((x * 7 + y * 13) % 40);
  }

  TTestPicture fPicture{320, 240, Grey};
};

TEST_F(BrightSquares, SameFacesAndHitsWhateverTheThreads) {
  THaar reference(Model());
  reference.SetThreadCount(1);
  std::vector<TRect> expected;
  reference.Cascade(fPicture.View(), expected, 1.2, 2.0, 0.1);
  ASSERT_GE(expected.size(), 3u);
  ASSERT_GT(reference.LastHits().size(), expected.size());

  // Hits in scan order: scale (window size) by scale, then x, then y.
  const auto& hits = reference.LastHits();
  for (size_t i = 1; i < hits.size(); ++i) {
    const auto key = [](const THaarRect& r) { return std::tuple(r.Width, r.Left, r.Top); };
    ASSERT_LT(key(hits[i - 1]), key(hits[i])) << i;
  }

  THaar haar(Model());
  for (const int32_t threads : {2, 3, 4}) {
    haar.SetThreadCount(threads);
    for (int run = 0; run < 5; ++run) {
      std::vector<TRect> faces;
      haar.Cascade(fPicture.View(), faces, 1.2, 2.0, 0.1);
      ASSERT_EQ(faces, expected) << threads << " threads, run " << run;
      ASSERT_EQ(haar.LastHits(), reference.LastHits()) << threads << " threads, run " << run;
    }
  }
}

}  // namespace
