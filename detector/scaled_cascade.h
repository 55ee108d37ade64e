// The cascade laid out for one scale and one picture height: every feature rectangle already
// turned into four offsets into the integral images, relative to the window's origin, so that
// evaluating a window reads memory and does arithmetic, nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "haar.h"

// Corner offsets of one scaled rectangle: x1/x2 and y1/y2 are its near and far edges.
struct TScaledRect {
  uint32_t x1y1 = 0;
  uint32_t x2y1 = 0;
  uint32_t x1y2 = 0;
  uint32_t x2y2 = 0;
  double Weight = 0.0;
};

// One node: its feature's rectangles (a range of TScaledCascade::Rects) and its threshold.
struct TScaledNode {
  uint32_t FirstRect = 0;
  uint32_t RectCount = 0;
  double Threshold = 0.0;
};

// A weak classifier with its branches resolved: index 0 is the branch below the threshold,
// index 1 the branch at or above it.
struct TScaledClassifier {
  TScaledNode Node1;
  TScaledNode Node2;
  bool ToNode2[2] = {false, false};
  double Leaf1[2] = {0.0, 0.0};  // node 1's leaf values, where that branch ends in a leaf
  double Leaf2[2] = {0.0, 0.0};  // node 2's leaf values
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
  std::vector<TScaledRect> Rects;
};

// Lays out the cascade for windows of Trunc(FeaturesW x Scale) x Trunc(FeaturesH x Scale)
// pixels in integral images whose columns are ImageHeight long. Every corner is the window
// origin plus Trunc of the exact product of the rectangle's edge and Scale; the far edges scale
// the integer sums x + w and y + h.
TScaledCascade ScaleCascade(const std::vector<TStage>& Stages, const std::vector<TFeature>& Features,
                            int32_t FeaturesW, int32_t FeaturesH, double Scale, int32_t ImageHeight);
