#include "booth/frame_engine.h"

#include <exception>

#include "booth/booth.h"
#include "booth/booth_messages.h"
#include "booth/exception_text.h"

namespace {
// While stamps glide or fade on a frame that does not change (a still picture, a held camera),
// the frame is drawn again at this pace.
constexpr int GlideMilliseconds = 50;
// The live preview starts a search at most this often. The stamps glide between searches, so ten
// searches a second follow a face as well as thirty do, at a third of the cost (a search of a
// 320-wide copy takes a few milliseconds, as long as decoding the frame itself).
constexpr int SearchPauseMilliseconds = 100;
}  // namespace

TFrameEngine::TFrameEngine(TBooth& Booth, TBoothClock& Clock, QObject* Parent)
    : QObject(Parent),
      fBooth(Booth),
      fWorker(this),
      fClock(Clock),
      fGlide(Clock.MakeAlarm([this] { Guarded([this] { Redraw(false); }); })),
      fSearchPause(Clock.MakeAlarm([this] { Guarded([this] { SearchIfIdle(); }); })) {
  connect(&fWorker, &TSearchWorker::Finished, this,
          [this](const std::vector<TRect>& Faces, const QString& Failure) {
            Guarded([&] { SearchFinished(Faces, Failure); });
          });
}

// The worker goes first: a search still running uses the booth's detector.
TFrameEngine::~TFrameEngine() { fWorker.Drop(); }

void TFrameEngine::SetSource(TCaptureDevice* Source) {
  if (fSource) disconnect(fSource, &TCaptureDevice::FrameArrived, this, nullptr);
  fSource = Source;
  if (fSource)
    connect(fSource, &TCaptureDevice::FrameArrived, this,
            [this] { Guarded([this] { FrameArrived(); }); });
  fFirstShown = false;
  ForgetFaces();
}

void TFrameEngine::SetLive(bool On) {
  if (On == fLive) return;
  fLive = On;
  ForgetFaces();
  // The live search runs beside the frames on one thread: helpers waiting for work would cost
  // more than they give. The plain tick wants its search over soon, on every processor.
  fBooth.SetSearchThreads(On ? 1 : 0);
  // The frame the camera holds shows at once, not at the next one to arrive.
  if (On) LiveFrame();
}

void TFrameEngine::SetStamp(int Stamp) {
  if (Stamp == fStamp) return;
  fStamp = Stamp;
  // A still frame shows the new stamp at once, not at the next frame.
  if (fLive && !fFrame.isNull() && !fHeld) Redraw(true);
}

void TFrameEngine::SetMirror(bool On) {
  if (On == fMirror) return;
  fMirror = On;
  fBooth.SetMirror(On);
  // Faces found in the unmirrored picture are on the other side of the mirrored one.
  ForgetFaces();
  if (fLive) LiveFrame();
}

void TFrameEngine::SetEffect(TPictureEffect Effect) {
  if (Effect == fEffect) return;
  fEffect = Effect;
  fBooth.SetEffect(Effect);
  // A still frame shows the new effect at once, not at the next frame.
  if (fLive && !fFrame.isNull() && !fHeld) Redraw(true);
}

QImage TFrameEngine::PlainFrame() {
  if (fLive && !fFrame.isNull() && !fHeld) return fFrame;
  std::optional<QImage> frame = TakeFrame();
  return frame ? fBooth.Prepare(std::move(*frame)) : QImage();
}

void TFrameEngine::SetMinNeighbours(int N) { fBooth.SetMinNeighbours(N); }

void TFrameEngine::SetCareful(bool On) { fBooth.SetCareful(On); }

void TFrameEngine::ForgetFaces() {
  fWorker.Drop();
  fGlide->Stop();
  fSearchPause->Stop();
  fLastSearchStart = -1;
  fTracker.Clear();
  fFrame = QImage();
  fFrameKey = 0;
  fStampsShown.clear();
}

void TFrameEngine::Guarded(const std::function<void()>& Step) {
  try {
    Step();
  } catch (...) {
    emit Failed(CurrentExceptionText());
  }
}

double TFrameEngine::Now() const { return static_cast<double>(fClock.Now()) / 1000.0; }

std::optional<QImage> TFrameEngine::TakeFrame() {
  if (!fSource || fSource->State() != TGraphState::Playing) return std::nullopt;
  std::optional<QImage> frame = fSource->NewestFrame();
  if (!frame || frame->width() <= 0 || fHeld) return std::nullopt;
  return frame;
}

void TFrameEngine::ShowNow(const QImage& Picture) {
  fFirstShown = true;
  emit Shown(Picture);
}

void TFrameEngine::Tick() {
  if (fLive) return;
  std::optional<QImage> frame = TakeFrame();
  if (!frame) return;
  ShowNow(fBooth.ShowFrame(std::move(*frame), fStamp));
}

void TFrameEngine::FrameArrived() {
  if (fLive) {
    LiveFrame();
  } else if (!fFirstShown) {
    // A new stream's first picture does not wait for the next tick.
    Tick();
  }
}

void TFrameEngine::LiveFrame() {
  std::optional<QImage> frame = TakeFrame();
  if (!frame) return;
  // The camera hands over the same picture until a new frame arrives; faces of another frame
  // size are no faces here.
  if (frame->cacheKey() == fFrameKey && !fFrame.isNull()) return;
  if (frame->size() != fFrame.size()) fTracker.Clear();
  fFrameKey = frame->cacheKey();
  fFrame = fBooth.Prepare(std::move(*frame));
  fFrameSearched = false;
  SearchIfIdle();
  Redraw(true);
}

void TFrameEngine::SearchIfIdle() {
  if (fFrame.isNull() || fFrameSearched || fWorker.Busy()) return;
  // Too soon after the last search: the newest frame is searched when the pause is over.
  const double wait =
      fLastSearchStart < 0 ? 0 : fLastSearchStart + SearchPauseMilliseconds / 1000.0 - Now();
  if (wait > 0) {
    if (!fSearchPause->Active()) fSearchPause->Start(static_cast<int>(wait * 1000.0) + 1, false);
    return;
  }
  fFrameSearched = true;
  fLastSearchStart = Now();
  ++fSearchesStarted;
  fWorker.Start(fBooth.FaceSearch(fFrame));
}

void TFrameEngine::SearchFinished(const std::vector<TRect>& Faces, const QString& Failure) {
  if (!Failure.isEmpty()) {
    emit Failed(Failure);
    return;
  }
  // The careful search stamps a face found by two searches in a row; without its second
  // cascade the usual search runs, and a face is stamped at once as usual.
  fTracker.SetSightingsNeeded(fBooth.Careful() ? 2 : 1);
  fTracker.Update(Faces, Now());
  // A still picture (a held camera, a camera file) brings no new frame: a face it shows waits
  // for its second sighting in another search of the same frame.
  if (fTracker.AwaitingSighting()) fFrameSearched = false;
  // Always on the newest frame not searched yet, without waiting for another to arrive.
  SearchIfIdle();
  Redraw(false);
}

void TFrameEngine::Redraw(bool Always) {
  if (fFrame.isNull() || fHeld) return;
  const double now = Now();
  std::vector<TRect> stamps = fTracker.Positions(now);
  if (Always || stamps != fStampsShown) ShowNow(fBooth.ShowWithFaces(fFrame, stamps, fStamp));
  // While the stamps still move (a glide, a face that fades), the frame is drawn again soon
  // even if no new frame comes.
  if (fTracker.Positions(now + GlideMilliseconds / 1000.0) != stamps)
    fGlide->Start(GlideMilliseconds, false);
  fStampsShown = std::move(stamps);
}
