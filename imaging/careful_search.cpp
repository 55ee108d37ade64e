#include "imaging/careful_search.h"

#include <algorithm>

#include "imaging/face_search.h"
#include "pelmora/group_sizes.h"

namespace {

int64_t Area(const TRect& R) {
  return int64_t{std::max(0, R.Right - R.Left)} * std::max(0, R.Bottom - R.Top);
}

bool HoldsCentreOf(const TRect& Outer, const TRect& Inner) {
  const int64_t x2 = int64_t{Inner.Left} + Inner.Right, y2 = int64_t{Inner.Top} + Inner.Bottom;
  return 2 * int64_t{Outer.Left} <= x2 && x2 < 2 * int64_t{Outer.Right} &&
         2 * int64_t{Outer.Top} <= y2 && y2 < 2 * int64_t{Outer.Bottom};
}

// Two faces of the two searches are one when either holds the other's centre: the searches frame
// a face differently, a cap or a chin more or less.
bool OneFace(const TRect& A, const TRect& B) { return HoldsCentreOf(A, B) || HoldsCentreOf(B, A); }

// The second cascade looks at the face with this much of its size around it on every side, so
// that a face the first one framed a little off is still whole in the view.
constexpr double ConfirmMargin = 0.3;
// Its windows start at this part of the face's width: the two cascades frame a face differently.
constexpr double ConfirmSmallest = 0.6;

// Whether Confirm finds a face showing Face (in Work's pixels) in the part of Work around it.
bool Confirmed(const QImage& Work, const TRect& Face, THaar& Confirm,
               const TCarefulSettings& Settings) {
  const int32_t width = Face.Right - Face.Left, height = Face.Bottom - Face.Top;
  const auto marginX = static_cast<int32_t>(width * ConfirmMargin);
  const auto marginY = static_cast<int32_t>(height * ConfirmMargin);
  const TRect view{std::max(0, Face.Left - marginX), std::max(0, Face.Top - marginY),
                   std::min(Work.width(), Face.Right + marginX),
                   std::min(Work.height(), Face.Bottom + marginY)};
  if (view.Right <= view.Left || view.Bottom <= view.Top) return false;
  const auto stride = static_cast<int32_t>(Work.bytesPerLine());
  const TImageView part{view.Right - view.Left, view.Bottom - view.Top, stride,
                        Work.constBits() + static_cast<ptrdiff_t>(view.Top) * stride +
                            static_cast<ptrdiff_t>(view.Left) * 3};
  const double smallest = std::max(1.0, ConfirmSmallest * width / std::max(1, Confirm.FeaturesW()));
  std::vector<TRect> seen;
  Confirm.Cascade(part, seen, Settings.ConfirmScaleFactor, smallest, Settings.ConfirmMoveRate,
                  Settings.Placement);
  for (const TRect& s : seen) {
    const TRect inWork{s.Left + view.Left, s.Top + view.Top, s.Right + view.Left,
                       s.Bottom + view.Top};
    if (SameFace(inWork, Face)) return true;
  }
  return false;
}

// How one look searches its copy, and how many of the cascade's hits a face needs to be kept
// without the second cascade (0: none is).
struct TLook {
  double ScaleFactor;
  double MinScale;
  double MoveRate;
  int32_t OwnSupport = 0;
};

// The faces of Haar's search of Work as Look says that Confirm sees too (all of them when no
// confirmation is asked for), added to Kept in frame pixels unless one there shows the same face.
void Search(const TWorkCopy& Work, THaar& Haar, const TLook& Look, THaar& Confirm,
            const TCarefulSettings& Settings, std::vector<TRect>& Kept) {
  std::vector<TRect> faces;
  Haar.Cascade(ViewOf(Work.Image), faces, Look.ScaleFactor, Look.MinScale, Look.MoveRate,
               Settings.Placement);
  const std::vector<int32_t> support =
      Look.OwnSupport > 0 ? GroupSizes(Haar.LastHits()) : std::vector<int32_t>{};
  for (size_t i = 0; i < faces.size(); ++i) {
    const TRect& face = faces[i];
    const bool standsAlone = i < support.size() && support[i] >= Look.OwnSupport;
    if (Settings.Confirm && !standsAlone && !Confirmed(Work.Image, face, Confirm, Settings))
      continue;
    const TRect inFrame = ScaleToFrame(face, Work.Factor);
    if (std::none_of(Kept.begin(), Kept.end(),
                     [&](const TRect& other) { return OneFace(other, inFrame); }))
      Kept.push_back(inFrame);
  }
}

TCascadeModel WithoutLastStages(const THaar& Haar, int32_t Dropped) {
  TCascadeModel model{Haar.Stages(), Haar.Features(), Haar.FeaturesW(), Haar.FeaturesH()};
  const auto keep = static_cast<size_t>(
      std::max<int64_t>(1, static_cast<int64_t>(model.Stages.size()) - std::max(0, Dropped)));
  if (model.Stages.size() > keep) model.Stages.resize(keep);
  return model;
}

}  // namespace

bool SameFace(const TRect& Seen, const TRect& Face) {
  const TRect common{std::max(Seen.Left, Face.Left), std::max(Seen.Top, Face.Top),
                     std::min(Seen.Right, Face.Right), std::min(Seen.Bottom, Face.Bottom)};
  const int64_t larger = std::max(Area(Seen), Area(Face));
  return larger > 0 && 2 * Area(common) >= larger;
}

TCarefulSearch::TCarefulSearch(const THaar& Haar, const std::string& ConfirmFile,
                               const TCarefulSettings& Settings)
    : fSettings(Settings),
      fClose(std::make_unique<THaar>(WithoutLastStages(Haar, Settings.DroppedStages))),
      fLarge(std::make_unique<THaar>(WithoutLastStages(Haar, 0))),
      fConfirm(std::make_unique<THaar>(ConfirmFile)) {}

TCarefulSearch::~TCarefulSearch() = default;

void TCarefulSearch::SetThreadCount(int32_t Threads) {
  fClose->SetThreadCount(Threads);
  fLarge->SetThreadCount(Threads);
  fConfirm->SetThreadCount(Threads);
}

std::vector<TRect> TCarefulSearch::Find(const QImage& Frame, THaar& Haar) {
  std::vector<TRect> kept;
  if (fSettings.Usual) {
    const TWorkCopy usual = MakeWorkCopy(Frame);
    if (usual.Image.isNull()) return kept;
    Search(usual, Haar,
           {DetectionScaleFactor, DetectionMinScale, DetectionWindowMoveRate, fSettings.OwnSupport},
           *fConfirm, fSettings, kept);
    if (fSettings.LargeMinScale > 0)
      Search(usual, *fLarge,
             {DetectionScaleFactor, fSettings.LargeMinScale, fSettings.LargeMoveRate}, *fConfirm,
             fSettings, kept);
  }
  const TWorkCopy close = MakeWorkCopy(Frame, fSettings.Width);
  if (close.Image.isNull()) return kept;
  // The close look's faces always need the second cascade: its cascade, less its last stages,
  // lets more patterns through, and its own support found no face more on the benchmark's set.
  Search(close, *fClose, {fSettings.ScaleFactor, fSettings.MinScale, fSettings.WindowMoveRate},
         *fConfirm, fSettings, kept);
  return kept;
}
