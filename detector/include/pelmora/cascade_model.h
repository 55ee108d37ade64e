// The trained cascade as the detector holds it: stages of weak classifiers over Haar features.
#pragma once

#include <cstdint>
#include <vector>

// One weighted rectangle of a Haar feature, in pixels of the cascade's base window.
struct TFeatureRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  double Weight = 0.0;
};

struct TFeature {
  std::vector<TFeatureRect> Rects;
};

// A decision tree of one or two nodes. A branch value of 0 or below names a leaf by its absolute
// value; in node 1 a value above 0 leads to node 2, whose branches always name leaves.
struct TWeakClassifier {
  int32_t LeftId = 0;
  int32_t RightId = 0;
  int32_t Idx = 0;
  double Threshold = 0.0;
  int32_t LeftId2 = 0;
  int32_t RightId2 = 0;
  int32_t Idx2 = 0;
  double Threshold2 = 0.0;
  double Leaf[3] = {0.0, 0.0, 0.0};
};

struct TStage {
  int32_t StageCount = 0;  // as declared in the file; always equals WC.size()
  double Threshold = 0.0;
  std::vector<TWeakClassifier> WC;
};

// The whole cascade as read from a file; fixed once loaded.
struct TCascadeModel {
  std::vector<TStage> Stages;
  std::vector<TFeature> Features;
  int32_t FeaturesW = 0;
  int32_t FeaturesH = 0;
};
