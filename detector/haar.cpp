#include "haar.h"

#include "cascade_check.h"
#include "cascade_reader.h"
#include "window_scan.h"

THaar::THaar(TCascadeModel Model) {
  CheckCascadeModel(Model);
  Adopt(std::move(Model));
}

// The reader has checked the model already, with the file's name in its messages.
THaar::THaar(const std::string& FileName) { Adopt(ReadCascadeFile(FileName)); }

void THaar::Adopt(TCascadeModel&& Model) {
  fStages = std::move(Model.Stages);
  fFeatures = std::move(Model.Features);
  fFeaturesW = Model.FeaturesW;
  fFeaturesH = Model.FeaturesH;
  // Created last, so that a detector exists only with a complete model.
  fHitRects = std::make_unique<THitRects>();
}

THaar::~THaar() = default;
