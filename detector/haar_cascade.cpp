// THaar::Cascade: the multi-scale search and its settings.
#include "haar.h"
#include "hit_grouping.h"
#include "integral_images.h"
#include "scan_plan.h"
#include "window_scan.h"

void THaar::SetThreadCount(int32_t Threads) {
  // The scan may not exist yet. Creating it here makes a count set before the first search last,
  // because Cascade creates one only when there is none.
  if (!fScan)
    fScan = std::make_unique<TWindowScan>(Threads);
  else
    fScan->SetThreads(Threads);
}

// Before there is a scan, this is the count Cascade would create it with.
int32_t THaar::ThreadCount() const { return fScan ? fScan->Threads() : LogicalProcessors(); }

bool THaar::RectsSimilar(const THaarRect& A, const THaarRect& B) { return HitsSimilar(A, B); }

void THaar::GroupHits(const THitRects& Hits, std::vector<THaarRect>& Groups) {
  GroupSimilarHits(Hits.Rects, Groups);
}

void THaar::Cascade(const TImageView& Img, std::vector<TRect>& r, double ScaleFactor,
                    double MinScale, double WindowMoveRate) {
  r.clear();
  // Emptied first, so that hits of an earlier call never reach this one, even if this one fails.
  fHitRects->Rects.clear();
  if (!fScan) fScan = std::make_unique<TWindowScan>(LogicalProcessors());

  const TScanArguments args = ClampScanArguments(ScaleFactor, MinScale, WindowMoveRate);
  // The images come before the plan, which takes the picture's size from them.
  fScan->BuildImages(Img);
  const TIntegralImages& images = fScan->Images();
  const TScanPlan plan = PlanScan(images.Width, images.Height, fFeaturesW, fFeaturesH, args, fBatchLimit);
  fScan->Run(*this, images, plan, fHitRects->Rects);

  // The groups go into a list of their own, so fHitRects keeps the raw hits for LastHits.
  std::vector<THaarRect> groups;
  GroupHits(*fHitRects, groups);
  r.reserve(groups.size());
  // From sizes to exclusive edges: Left 10 and Width 20 give Right 30.
  for (const THaarRect& g : groups) r.push_back({g.Left, g.Top, g.Left + g.Width, g.Top + g.Height});
}
