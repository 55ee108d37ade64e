#include "scaled_cascade.h"

#include <algorithm>
#include <cstdlib>

#include "exact_arith.h"

namespace {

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
    node.FirstRect = static_cast<uint32_t>(fOut.Rects.size());
    node.Threshold = Threshold;
    for (const TFeatureRect& rect : fFeatures[FeatureIndex].Rects) {
      const uint32_t x1 = Column(rect.x);
      const uint32_t x2 = Column(rect.x + rect.w);
      const uint32_t y1 = Row(rect.y);
      const uint32_t y2 = Row(rect.y + rect.h);
      fOut.Rects.push_back({x1 + y1, x2 + y1, x1 + y2, x2 + y2, rect.Weight});
    }
    node.RectCount = static_cast<uint32_t>(fOut.Rects.size()) - node.FirstRect;
    return node;
  }

 private:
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

}  // namespace

TScaledCascade ScaleCascade(const std::vector<TStage>& Stages, const std::vector<TFeature>& Features,
                            int32_t FeaturesW, int32_t FeaturesH, double Scale, int32_t ImageHeight) {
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
      const int32_t node2Branches[2] = {wc.LeftId2, wc.RightId2};
      for (int branch = 0; branch < 2; ++branch) {
        // In node 1 any value above 0 leads to node 2; node 2's branches are always leaves.
        c.ToNode2[branch] = node1Branches[branch] > 0;
        if (!c.ToNode2[branch]) c.Leaf1[branch] = LeafValue(wc, node1Branches[branch]);
      }
      c.Node1 = scaler.Node(wc.Idx, wc.Threshold);
      if (c.ToNode2[0] || c.ToNode2[1]) {
        c.Node2 = scaler.Node(wc.Idx2, wc.Threshold2);
        for (int branch = 0; branch < 2; ++branch) c.Leaf2[branch] = LeafValue(wc, node2Branches[branch]);
      }
      out.Classifiers.push_back(c);
    }
  }
  return out;
}
