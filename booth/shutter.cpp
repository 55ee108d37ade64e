#include "booth/shutter.h"

#include <QDir>

#include <utility>

TShutter::TShutter(TBoothClock& Clock, std::function<TShotSource()> PictureToShoot, QObject* Parent)
    : QObject(Parent),
      fPictureToShoot(std::move(PictureToShoot)),
      fCountdown(Clock),
      fSaving([this](const TPhotoSaving::TResult& Result) { Saved(Result); }) {
  connect(&fCountdown, &TCountdown::Changed, this, &TShutter::CountdownChanged);
  connect(&fCountdown, &TCountdown::Finished, this, &TShutter::CountdownDone);
}

TShutter::~TShutter() = default;

void TShutter::SetCountdown(int Seconds) {
  fCountdownSeconds = Seconds;
  // The countdown between a burst's shots is the burst's, not the option's.
  if (Seconds == 0 && !fBurst) fCountdown.Cancel();
}

void TShutter::Shoot() {
  if (fBurst) return;
  // Without a picture the shutter does nothing, and so there is nothing to count down to.
  if (fCountdownSeconds > 0 && !fPictureToShoot().Picture.isNull()) {
    // A press while counting changes nothing.
    if (!fCountdown.Running()) fCountdown.Start(fCountdownSeconds);
    return;
  }
  Fire();
}

void TShutter::CountdownDone() {
  if (fBurst)
    BurstShot();
  else
    Fire();
}

void TShutter::Fire() {
  if (!fBurstOn) {
    ShootNow();
    return;
  }
  fBurst = std::make_shared<TPhotoBurst>(fBurstCount);
  BurstShot();
}

QImage TShutter::ShootNow() {
  // A camera that stopped or sends nothing good has no picture to save: the news says why.
  const TShotSource source = fPictureToShoot();
  if (source.Picture.isNull()) {
    if (source.Why.IsFault())
      emit News(TShutterNews(TShutterNews::TKind::NotTaken, {}, {}, source.Why));
    return {};
  }
  emit ShotTaken(source.Picture);
  // Saved off the window's thread, after any shot still being saved. A photo never replaces a
  // file that is there (one copied in, or one taken before the clock was set back). On a first
  // run the folder, and the Pictures folder above it, are made.
  fSaving.Take(source.Picture, fFolder, QDateTime::currentDateTime());
  return source.Picture;
}

void TShutter::BurstShot() {
  const std::shared_ptr<TPhotoBurst> burst = fBurst;
  const TShotSource source = fPictureToShoot();
  if (source.Picture.isNull()) {
    // Before the first shot this is a shutter without a picture, as for a single shot.
    if (burst->TakenCount() == 0) {
      fBurst.reset();
      if (source.Why.IsFault())
        emit News(TShutterNews(TShutterNews::TKind::NotTaken, {}, {}, source.Why));
      return;
    }
    StopBurst(TPhotoBurst::TEnd::CameraStopped, source.Why);
    return;
  }
  const int index = burst->TakenCount();
  burst->Taken({source.Picture, source.Faces});
  emit ShotTaken(source.Picture);
  // Each saved as a single shot is, and counted for the strip.
  fSaving.Take(source.Picture, fFolder, QDateTime::currentDateTime(),
               [this, burst, index](const TPhotoSaving::TResult& Result) {
                 Saved(Result);
                 BurstPhotoSaved(burst, index, Result);
               });
  if (burst->TakenCount() < burst->Shots()) {
    fCountdown.StartMilliseconds(fBurstDelay);
    return;
  }
  burst->Finish(TPhotoBurst::TEnd::Complete);
  fBurst.reset();
}

void TShutter::CameraStopped(const TCaptureFault& Why) {
  if (fBurst) StopBurst(TPhotoBurst::TEnd::CameraStopped, Why);
}

void TShutter::StopBurst(TPhotoBurst::TEnd End, const TCaptureFault& Why) {
  const std::shared_ptr<TPhotoBurst> burst = std::move(fBurst);
  if (!burst) return;
  fCountdown.Cancel();
  burst->Finish(End, Why);
  // Said after the answers of its photos' saves, which name the photos in the status bar.
  if (burst->AllAnswered()) SayBurstEnd(*burst);
}

void TShutter::BurstPhotoSaved(const std::shared_ptr<TPhotoBurst>& Burst, int Index,
                               const TPhotoSaving::TResult& Result) {
  Burst->Saved(Index, Result.Saved, Result.Name);
  if (Burst->End() == TPhotoBurst::TEnd::Running || !Burst->AllAnswered()) return;
  if (!Burst->StripReady()) {
    SayBurstEnd(*Burst);
    return;
  }
  fSaving.TakeStrip(Burst->Photos(), {QDate::currentDate(), fStripCaption}, fFolder,
                    Burst->FirstPhoto(),
                    [this](const TPhotoSaving::TResult& Result) { StripSaved(Result); });
}

void TShutter::SayBurstEnd(const TPhotoBurst& Burst) {
  using enum TShutterNews::TKind;
  if (Burst.AnySaveFailed())
    emit News(TShutterNews(BurstPhotoNotSaved));
  else if (Burst.End() == TPhotoBurst::TEnd::Cancelled)
    emit News(TShutterNews(BurstCancelled, {}, {}, {}, Burst.TakenCount()));
  else if (Burst.End() == TPhotoBurst::TEnd::CameraStopped)
    emit News(TShutterNews(BurstStopped, {}, {}, Burst.Why(), Burst.TakenCount()));
}

void TShutter::StripSaved(const TPhotoSaving::TResult& Result) {
  if (!Result.Saved) {
    emit News(TShutterNews(TShutterNews::TKind::StripNotSaved, {}, Result.Failure));
    return;
  }
  fLastPhoto = PathOf(Result.Name);
  emit News(TShutterNews(TShutterNews::TKind::StripSaved, Result.Name));
  emit StripTaken(Result.Strip);
  emit PhotoSaved(fLastPhoto);
}

bool TShutter::Cancel() {
  if (fBurst) {
    StopBurst(TPhotoBurst::TEnd::Cancelled);
    return true;
  }
  if (!fCountdown.Running()) return false;
  fCountdown.Cancel();
  return true;
}

void TShutter::Saved(const TPhotoSaving::TResult& Result) {
  // After a failed save the news says so, instead of naming the photo saved before.
  if (!Result.Saved) {
    emit News(TShutterNews(TShutterNews::TKind::PhotoNotSaved, {}, Result.Failure));
    return;
  }
  fLastPhoto = PathOf(Result.Name);
  emit News(TShutterNews(TShutterNews::TKind::PhotoSaved, Result.Name));
  emit PhotoSaved(fLastPhoto);
}

QString TShutter::PathOf(const QString& Name) const { return QDir(fFolder).filePath(Name); }
