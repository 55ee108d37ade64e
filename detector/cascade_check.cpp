#include "cascade_check.h"

#include <stdexcept>
#include <string>

#include "message_text.h"

namespace {

using std::to_string;

[[noreturn]] void Fail(const std::string& Where, const std::string& What) {
  throw THaarError(Concat({Where, ": ", What}));
}

void CheckLeaf(int32_t Id, const std::string& Where, const char* Field) {
  // Only the absolute value indexes the three leaves; INT32_MIN has none.
  if (Id < -2 || Id > 2)
    Fail(Where, Concat({Field, " ", to_string(Id), " names no leaf (0, 1 or 2)"}));
}

void CheckFeatureIndex(int32_t Idx, size_t FeatureCount, const std::string& Where,
                       const char* Field) {
  if (Idx < 0 || static_cast<size_t>(Idx) >= FeatureCount)
    Fail(Where, Concat({Field, " ", to_string(Idx), " is outside the ", to_string(FeatureCount),
                        " features"}));
}

}  // namespace

void CheckCascadeModel(const TCascadeModel& Model) {
  if (Model.FeaturesW <= 0 || Model.FeaturesH <= 0)
    throw THaarError(Concat({"base window ", to_string(Model.FeaturesW), "x",
                             to_string(Model.FeaturesH), " is not wider and higher than 0"}));

  for (size_t s = 0; s < Model.Stages.size(); ++s) {
    const TStage& stage = Model.Stages[s];
    for (size_t c = 0; c < stage.WC.size(); ++c) {
      const TWeakClassifier& wc = stage.WC[c];
      const std::string where =
          Concat({"stage ", to_string(s), ", weak classifier ", to_string(c)});
      CheckFeatureIndex(wc.Idx, Model.Features.size(), where, "feature index");
      // A positive branch of node 1 leads to node 2 and is never used as a leaf number.
      if (wc.LeftId <= 0) CheckLeaf(wc.LeftId, where, "left leaf");
      if (wc.RightId <= 0) CheckLeaf(wc.RightId, where, "right leaf");
      if (wc.LeftId > 0 || wc.RightId > 0) {
        CheckFeatureIndex(wc.Idx2, Model.Features.size(), where, "second feature index");
        CheckLeaf(wc.LeftId2, where, "second left leaf");
        CheckLeaf(wc.RightId2, where, "second right leaf");
      }
    }
  }

  for (size_t f = 0; f < Model.Features.size(); ++f) {
    const auto& rects = Model.Features[f].Rects;
    for (size_t r = 0; r < rects.size(); ++r) {
      const TFeatureRect& rc = rects[r];
      // 64-bit sums: x + w must not wrap around for huge values in a damaged file.
      const int64_t right = int64_t{rc.x} + rc.w;
      const int64_t bottom = int64_t{rc.y} + rc.h;
      // Both edges of each axis must fall inside the window: evaluation reads the integral
      // images at both, whatever their order.
      if (rc.x < 0 || rc.y < 0 || rc.x > Model.FeaturesW || rc.y > Model.FeaturesH || right < 0 ||
          bottom < 0 || right > Model.FeaturesW || bottom > Model.FeaturesH)
        Fail(Concat({"feature ", to_string(f), ", rectangle ", to_string(r)}),
             Concat({"(", to_string(rc.x), " ", to_string(rc.y), " ", to_string(rc.w), " ",
                     to_string(rc.h), ") lies outside the ", to_string(Model.FeaturesW), "x",
                     to_string(Model.FeaturesH), " base window"}));
    }
  }
}
