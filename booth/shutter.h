// The shutter: the countdown, the single shot, the burst and its strip, and the photos' saves
// answered in the order they were taken. It takes the picture to shoot from a function it is
// given, and tells what became of each shot as a value (TShutterNews); the words for the user are
// made where they are shown.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "booth/booth_clock.h"
#include "booth/countdown.h"
#include "booth/photo_burst.h"
#include "booth/photo_saving.h"
#include "capture/capture_fault.h"

// The picture a shot would take now, or a null picture; Why tells why there is none when the
// camera is in trouble (no fault: there is simply no live picture). Faces are the faces found in
// the picture, in its pixels.
struct TShotSource {
  QImage Picture;
  TCaptureFault Why;
  std::vector<QRect> Faces = {};
};

// What became of a shot, a burst or a strip.
struct TShutterNews {
  enum class TKind {
    PhotoSaved,          // Name
    PhotoNotSaved,       // Failure: the save's words
    NotTaken,            // Why: the camera's trouble
    StripSaved,          // Name
    StripNotSaved,       // Failure
    BurstCancelled,      // Taken
    BurstStopped,        // Why (none: no live picture), Taken
    BurstPhotoNotSaved,  // a photo of the burst could not be saved, so there is no strip
  };
  explicit TShutterNews(TKind What, QString FileName = {}, QString SaveFailure = {},
                        TCaptureFault Trouble = {}, int Shots = 0)
      : Kind(What),
        Name(std::move(FileName)),
        Failure(std::move(SaveFailure)),
        Why(std::move(Trouble)),
        Taken(Shots) {}
  TKind Kind;
  QString Name;
  QString Failure;
  TCaptureFault Why;
  int Taken = 0;
  friend bool operator==(const TShutterNews&, const TShutterNews&) = default;
};

class TShutter : public QObject {
  Q_OBJECT

 public:
  // Shots are taken from PictureToShoot; Clock counts the countdowns and must outlive this.
  TShutter(TBoothClock& Clock, std::function<TShotSource()> PictureToShoot,
           QObject* Parent = nullptr);
  ~TShutter() override;

  // Where photos go; made on the first save.
  void SetFolder(const QString& Folder) { fFolder = Folder; }
  // The countdown before a shot (0: none) and whether the shutter takes a burst. Switching the
  // countdown off stops one that runs, unless it is a burst's pause.
  void SetCountdown(int Seconds);
  void SetBurst(bool On) { fBurstOn = On; }
  // A burst's shots (BurstCountMinimum to BurstCountMaximum) and the pause before each shot after
  // the first; a burst that runs keeps its count.
  void SetBurstCount(int Shots) { fBurstCount = Shots; }
  void SetBurstDelay(int Milliseconds) { fBurstDelay = Milliseconds; }
  // The user's words on the strip's caption line, after the date.
  void SetStripCaption(const QString& Text) { fStripCaption = Text; }

  // The shutter: the countdown first when one is chosen, else the shot at once; with the burst
  // on, the burst's shots its delay apart (counted down), then their strip. A press
  // while counting down or during a burst changes nothing; without a picture nothing is counted.
  void Shoot();
  // The single shot at once. Returns the picture taken, or a null picture when there was none.
  QImage ShootNow();
  // Esc: cancels a running countdown, or a burst between its shots (the photos taken stay);
  // false when neither ran.
  bool Cancel();
  // The camera has no picture any more: a burst does not wait for one that may never come.
  void CameraStopped(const TCaptureFault& Why);

  bool BurstRunning() const { return fBurst != nullptr; }
  int CountdownRemaining() const { return fCountdown.Remaining(); }
  bool Saving() const { return fSaving.Busy(); }
  // The path of the photo (or strip) saved last, or empty.
  const QString& LastPhoto() const { return fLastPhoto; }

 signals:
  void CountdownChanged(int Remaining);
  // The shutter has taken Picture (before it is saved).
  void ShotTaken(const QImage& Picture);
  // A photo or a strip is saved as the file Path.
  void PhotoSaved(const QString& Path);
  // A burst's strip is saved (PhotoSaved follows): Strip is the picture saved.
  void StripTaken(const QImage& Strip);
  void News(const TShutterNews& What);

 private:
  void CountdownDone();
  void Fire();
  void BurstShot();
  void StopBurst(TPhotoBurst::TEnd End, const TCaptureFault& Why = {});
  void Saved(const TPhotoSaving::TResult& Result);
  void BurstPhotoSaved(const std::shared_ptr<TPhotoBurst>& Burst, int Index,
                       const TPhotoSaving::TResult& Result);
  void SayBurstEnd(const TPhotoBurst& Burst);
  void StripSaved(const TPhotoSaving::TResult& Result);
  QString PathOf(const QString& Name) const;

  std::function<TShotSource()> fPictureToShoot;
  QString fFolder;
  int fCountdownSeconds = 0;
  bool fBurstOn = false;
  int fBurstCount = BurstCountDefault;
  int fBurstDelay = BurstDelayDefault;
  QString fStripCaption;
  TCountdown fCountdown;
  // The burst still taking shots; its saves keep it until the strip is made.
  std::shared_ptr<TPhotoBurst> fBurst;
  TPhotoSaving fSaving;
  QString fLastPhoto;
};
