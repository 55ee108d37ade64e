// The cascade laid out for one scale and one picture height: every feature rectangle already
// turned into four offsets into the integral images, relative to the window's origin, so that
// evaluating a window reads memory and does arithmetic, nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "pelmora/haar.h"

// Rectangles held inside each node. A feature with fewer is padded with rectangles of weight 0
// (adding R x 0.0 leaves the total exactly as it was); a feature with more keeps the rest in
// TScaledCascade::ExtraRects.
inline constexpr int InlineRects = 3;

// Corner offsets of one scaled rectangle: x1/x2 and y1/y2 are its near and far edges.
struct TScaledRect {
  uint32_t x1y1 = 0;
  uint32_t x2y1 = 0;
  uint32_t x1y2 = 0;
  uint32_t x2y2 = 0;
};

// One node: its feature's rectangles, in the feature's order, and its threshold.
struct TScaledNode {
  TScaledRect Rects[InlineRects];
  double Weights[InlineRects] = {0.0, 0.0, 0.0};
  double Threshold = 0.0;
  // |Threshold| x 2^-40: times e x the area, how far a weighted sum must lie from Threshold x e x
  // the area for the comparison to be decided without dividing the sum by the area (see
  // ClearMargin in scaled_cascade.cpp). Infinite where the threshold or a weight lies outside the
  // range that reasoning covers, so that the exact comparison always decides.
  double ClearMargin = 0.0;
  // The weights as integers, where all of them are whole numbers and the weighted sum of the
  // inline rectangles fits in a signed 32-bit integer in every window of the scale: the sum of
  // products then equals the sum of reals exactly.
  bool IntegerWeights = false;
  int32_t IntWeights[InlineRects] = {0, 0, 0};
  uint32_t RectCount = 0;       // inline rectangles in use
  uint32_t FirstExtraRect = 0;  // rectangles past the inline ones, in TScaledCascade::ExtraRects
  uint32_t ExtraRectCount = 0;
};

struct TScaledExtraRect {
  TScaledRect Corners;
  double Weight = 0.0;
};

// A weak classifier with its branches resolved: index 0 is the branch below the threshold,
// index 1 the branch at or above it. Second nodes live apart, since most classifiers have none.
struct TScaledClassifier {
  TScaledNode Node1;
  // A tree of one node whose feature has no rectangles past the inline ones and no negative
  // width or height (whose sum would wrap around to a large unsigned value): the common case,
  // which windows evaluate side by side.
  bool Stump = false;
  // How groups of windows sum a stump whose integer weights (IntegerWeights) let them sum it in
  // 32-bit integers; NotInteger for every other classifier.
  enum TIntegerSum : uint32_t {
    NotInteger,
    UnitFirstTwoRects,    // two rectangles, the first of weight 1 as RectBytes holds it
    UnitFirstThreeRects,  // the same with three
    AnyThreeRects,        // up to three rectangles of any integer weights
    SixCorners,  // two rectangles sharing two corners: six corners of weights 1, 1, -1, -1, c, -c
  };
  TIntegerSum IntegerSum = NotInteger;
  // The rectangles' corner offsets in bytes, four times those of Node1.Rects; a first rectangle
  // of weight -1 has its corners swapped so that its sum comes out negated, of weight 1.
  // For SixCorners, RectBytes[0] holds the four corners of weight 1 (x1y1, x2y2) and -1 (x2y1,
  // x1y2), RectBytes[1].x2y2 and .x1y2 those of weight PairWeight and -PairWeight.
  TScaledRect RectBytes[InlineRects];
  uint32_t PairWeight = 0;
  double Leaf1[2] = {0.0, 0.0};  // node 1's leaf values, where that branch ends in a leaf
  bool ToNode2[2] = {false, false};
  uint32_t SecondNode = 0;  // index into TScaledCascade::SecondNodes when a branch leads there
};

struct TScaledSecondNode {
  TScaledNode Node;
  double Leaf[2] = {0.0, 0.0};
};

struct TScaledStage {
  uint32_t FirstClassifier = 0;
  uint32_t ClassifierCount = 0;
  double Threshold = 0.0;
};

struct TScaledCascade {
  double Scale = 0.0;
  int32_t ImageHeight = 0;  // column length of the integral images the offsets were made for
  int32_t w = 0;
  int32_t h = 0;
  uint32_t Area = 0;
  double AreaReal = 0.0;
  // Offsets of the window's corners (w, 0), (0, h) and (w, h); (0, 0) is the origin itself.
  uint32_t WindowRight = 0;
  uint32_t WindowBottom = 0;
  uint32_t WindowFar = 0;
  std::vector<TScaledStage> Stages;
  std::vector<TScaledClassifier> Classifiers;
  std::vector<TScaledSecondNode> SecondNodes;
  std::vector<TScaledExtraRect> ExtraRects;
};

// Lays out the cascade for windows of Trunc(FeaturesW x Scale) x Trunc(FeaturesH x Scale)
// pixels in integral images whose columns are ImageHeight long. Every corner is the window
// origin plus Trunc of the exact product of the rectangle's edge and Scale; the far edges scale
// the integer sums x + w and y + h.
TScaledCascade ScaleCascade(const std::vector<TStage>& Stages,
                            const std::vector<TFeature>& Features, int32_t FeaturesW,
                            int32_t FeaturesH, double Scale, int32_t ImageHeight);
