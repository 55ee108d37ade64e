#include "haar.h"

#include "cascade_check.h"
#include "window_scan.h"

THaar::THaar(TCascadeModel Model) {
  CheckCascadeModel(Model);
  fStages = std::move(Model.Stages);
  fFeatures = std::move(Model.Features);
  fFeaturesW = Model.FeaturesW;
  fFeaturesH = Model.FeaturesH;
  // Created last, so that a detector exists only with a complete model.
  fHitRects = std::make_unique<THitRects>();
}

THaar::~THaar() = default;
