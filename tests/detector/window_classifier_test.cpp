#include "detector/window_classifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "detector/integral_images.h"
#include "detector/scaled_cascade.h"
#include "detector/window_group.h"
#include "extended_reference.h"
#include "test_pictures.h"

namespace {

TWindowStatistics StatisticsAt(const TIntegralImages& Images, int32_t x, int32_t y, int32_t w,
                               int32_t h) {
  const size_t origin = Images.Index(x, y);
  const auto right = static_cast<uint32_t>(w * Images.Height);
  const auto bottom = static_cast<uint32_t>(h);
  return WindowStatistics(Images.Integ1.data() + origin, Images.Integ2.data() + origin, right,
                          bottom, right + bottom, static_cast<uint32_t>(w * h));
}

TEST(WindowStatistics, HalfDarkHalfGreyWindow) {
  // The window's block excludes column 0 and row 0 of this 49 x 49 picture: columns 1..24 are 0,
  // columns 25..48 are 100, so 1,152 pixels of each.
  const TTestPicture picture(49, 49, [](int32_t x, int32_t) { return uint8_t(x <= 24 ? 0 : 100); });
  const TWindowStatistics s = StatisticsAt(BuildIntegralImages(picture.View()), 0, 0, 48, 48);
  EXPECT_EQ(s.Sum, 115'200u);
  EXPECT_EQ(s.Mean, 50u);
  EXPECT_EQ(s.SquareSum, 11'520'000u);
  EXPECT_EQ(s.Variance, 2'500u);
  EXPECT_EQ(s.e, 50.0);
}

TEST(WindowStatistics, SmallVarianceUsesOne) {
  struct Case {
    uint8_t Low, High;  // a 2 x 1 window of these two greys
    uint32_t Variance;
    double e;
  };
  // (0, 2): Q/2 = 2, mean 1, variance 1. (0, 3): Q/2 = 4, mean 1, variance 3.
  const Case cases[] = {{9, 9, 0, 1.0}, {0, 2, 1, 1.0}, {0, 3, 3, std::sqrt(3.0)}, {0, 4, 4, 2.0}};
  for (const Case& c : cases) {
    const TTestPicture picture(3, 2, [&](int32_t x, int32_t) { return x == 2 ? c.High : c.Low; });
    const TWindowStatistics s = StatisticsAt(BuildIntegralImages(picture.View()), 0, 0, 2, 1);
    EXPECT_EQ(s.Variance, c.Variance) << int{c.Low} << "," << int{c.High};
    EXPECT_EQ(s.e, c.e) << int{c.Low} << "," << int{c.High};
  }
}

// True where long double is the x87 80-bit type, whose products the references below stand for.
constexpr bool X87LongDouble = std::numeric_limits<long double>::digits == 64;

TEST(ExactArithmetic, TruncatesTheProductHeldTo64Bits) {
  const double secondScale = 2.0 * 1.2;  // the double just below 2.4, whose 5-fold rounds to 12.0
  const double third = 1.0 / 3.0;        // 3 x third = 1 - 2^-54, which rounds to 1.0 as a double
  struct Case {
    int32_t n;
    double Factor;
    int32_t Expected;
  };
  const Case cases[] = {
      {5, secondScale, 11},
      {24, secondScale, 57},
      {-5, secondScale, -11},
      {10, 0.5, 5},
      {3, third, 0},
      {-3, third, 0},
      {0, secondScale, 0},
      {7, 1.0, 7},
      // 294472 x this factor lies 2.3e-13 below 34515127, closer than 64 bits resolve: the
      // extended product is that integer itself.
      {294472, 0x1.d4d7431b68b0ep+6, 34515127},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncProduct(c.n, c.Factor), c.Expected) << c.n << " x " << c.Factor;
    EXPECT_EQ(extended::Trunc(extended::Product(c.n, c.Factor)), c.Expected)
        << c.n << " x " << c.Factor;
    if constexpr (X87LongDouble) {
      EXPECT_EQ(
          static_cast<int32_t>(static_cast<long double>(c.n) * static_cast<long double>(c.Factor)),
          c.Expected);
    }
  }
}

TEST(ExactArithmetic, TruncProductMatchesTheReference) {
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<int32_t> integer(-(1 << 20), 1 << 20);
  std::uniform_real_distribution<double> factor(0.01, 1000.0);
  int integralProducts = 0;
  for (int i = 0; i < 200'000; ++i) {
    const int32_t n = integer(random);
    // Every fourth factor is k / n, so that the double product is often an integer or next to one.
    const double f = i % 4 == 0 && n != 0 ? static_cast<double>(integer(random) % 2'000'000) / n
                                          : factor(random);
    const double product = static_cast<double>(n) * f;
    if (std::fabs(product) >= 2'000'000'000.0) continue;
    integralProducts += product == std::trunc(product) ? 1 : 0;
    ASSERT_EQ(TruncProduct(n, f), extended::Trunc(extended::Product(n, f))) << n << " x " << f;
  }
  EXPECT_GT(integralProducts, 1000);  // the case that needs the extended product
}

TEST(ExactArithmetic, ThresholdComparisonMatchesExtendedProduct) {
  const auto reference = [](double v, double t, double e) {
    return extended::Compare(extended::Of(v), extended::Product(t, e)) >= 0;
  };
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> threshold(-0.1, 0.1);
  std::uniform_int_distribution<uint32_t> variance(2, 5000);
  int tiesAbove = 0;
  int tiesBelow = 0;
  for (int i = 0; i < 200'000; ++i) {
    const double t = threshold(random);
    const double e = std::sqrt(static_cast<double>(variance(random)));
    const double product = t * e;
    // The double product itself and its neighbours are the values that can tie.
    for (const double v : {product, std::nextafter(product, 1.0), std::nextafter(product, -1.0)}) {
      ASSERT_EQ(AtOrAbove(v, t, e), reference(v, t, e)) << v << " " << t << " " << e;
      if constexpr (X87LongDouble) {
        ASSERT_EQ(AtOrAbove(v, t, e),
                  static_cast<long double>(v) >=
                      static_cast<long double>(t) * static_cast<long double>(e));
      }
    }
    // At a tie the double product says "above" every time; the extended one must say both.
    (reference(product, t, e) ? tiesAbove : tiesBelow) += 1;
  }
  EXPECT_GT(tiesAbove, 1000);
  EXPECT_GT(tiesBelow, 1000);
  EXPECT_FALSE(AtOrAbove(std::nan(""), 0.0, 1.0));
}

// A window of uniform grey 100 in a 2 x 2 base window at scale 1 (variance 0, so e = 1):
// feature 0 is the window's mean (+100), feature 1 its negation (-100). Each case is run both
// one window at a time and through a group of windows side by side.
class BranchCoding : public ::testing::Test {
 protected:
  TCascadeModel OneClassifier(const TWeakClassifier& Wc, double StageThreshold) const {
    TCascadeModel model = EmptyCascade(2, 2);
    model.Features = {TFeature{{{0, 0, 2, 2, 1.0}}}, TFeature{{{0, 0, 2, 2, -1.0}}}};
    model.Stages = {TStage{1, StageThreshold, {Wc}}};
    return model;
  }

  // Whether the window passes, by both paths; they must agree.
  bool Passes(const TCascadeModel& Model) {
    const TScaledCascade c = ScaleCascade(Model.Stages, Model.Features, 2, 2, 1.0, fImages.Height);
    const bool alone = WindowPasses(c, fImages.Integ1.data(), fImages.Integ2.data());
    TWindowGroup group;
    group.Reset(1);
    group.Set(0, fImages.Integ1.data(), 1.0, 0);
    const bool grouped = group.Evaluate(c, 1) == 1;
    EXPECT_EQ(alone, grouped) << "one window and a group disagree";
    return alone;
  }

  // The leaf the classifier ends in, found as the one stage threshold that it meets exactly.
  bool EndsInLeaf(const TWeakClassifier& Wc, double Leaf) {
    return Passes(OneClassifier(Wc, Leaf)) && !Passes(OneClassifier(Wc, std::nextafter(Leaf, 1e9)));
  }

  static TWeakClassifier Classifier(int32_t Left, int32_t Right, double Threshold,
                                    int32_t Left2 = 0, int32_t Right2 = 0,
                                    double Threshold2 = 0.0) {
    TWeakClassifier wc;
    wc.LeftId = Left;
    wc.RightId = Right;
    wc.Idx = 0;
    wc.Threshold = Threshold;
    wc.LeftId2 = Left2;
    wc.RightId2 = Right2;
    wc.Idx2 = 1;
    wc.Threshold2 = Threshold2;
    wc.Leaf[0] = 1.0;
    wc.Leaf[1] = 10.0;
    wc.Leaf[2] = 100.0;
    return wc;
  }

  TTestPicture fPicture{3, 3, [](int32_t, int32_t) { return uint8_t{100}; }};
  TIntegralImages fImages = BuildIntegralImages(fPicture.View());
};

TEST_F(BranchCoding, LeavesAndSecondNode) {
  struct Case {
    const char* What;
    TWeakClassifier Wc;
    double Leaf;
  };
  const Case cases[] = {
      {"one node, value below threshold", Classifier(0, -1, 100.5), 1.0},
      {"one node, value equal to threshold goes right", Classifier(0, -1, 100.0), 10.0},
      {"one node, leaf 2 on the left", Classifier(-2, 0, 100.5), 100.0},
      {"two nodes, node 1 right is leaf 2", Classifier(1, -2, 100.0, 0, -1, -100.0), 100.0},
      {"two nodes, node 2 equal goes right", Classifier(1, -2, 100.5, 0, -1, -100.0), 10.0},
      {"two nodes, node 2 below goes left", Classifier(1, -2, 100.5, 0, -1, -99.5), 1.0},
      {"node 2 counts positive ids as leaves", Classifier(1, -2, 100.5, 1, 2, -100.0), 100.0},
      {"node 2 counts positive ids as leaves, left", Classifier(1, -2, 100.5, 1, 2, -99.5), 10.0},
      {"any positive id in node 1 leads to node 2", Classifier(-1, 2, 100.0, 0, -1, -99.5), 1.0},
  };
  for (const Case& c : cases) EXPECT_TRUE(EndsInLeaf(c.Wc, c.Leaf)) << c.What;
}

TEST_F(BranchCoding, StageThresholds) {
  const TWeakClassifier wc = Classifier(0, -1, 100.0);  // contributes 10
  EXPECT_TRUE(Passes(OneClassifier(wc, 10.0)));         // a sum equal to the threshold passes
  EXPECT_FALSE(Passes(OneClassifier(wc, std::nan(""))));
  EXPECT_TRUE(Passes(EmptyCascade(2, 2)));
  // A stage without classifiers passes exactly when 0 >= its threshold.
  for (const auto& [threshold, passes] :
       {std::pair{0.0, true}, std::pair{-1.0, true}, std::pair{0.1, false}}) {
    TCascadeModel model = EmptyCascade(2, 2);
    model.Stages = {TStage{0, threshold, {}}};
    EXPECT_EQ(Passes(model), passes) << threshold;
  }
}

TEST(ScaledCascade, CornersTruncateExactProductsOfEdgeSums) {
  // At the second scale of the default call, (0 + 5) x 2.4 gives 11 and (3 + 2) the same.
  TCascadeModel model = EmptyCascade();
  model.Features = {TFeature{{{0, 0, 5, 5, 1.0}, {3, 1, 2, 9, -2.0}}}};
  TWeakClassifier wc;
  model.Stages = {TStage{1, 0.0, {wc}}};
  const int32_t height = 240;
  const TScaledCascade c = ScaleCascade(model.Stages, model.Features, 24, 24, 2.0 * 1.2, height);
  EXPECT_EQ(c.w, 57);
  EXPECT_EQ(c.Area, 57u * 57u);
  ASSERT_EQ(c.Classifiers.size(), 1u);
  const TScaledNode& node = c.Classifiers[0].Node1;
  ASSERT_EQ(node.RectCount, 2u);
  EXPECT_EQ(node.Rects[0].x2y2, 11u * height + 11u);
  // x1 = Trunc(3 x 2.4) = 7, x2 = Trunc(5 x 2.4) = 11, y1 = Trunc(2.4) = 2, y2 = Trunc(10 x 2.4) =
  // 23 (24, not 23, if rounded to double first).
  EXPECT_EQ(node.Rects[1].x1y1, 7u * height + 2u);
  EXPECT_EQ(node.Rects[1].x2y2, 11u * height + 23u);
  EXPECT_EQ(node.Weights[1], -2.0);
  EXPECT_EQ(node.Weights[2], 0.0);
}

}  // namespace
