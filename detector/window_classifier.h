// Running one window through the cascade.
#pragma once

#include <cmath>
#include <cstdint>

#include "exact_arith.h"
#include "fixed_divisor.h"
#include "scaled_cascade.h"

// Pixel count, sums and brightness spread of one window, in unsigned 32-bit arithmetic with
// wrap-around and truncating divisions.
struct TWindowStatistics {
  uint32_t Sum = 0;        // S: sum of the grey values
  uint32_t SquareSum = 0;  // Q: sum of the squared grey values
  uint32_t Mean = 0;
  uint32_t Variance = 0;
  double e = 1.0;  // the normaliser the thresholds are multiplied by
};

// Statistics of the block right of and below the origin: the corner reads at Origin1/Origin2
// (the window's origin in Integ1/Integ2) and the three far-corner offsets.
inline TWindowStatistics WindowStatistics(const uint32_t* Origin1, const uint32_t* Origin2,
                                          uint32_t Right, uint32_t Bottom, uint32_t Far,
                                          uint32_t Area) {
  TWindowStatistics s;
  s.Sum = Origin1[Far] + Origin1[0] - Origin1[Bottom] - Origin1[Right];
  s.SquareSum = Origin2[Far] + Origin2[0] - Origin2[Bottom] - Origin2[Right];
  s.Mean = s.Sum / Area;
  s.Variance = s.SquareSum / Area - s.Mean * s.Mean;
  s.e = s.Variance <= 1 ? 1.0 : std::sqrt(static_cast<double>(s.Variance));
  return s;
}

// The normaliser e alone, as WindowStatistics works it out, with the area's division done by
// Divisor (made for Area), which gives the same quotients.
inline double WindowNormaliser(const uint32_t* Origin1, const uint32_t* Origin2, uint32_t Right,
                               uint32_t Bottom, uint32_t Far, const TFixedDivisor& Divisor) {
  const uint32_t sum = Origin1[Far] + Origin1[0] - Origin1[Bottom] - Origin1[Right];
  const uint32_t squareSum = Origin2[Far] + Origin2[0] - Origin2[Bottom] - Origin2[Right];
  const uint32_t mean = Divisor.Divide(sum);
  const uint32_t variance = Divisor.Divide(squareSum) - mean * mean;
  return variance <= 1 ? 1.0 : std::sqrt(static_cast<double>(variance));
}

inline double RectSum(const uint32_t* Origin, const TScaledRect& Rect) {
  const uint32_t sum =
      Origin[Rect.x2y2] - Origin[Rect.x1y2] - Origin[Rect.x2y1] + Origin[Rect.x1y1];
  return static_cast<double>(sum);
}

// The node's feature value: the weighted rectangle sums added in list order, divided by the
// whole window's area.
inline double FeatureValue(const TScaledCascade& C, const TScaledNode& Node,
                           const uint32_t* Origin) {
  double total = 0.0;
  total += RectSum(Origin, Node.Rects[0]) * Node.Weights[0];
  total += RectSum(Origin, Node.Rects[1]) * Node.Weights[1];
  if (Node.RectCount > 2) total += RectSum(Origin, Node.Rects[2]) * Node.Weights[2];
  if (Node.ExtraRectCount > 0) [[unlikely]] {
    const TScaledExtraRect* rect = C.ExtraRects.data() + Node.FirstExtraRect;
    for (uint32_t i = 0; i < Node.ExtraRectCount; ++i, ++rect)
      total += RectSum(Origin, rect->Corners) * rect->Weight;
  }
  return total / C.AreaReal;
}

// 1 when the node's feature value is at or above its threshold x e, else 0.
inline int Branch(const TScaledCascade& C, const TScaledNode& Node, const uint32_t* Origin,
                  double e) {
  return AtOrAbove(FeatureValue(C, Node, Origin), Node.Threshold, e) ? 1 : 0;
}

inline double Contribution(const TScaledCascade& C, const TScaledClassifier& Wc,
                           const uint32_t* Origin, double e) {
  const int branch = Branch(C, Wc.Node1, Origin, e);
  if (!Wc.ToNode2[branch]) return Wc.Leaf1[branch];
  const TScaledSecondNode& second = C.SecondNodes[Wc.SecondNode];
  return second.Leaf[Branch(C, second.Node, Origin, e)];
}

// True when the window with its origin at Origin1/Origin2 passes every stage (also when there
// are none). It stops at the first stage whose sum falls below the stage threshold.
inline bool WindowPasses(const TScaledCascade& C, const uint32_t* Origin1,
                         const uint32_t* Origin2) {
  const double e =
      WindowStatistics(Origin1, Origin2, C.WindowRight, C.WindowBottom, C.WindowFar, C.Area).e;
  const TScaledClassifier* classifiers = C.Classifiers.data();
  for (const TScaledStage& stage : C.Stages) {
    double sum = 0.0;
    const TScaledClassifier* wc = classifiers + stage.FirstClassifier;
    for (uint32_t i = 0; i < stage.ClassifierCount; ++i, ++wc)
      sum += Contribution(C, *wc, Origin1, e);
    if (!(sum >= stage.Threshold)) return false;
  }
  return true;
}
