#include "scaled_cascade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "exact_arith.h"

namespace {

// Whether a real is 0 or far enough from 0 and from the largest doubles that products and
// quotients with the window's figures (e below 2^16, areas and sums below 2^41) stay normal.
bool ModerateOrZero(double Value) {
  const double magnitude = std::fabs(Value);
  return Value == 0.0 || (magnitude > 0x1p-900 && magnitude < 0x1p900);
}

// The comparison value >= Threshold x e (value = total / area rounded, the product held to 64
// bits) is decided as total against q = Threshold x (e x area), both products rounded to double,
// when they lie further apart than about 2^-40 x |q|: two roundings put q within 2^-52 x |q| of
// the exact product, and the division and the extended product move their sides by at most 2^-53
// and 2^-64 relative, so no rounding can carry one side across the other. Closer than that, and at
// exact ties, the exact comparison decides. Outside the moderate range of ModerateOrZero, where
// relative bounds may fail, the exact comparison always decides.
double ClearMargin(const TScaledNode& Node) {
  bool moderate = ModerateOrZero(Node.Threshold);
  for (uint32_t i = 0; i < Node.RectCount; ++i)
    moderate = moderate && ModerateOrZero(Node.Weights[i]);
  return moderate ? std::fabs(Node.Threshold) * 0x1p-40 : std::numeric_limits<double>::infinity();
}

// Whole-numbered weights whose weighted sum stays below 2^31 in magnitude in every window: each
// rectangle sum is at most 255 x the window's area.
void SetIntegerWeights(TScaledNode& Node, uint32_t Area) {
  double weightSum = 0.0;
  for (uint32_t i = 0; i < Node.RectCount; ++i) {
    const double w = Node.Weights[i];
    if (!(std::fabs(w) <= 65536.0) || w != std::trunc(w)) return;
    weightSum += std::fabs(w);
  }
  if (255.0 * static_cast<double>(Area) * weightSum >= 0x1p31) return;
  Node.IntegerWeights = true;
  for (uint32_t i = 0; i < Node.RectCount; ++i)
    Node.IntWeights[i] = static_cast<int32_t>(Node.Weights[i]);
}

// A two-rectangle stump whose rectangles share two corners (a half of a rectangle beside the
// whole, as most features have) reads six corners instead of eight: the weighted sum gathered by
// corner. The 32-bit sum wraps around, so any order of the same products gives the same total.
void SetSixCorners(TScaledClassifier& c) {
  std::vector<std::pair<uint32_t, int64_t>> corners;  // offset in bytes, its weight
  const auto add = [&corners](uint32_t Offset, int64_t Weight) {
    for (auto& [offset, weight] : corners) {
      if (offset == Offset) {
        weight += Weight;
        return;
      }
    }
    corners.emplace_back(Offset, Weight);
  };
  for (int i = 0; i < 2; ++i) {
    const TScaledRect& r = c.RectBytes[i];
    const int64_t w = i == 0 ? 1 : c.Node1.IntWeights[1];
    add(r.x2y2, w);
    add(r.x1y2, -w);
    add(r.x2y1, -w);
    add(r.x1y1, w);
  }
  std::vector<uint32_t> plus, minus, pairPlus, pairMinus;
  int64_t pairWeight = 0;
  for (const auto& [offset, weight] : corners) {
    if (weight == 1 && plus.size() < 2) {
      plus.push_back(offset);
    } else if (weight == -1 && minus.size() < 2) {
      minus.push_back(offset);
    } else if (weight > 0 && pairPlus.empty()) {
      pairPlus.push_back(offset);
      pairWeight = weight;
    } else if (weight < 0 && pairMinus.empty()) {
      pairMinus.push_back(offset);
      if (pairWeight == 0) pairWeight = -weight;
    } else if (weight != 0) {
      return;
    }
  }
  if (plus.size() != 2 || minus.size() != 2 || pairPlus.size() != 1 || pairMinus.size() != 1)
    return;
  for (const auto& [offset, weight] : corners) {
    if (offset == pairPlus[0] && weight != pairWeight) return;
    if (offset == pairMinus[0] && weight != -pairWeight) return;
  }
  c.RectBytes[0] = {plus[0], minus[0], minus[1], plus[1]};
  c.RectBytes[1] = {0, 0, pairMinus[0], pairPlus[0]};
  c.RectBytes[2] = {};
  c.PairWeight = static_cast<uint32_t>(pairWeight);
  c.IntegerSum = TScaledClassifier::SixCorners;
}

// How groups of windows sum the stump c (see TScaledClassifier::IntegerSum).
void SetIntegerSum(TScaledClassifier& c) {
  const TScaledNode& node = c.Node1;
  for (int i = 0; i < InlineRects; ++i) {
    const TScaledRect& r = node.Rects[i];
    c.RectBytes[i] = {4 * r.x1y1, 4 * r.x2y1, 4 * r.x1y2, 4 * r.x2y2};
  }
  const int32_t first = node.IntWeights[0];
  if (node.RectCount < 2 || (first != 1 && first != -1)) {
    c.IntegerSum = TScaledClassifier::AnyThreeRects;
    return;
  }
  // x2y2 - x1y2 - x2y1 + x1y1 read with x1y2 and x2y2, x1y1 and x2y1 swapped is the sum negated.
  if (first == -1) {
    TScaledRect& r = c.RectBytes[0];
    std::swap(r.x1y2, r.x2y2);
    std::swap(r.x1y1, r.x2y1);
  }
  c.IntegerSum = node.RectCount > 2 ? TScaledClassifier::UnitFirstThreeRects
                                    : TScaledClassifier::UnitFirstTwoRects;
  if (node.RectCount == 2) SetSixCorners(c);
}

class TCascadeScaler {
 public:
  TCascadeScaler(const std::vector<TFeature>& Features, int32_t FeaturesW, int32_t FeaturesH,
                 double Scale, int32_t ImageHeight, TScaledCascade& Out)
      : fFeatures(Features), fImageHeight(ImageHeight), fOut(Out) {
    // Rectangle edges lie within the base window, so a table over 0..max(W, H) covers every edge.
    const int32_t largest = std::max(FeaturesW, FeaturesH);
    fTrunc.resize(static_cast<size_t>(largest) + 1);
    for (int32_t i = 0; i <= largest; ++i) fTrunc[i] = TruncProduct(i, Scale);
  }

  TScaledNode Node(int32_t FeatureIndex, double Threshold) {
    TScaledNode node;
    node.Threshold = Threshold;
    node.FirstExtraRect = static_cast<uint32_t>(fOut.ExtraRects.size());
    const std::vector<TFeatureRect>& rects = fFeatures[FeatureIndex].Rects;
    for (size_t i = 0; i < rects.size(); ++i) {
      if (i < InlineRects) {
        node.Rects[i] = Corners(rects[i]);
        node.Weights[i] = rects[i].Weight;
      } else {
        fOut.ExtraRects.push_back({Corners(rects[i]), rects[i].Weight});
      }
    }
    node.RectCount = static_cast<uint32_t>(std::min<size_t>(rects.size(), InlineRects));
    node.ExtraRectCount = static_cast<uint32_t>(fOut.ExtraRects.size()) - node.FirstExtraRect;
    node.ClearMargin = ClearMargin(node);
    SetIntegerWeights(node, fOut.Area);
    return node;
  }

 private:
  TScaledRect Corners(const TFeatureRect& Rect) const {
    const uint32_t x1 = Column(Rect.x);
    const uint32_t x2 = Column(Rect.x + Rect.w);
    const uint32_t y1 = Row(Rect.y);
    const uint32_t y2 = Row(Rect.y + Rect.h);
    return {x1 + y1, x2 + y1, x1 + y2, x2 + y2};
  }
  uint32_t Column(int32_t Edge) const {
    return static_cast<uint32_t>(fTrunc[Edge]) * static_cast<uint32_t>(fImageHeight);
  }
  uint32_t Row(int32_t Edge) const { return static_cast<uint32_t>(fTrunc[Edge]); }

  const std::vector<TFeature>& fFeatures;
  int32_t fImageHeight;
  TScaledCascade& fOut;
  std::vector<int32_t> fTrunc;
};

double LeafValue(const TWeakClassifier& Wc, int32_t Id) { return Wc.Leaf[std::abs(Id)]; }

// A rectangle with a negative width or height has its far edge before its near one: its sum,
// taken in unsigned 32-bit arithmetic, wraps around and must be read as unsigned.
bool SumsNeverWrap(const TFeature& Feature) {
  return std::all_of(Feature.Rects.begin(), Feature.Rects.end(),
                     [](const TFeatureRect& Rect) { return Rect.w >= 0 && Rect.h >= 0; });
}

}  // namespace

TScaledCascade ScaleCascade(const std::vector<TStage>& Stages,
                            const std::vector<TFeature>& Features, int32_t FeaturesW,
                            int32_t FeaturesH, double Scale, int32_t ImageHeight) {
  TScaledCascade out;
  out.Scale = Scale;
  out.ImageHeight = ImageHeight;
  out.w = TruncProduct(FeaturesW, Scale);
  out.h = TruncProduct(FeaturesH, Scale);
  out.Area = static_cast<uint32_t>(out.w) * static_cast<uint32_t>(out.h);
  out.AreaReal = static_cast<double>(out.Area);
  out.WindowRight = static_cast<uint32_t>(out.w) * static_cast<uint32_t>(ImageHeight);
  out.WindowBottom = static_cast<uint32_t>(out.h);
  out.WindowFar = out.WindowRight + out.WindowBottom;

  // Every corner offset lies within the window, at most WindowFar.
  const bool byteOffsetsFit = uint64_t{4} * out.WindowFar <= UINT32_MAX;

  TCascadeScaler scaler(Features, FeaturesW, FeaturesH, Scale, ImageHeight, out);
  for (const TStage& stage : Stages) {
    TScaledStage scaledStage;
    scaledStage.FirstClassifier = static_cast<uint32_t>(out.Classifiers.size());
    scaledStage.ClassifierCount = static_cast<uint32_t>(stage.WC.size());
    scaledStage.Threshold = stage.Threshold;
    out.Stages.push_back(scaledStage);

    for (const TWeakClassifier& wc : stage.WC) {
      TScaledClassifier c;
      const int32_t node1Branches[2] = {wc.LeftId, wc.RightId};
      for (int branch = 0; branch < 2; ++branch) {
        // In node 1 any value above 0 leads to node 2; node 2's branches are always leaves.
        c.ToNode2[branch] = node1Branches[branch] > 0;
        if (!c.ToNode2[branch]) c.Leaf1[branch] = LeafValue(wc, node1Branches[branch]);
      }
      c.Node1 = scaler.Node(wc.Idx, wc.Threshold);
      if (c.ToNode2[0] || c.ToNode2[1]) {
        TScaledSecondNode second;
        second.Node = scaler.Node(wc.Idx2, wc.Threshold2);
        second.Leaf[0] = LeafValue(wc, wc.LeftId2);
        second.Leaf[1] = LeafValue(wc, wc.RightId2);
        c.SecondNode = static_cast<uint32_t>(out.SecondNodes.size());
        out.SecondNodes.push_back(second);
      }
      c.Stump = !c.ToNode2[0] && !c.ToNode2[1] && c.Node1.ExtraRectCount == 0 &&
                SumsNeverWrap(Features[wc.Idx]);
      if (c.Stump && c.Node1.IntegerWeights && byteOffsetsFit) SetIntegerSum(c);
      out.Classifiers.push_back(c);
    }
  }
  return out;
}
