// The frame schedule: how camera frames become the picture shown, in one of two modes.
// - The plain booth: Tick (the window's 300 ms timer) shows the newest frame with the faces
//   searched on it there and then.
// - The live preview: every frame is shown as it arrives, with the stamps where the faces are
//   now; faces are searched on the newest frame on the search worker, one search at a time and at
//   most ten a second, and
//   the stamps follow them between searches (TFaceTracker).
// In both modes the first frame of a new stream shows as soon as it arrives.
#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "booth/booth_clock.h"
#include "booth/face_tracking.h"
#include "booth/search_worker.h"
#include "capture/capture_device.h"
#include "imaging/picture_effects.h"

class TBooth;

class TFrameEngine : public QObject {
  Q_OBJECT

 public:
  // Shows frames through Booth; Clock paces the searches and the stamps' glide. Both must
  // outlive the engine.
  explicit TFrameEngine(TBooth& Booth, TBoothClock& Clock = TBoothClock::System(),
                        QObject* Parent = nullptr);
  ~TFrameEngine() override;

  // The camera whose frames are shown (none: nothing is shown); the faces of another go.
  void SetSource(TCaptureDevice* Source);
  void SetLive(bool On);
  bool Live() const { return fLive; }
  // The stamp drawn around faces, a position in the booth's stamps; negative for none.
  void SetStamp(int Stamp);
  // Mirrors frames before anything else; the live preview's faces of the other side go.
  void SetMirror(bool On);
  void SetMinNeighbours(int N);
  // The careful search; in the live preview a face then gets its stamp once two searches in a
  // row have found it.
  void SetCareful(bool On);
  // The picture effect made on every picture shown, under the stamps.
  void SetEffect(TPictureEffect Effect);
  // While held (the camera in trouble) frames are still taken, so that the camera sees whether
  // they decode again, but none is shown.
  void SetHeld(bool On) { fHeld = On; }

  // The plain booth's tick: nothing in the live preview. Throws what showing the frame threw (a
  // stamp that cannot be read).
  void Tick();
  // A new frame has arrived from the source (the source's FrameArrived leads here).
  void FrameArrived();

  // The newest frame of the source as the booth works on it (mirrored when asked), without
  // stamps or effect; null when none is shown.
  QImage PlainFrame();

  // Whether the search worker is searching (or its result is on its way).
  bool Searching() const { return fWorker.Busy(); }
  // Live searches started since the engine was made, for the tests and the benchmarks.
  int SearchesStarted() const { return fSearchesStarted; }

 signals:
  // Picture is the new picture shown: the frame with its stamps.
  void Shown(const QImage& Picture);
  // A frame or a search failed with Text; the next frame tries again.
  void Failed(const QString& Text);

 private:
  // The newest frame of a playing source, or none.
  std::optional<QImage> TakeFrame();
  void ShowNow(const QImage& Picture);
  void LiveFrame();
  void SearchFinished(const std::vector<TRect>& Faces, const QString& Failure);
  // Starts a search of the live frame unless one runs or it was searched already.
  void SearchIfIdle();
  // Draws the live frame with the stamps where they are now, when they moved since last drawn.
  void Redraw(bool Always);
  void ForgetFaces();
  double Now() const;
  // Runs Step from the event loop: what it throws is reported through Failed.
  void Guarded(const std::function<void()>& Step);

  TBooth& fBooth;
  TCaptureDevice* fSource = nullptr;
  bool fLive = false;
  bool fHeld = false;
  bool fMirror = false;
  int fStamp = -1;
  TPictureEffect fEffect = TPictureEffect::None;
  // Whether a picture of the source's stream has been shown; until then arrivals show at once.
  bool fFirstShown = false;

  // The live preview's state: the frame prepared last, whether it has been searched, the stamps
  // following the faces and where they were drawn last.
  TSearchWorker fWorker;
  TFaceTracker fTracker;
  TBoothClock& fClock;
  QImage fFrame;
  qint64 fFrameKey = 0;
  bool fFrameSearched = false;
  std::vector<TRect> fStampsShown;
  // Redraws the last frame while stamps glide and no new frame comes (a still picture).
  std::unique_ptr<TBoothAlarm> fGlide;
  // When the last live search started (seconds of fClock, -1: none since the faces were
  // forgotten), and the wait before the next one may start.
  double fLastSearchStart = -1;
  int fSearchesStarted = 0;
  std::unique_ptr<TBoothAlarm> fSearchPause;
};
