// THaar: the model it holds, and Cascade, the multi-scale search over a picture.
#include "pelmora/haar.h"

#include "cascade_check.h"
#include "cascade_reader.h"
#include "hit_grouping.h"
#include "scan_plan.h"
#include "window_scan.h"

THaar::THaar(TCascadeModel Model)
    : fModel(std::move(Model)), fBatchLimit(BatchLimitFor(LogicalProcessors())) {
  CheckCascadeModel(fModel);
  fScan = std::make_unique<TWindowScan>(fModel);
}

// The reader has checked the model already, with the file's name in its messages.
THaar::THaar(const std::string& FileName)
    : fModel(ReadCascadeFile(FileName)), fBatchLimit(BatchLimitFor(LogicalProcessors())) {
  fScan = std::make_unique<TWindowScan>(fModel);
}

THaar::~THaar() = default;

void THaar::SetThreadCount(int32_t Threads) { fScan->SetThreads(Threads); }

void THaar::Cascade(const TImageView& Img, std::vector<TRect>& r, double ScaleFactor,
                    double MinScale, double WindowMoveRate, TWindowPlacement Placement) {
  r.clear();
  // Emptied first, so that hits of an earlier call never reach this one, even if this one fails.
  fHitRects.clear();

  const TScanArguments args = ClampScanArguments(ScaleFactor, MinScale, WindowMoveRate, Placement);
  const TScanPlan plan =
      PlanScan(Img.Width, Img.Height, fModel.FeaturesW, fModel.FeaturesH, args, fBatchLimit);
  fHitRects = fScan->Run(Img, plan);

  std::vector<THaarRect> groups;
  GroupHits(fHitRects, groups);
  r.reserve(groups.size());
  for (const THaarRect& g : groups)
    r.push_back({g.Left, g.Top, g.Left + g.Width, g.Top + g.Height});
}
