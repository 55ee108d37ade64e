// Windows evaluated side by side in a group must end exactly as when evaluated one at a time.
#include "detector/window_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "detector/integral_images.h"
#include "detector/scan_plan.h"
#include "detector/window_classifier.h"
#include "test_pictures.h"

namespace {

// A cascade of random trees over random features: one- and two-node trees, features of one to
// four rectangles with whole and fractional weights (some written with a negative width or
// height), and thresholds among values that uniform windows produce exactly, so that feature
// values tie with Threshold x e.
TCascadeModel RandomCascade(uint32_t Seed) {
  std::mt19937 random(Seed);
  const auto pick = [&](int Low, int High) {
    return std::uniform_int_distribution<int>(Low, High)(random);
  };
  TCascadeModel model = EmptyCascade();
  for (int f = 0; f < 40; ++f) {
    TFeature feature;
    const int rects = pick(1, 4);
    for (int r = 0; r < rects; ++r) {
      const double weights[] = {-1.0, 2.0, 3.0, 0.5, -1.25};
      // Now and then a rectangle written from its far edge back (a negative width or height,
      // both edges still inside the window): its sum wraps around in 32 bits.
      const auto edges = [&](int& At, int& Size) {
        At = pick(0, 20);
        Size = pick(1, 24 - At);
        if (pick(0, 7) == 0) {
          At += Size;
          Size = -Size;
        }
      };
      int x, y, w, h;
      edges(x, w);
      edges(y, h);
      feature.Rects.push_back({x, y, w, h, weights[pick(0, 4)]});
    }
    model.Features.push_back(feature);
  }
  const double thresholds[] = {0.0, 40.0, -40.0, 120.0, 0.5, -0.02, 0.013, 80.0};
  for (int s = 0; s < 6; ++s) {
    TStage stage;
    const int count = pick(0, 12);
    for (int k = 0; k < count; ++k) {
      TWeakClassifier wc;
      wc.Idx = pick(0, 39);
      wc.Threshold = thresholds[pick(0, 7)];
      wc.Leaf[0] = pick(-10, 10) / 8.0;
      wc.Leaf[1] = pick(-10, 10) / 8.0;
      wc.Leaf[2] = pick(-10, 10) / 8.0;
      if (pick(0, 3) == 0) {
        wc.LeftId = 1;
        wc.RightId = -pick(0, 2);
        wc.Idx2 = pick(0, 39);
        wc.Threshold2 = thresholds[pick(0, 7)];
        wc.LeftId2 = -pick(0, 2);
        wc.RightId2 = pick(-2, 2);
      } else {
        wc.LeftId = -pick(0, 2);
        wc.RightId = -pick(0, 2);
      }
      stage.WC.push_back(wc);
    }
    stage.StageCount = count;
    stage.Threshold = -0.5 * pick(count / 2, count);
    model.Stages.push_back(stage);
  }
  return model;
}

// Run with the vector variant and with the portable code.
class WindowGroupCode : public testing::TestWithParam<bool> {};

TEST_P(WindowGroupCode, EndsLikeOneWindowAtATime) {
  const TVectorCodeSetting setting(GetParam());
  // Uniform blocks of 40 and 120 (variance 0 inside them) beside textured ground.
  const TTestPicture picture(200, 150, [](int32_t x, int32_t y) {
    if (x < 90 && y < 100) return uint8_t{40};
    if (x >= 130 && y >= 70) return uint8_t{120};
    return static_cast<uint8_t>((x * 31 + y * 17 + (x * y) % 7) % 200);
  });
  const TIntegralImages images = BuildIntegralImages(picture.View());
  int64_t passed = 0;
  int64_t failed = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    const TCascadeModel model = RandomCascade(seed);
    const TScanPlan plan = PlanScan(images.Width, images.Height, 24, 24, {1.3, 1.0, 0.1}, 13);
    TWindowGroup group;
    for (const TScanColumn& column : plan.Columns) {
      const TScanScale& scale = plan.Scales[column.ScaleIndex];
      const TScaledCascade c =
          ScaleCascade(model.Stages, model.Features, 24, 24, scale.Scale, images.Height);
      std::vector<int32_t> expected;
      group.Reset(static_cast<size_t>(column.Count));
      for (int32_t k = 0; k < column.Count; ++k) {
        const int32_t y = k * scale.StepY;
        const uint32_t* o1 = images.Integ1.data() + images.Index(column.x, y);
        const uint32_t* o2 = images.Integ2.data() + images.Index(column.x, y);
        if (WindowPasses(c, o1, o2)) expected.push_back(y);
        group.Set(static_cast<size_t>(k), o1,
                  WindowStatistics(o1, o2, c.WindowRight, c.WindowBottom, c.WindowFar, c.Area).e,
                  y);
      }
      const size_t count = group.Evaluate(c, static_cast<size_t>(column.Count));
      std::vector<int32_t> actual;
      for (size_t i = 0; i < count; ++i) actual.push_back(group.Row(i));
      ASSERT_EQ(actual, expected) << "seed " << seed << ", scale " << scale.Scale << ", x "
                                  << column.x;
      passed += static_cast<int64_t>(expected.size());
      failed += column.Count - static_cast<int64_t>(expected.size());
    }
  }
  // Both outcomes must be common, or the comparison proves little.
  EXPECT_GT(passed, 1000);
  EXPECT_GT(failed, 1000);
}

// Thresholds at and around the very feature value of a window, so that Threshold x e x the area
// lies within a few units in the last place of the window's weighted sum, or just outside the
// margin within which the group takes the exact comparison: the group must still decide every
// window as the one-window path does, for integer weights summed in 32 bits (the first weight 1,
// -1 or another) and for a fractional weight.
TEST_P(WindowGroupCode, DecidesNearTiesLikeOneWindowAtATime) {
  const TVectorCodeSetting setting(GetParam());
  std::mt19937 random(99);
  const TTestPicture picture(140, 110, [&](int32_t, int32_t) {
    return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
  });
  const TIntegralImages images = BuildIntegralImages(picture.View());
  const std::vector<TFeature> features = {
      TFeature{{{0, 0, 24, 24, -1.0}, {0, 12, 24, 12, 2.0}}},
      TFeature{{{2, 3, 18, 12, -1.0}, {8, 3, 6, 12, 3.0}, {1, 16, 4, 4, 2.0}}},
      TFeature{{{4, 4, 10, 10, 2.0}, {6, 6, 6, 6, -1.0}}},
      TFeature{{{4, 4, 10, 10, 1.0}, {6, 6, 6, 6, -3.0}}},
      TFeature{{{0, 0, 24, 24, -1.0}, {5, 5, 10, 10, 0.5}}},
  };
  const double scale = 2.0 * 1.2;  // windows of 57 x 57 pixels
  const TScanPlan plan = PlanScan(images.Width, images.Height, 24, 24, {1.2, scale, 0.1}, 13);
  ASSERT_EQ(plan.Scales[0].Scale, scale);
  const TScanScale& s = plan.Scales[0];

  int64_t ties = 0;
  int64_t above = 0;
  int64_t below = 0;
  for (size_t f = 0; f < features.size(); ++f) {
    TCascadeModel model = EmptyCascade();
    model.Features = {features[f]};
    TWeakClassifier wc;
    wc.LeftId = 0;
    wc.RightId = -1;
    wc.Leaf[0] = 0.0;
    wc.Leaf[1] = 1.0;
    model.Stages = {TStage{1, 0.5, {wc}}};
    const TScaledCascade probe =
        ScaleCascade(model.Stages, model.Features, 24, 24, scale, images.Height);
    for (int32_t xi = 0; xi * s.StepX < images.Width - s.w; xi += 2) {
      for (int32_t yi = 0; (yi + 1) * s.StepY <= images.Height - s.h; yi += 2) {
        const size_t origin = images.Index(xi * s.StepX, yi * s.StepY);
        const uint32_t* o1 = images.Integ1.data() + origin;
        const uint32_t* o2 = images.Integ2.data() + origin;
        const double e = WindowStatistics(o1, o2, probe.WindowRight, probe.WindowBottom,
                                          probe.WindowFar, probe.Area)
                             .e;
        const double value = FeatureValue(probe, probe.Classifiers[0].Node1, o1);
        const double exact = value / e;
        std::vector<double> thresholds = {exact * (1.0 + 0x1p-39), exact * (1.0 - 0x1p-39)};
        double up = exact;
        double down = exact;
        for (int k = 0; k < 4; ++k) {
          thresholds.push_back(up);
          thresholds.push_back(down);
          up = std::nextafter(up, INFINITY);
          down = std::nextafter(down, -INFINITY);
        }
        for (const double threshold : thresholds) {
          model.Stages[0].WC[0].Threshold = threshold;
          const TScaledCascade c =
              ScaleCascade(model.Stages, model.Features, 24, 24, scale, images.Height);
          // Every window of the plan in one group, as the scan forms them.
          TWindowGroup group;
          std::vector<int32_t> expected;
          size_t count = 0;
          for (const TScanColumn& column : plan.Columns) {
            if (column.ScaleIndex != 0) continue;
            group.Reset(count + static_cast<size_t>(column.Count));
            for (int32_t row = 0; row < column.Count; ++row, ++count) {
              const size_t at = images.Index(column.x, row * s.StepY);
              const uint32_t* w1 = images.Integ1.data() + at;
              const uint32_t* w2 = images.Integ2.data() + at;
              if (WindowPasses(c, w1, w2)) expected.push_back(static_cast<int32_t>(count));
              group.Set(
                  count, w1,
                  WindowStatistics(w1, w2, c.WindowRight, c.WindowBottom, c.WindowFar, c.Area).e,
                  static_cast<int32_t>(count));
            }
          }
          const size_t passed = group.Evaluate(c, count);
          std::vector<int32_t> actual;
          for (size_t i = 0; i < passed; ++i) actual.push_back(group.Row(i));
          ASSERT_EQ(actual, expected) << "feature " << f << ", threshold " << threshold;
          // The window the threshold was made for, by the extended product.
          const bool atOrAbove = AtOrAbove(value, threshold, e);
          (value == threshold * e ? ties : atOrAbove ? above : below) += 1;
        }
      }
    }
  }
  // Each outcome must be common, or the comparison proves little.
  EXPECT_GT(ties, 50);
  EXPECT_GT(above, 200);
  EXPECT_GT(below, 200);
}

// Two rectangles that share two corners (a half beside the whole) are summed from six corners;
// the group must still end as one window at a time does, whichever corners are shared, whichever
// sign the weights have. Rectangles sharing one corner or none are summed rectangle by rectangle.
TEST_P(WindowGroupCode, SumsSharedCornersOnce) {
  const TVectorCodeSetting setting(GetParam());
  std::mt19937 random(7);
  const TTestPicture picture(150, 120, [&](int32_t x, int32_t y) {
    return static_cast<uint8_t>((x * 5 + y * 3) % 90 +
                                std::uniform_int_distribution<int>(0, 120)(random));
  });
  const TIntegralImages images = BuildIntegralImages(picture.View());
  const struct {
    TFeature Feature;
    bool SixCorners;
  } cases[] = {
      {TFeature{{{0, 0, 24, 24, -1.0}, {0, 0, 12, 24, 2.0}}}, true},   // left half
      {TFeature{{{2, 4, 20, 16, -1.0}, {12, 4, 10, 16, 2.0}}}, true},  // right half
      {TFeature{{{3, 2, 18, 20, 1.0}, {3, 2, 18, 10, -2.0}}}, true},   // top half, first weight 1
      {TFeature{{{3, 2, 18, 21, -1.0}, {3, 9, 18, 14, 2.0}}}, true},   // bottom part, not a half
      // Two corners shared, but their weights come to 2 and -2 beside 3 and -3: summed by
      // rectangle.
      {TFeature{{{3, 2, 18, 21, -1.0}, {3, 9, 18, 14, 3.0}}}, false},
      {TFeature{{{0, 0, 12, 24, 1.0}, {12, 0, 12, 24, -1.0}}}, true},  // side by side, weight -1
      {TFeature{{{0, 0, 24, 24, -1.0}, {0, 0, 12, 12, 4.0}}}, false},  // one corner shared
      {TFeature{{{0, 0, 24, 24, -1.0}, {6, 6, 12, 12, 4.0}}}, false},  // none shared
  };
  const TScanPlan plan = PlanScan(images.Width, images.Height, 24, 24, {1.25, 1.0, 0.05}, 13);
  int64_t passed = 0;
  int64_t failed = 0;
  for (size_t f = 0; f < std::size(cases); ++f) {
    TCascadeModel model = EmptyCascade();
    model.Features = {cases[f].Feature};
    TWeakClassifier wc;
    wc.LeftId = 0;
    wc.RightId = -1;
    wc.Leaf[0] = 0.0;
    wc.Leaf[1] = 1.0;
    for (const double threshold : {-30.0, -4.0, 0.0, 3.0, 25.0}) {
      wc.Threshold = threshold;
      model.Stages = {TStage{1, 0.5, {wc}}};
      for (const TScanScale& scale : plan.Scales) {
        const TScaledCascade c =
            ScaleCascade(model.Stages, model.Features, 24, 24, scale.Scale, images.Height);
        ASSERT_EQ(c.Classifiers[0].IntegerSum == TScaledClassifier::SixCorners, cases[f].SixCorners)
            << "feature " << f << ", scale " << scale.Scale;
        TWindowGroup group;
        std::vector<int32_t> expected;
        size_t count = 0;
        for (int32_t x = 0; x < images.Width - scale.w; x += scale.StepX) {
          for (int32_t y = 0; y + scale.StepY <= images.Height - scale.h; y += scale.StepY) {
            const size_t at = images.Index(x, y);
            const uint32_t* o1 = images.Integ1.data() + at;
            const uint32_t* o2 = images.Integ2.data() + at;
            if (WindowPasses(c, o1, o2)) expected.push_back(static_cast<int32_t>(count));
            group.Reset(count + 1);
            group.Set(
                count, o1,
                WindowStatistics(o1, o2, c.WindowRight, c.WindowBottom, c.WindowFar, c.Area).e,
                static_cast<int32_t>(count));
            ++count;
          }
        }
        const size_t kept = group.Evaluate(c, count);
        std::vector<int32_t> actual;
        for (size_t i = 0; i < kept; ++i) actual.push_back(group.Row(i));
        ASSERT_EQ(actual, expected)
            << "feature " << f << ", threshold " << threshold << ", scale " << scale.Scale;
        passed += static_cast<int64_t>(expected.size());
        failed += static_cast<int64_t>(count - expected.size());
      }
    }
  }
  EXPECT_GT(passed, 1000);
  EXPECT_GT(failed, 1000);
}

INSTANTIATE_TEST_SUITE_P(, WindowGroupCode, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& Info) {
                           return Info.param ? "Vectors" : "Portable";
                         });

}  // namespace
