// The booth without widgets: it starts up (the cascade, the stamps), holds the user's options and
// choices once, holds and releases the picture shown, and wires its parts together: the camera
// session (cameras, formats, hot-plug, trouble), the frame engine (the picture shown), the
// shutter (countdown, shots, bursts, strips) and the clip being recorded. The window and the
// full-screen view show what it gives and forward what the user does; the benchmarks and tests
// drive it the same way.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

#include "booth/booth.h"
#include "booth/booth_clock.h"
#include "booth/booth_options.h"
#include "booth/camera_session.h"
#include "booth/choices.h"
#include "booth/clip_recording.h"
#include "booth/frame_engine.h"
#include "booth/shown_picture.h"
#include "booth/shutter.h"
#include "capture/capture_device.h"

// The cascade's file in the folder of the shipped data.
inline constexpr char CascadeFileName[] = "haarcascade_frontalface_default.xml";

class TBoothCore : public QObject {
  Q_OBJECT

 public:
  // Devices is where the cameras come from and Clock where the time does; both must outlive the
  // core.
  explicit TBoothCore(TDeviceSource& Devices, TBoothClock& Clock = TBoothClock::System(),
                      QObject* Parent = nullptr);
  ~TBoothCore() override;

  // Start-up: reads the cascade of DataFolder (on a thread of its own) while the stamps of
  // DataFolder/stamps and of UserStamps are listed. Returns the messages of the stamps left
  // out; throws when the cascade cannot be read (the camera then runs without faces).
  QStringList Create(const QString& DataFolder, const QString& UserStamps);
  // Where photos go: Pictures folder and the name of the folder in it.
  void SetPhotoFolder(const QString& PicturesFolder, const QString& Name);
  QString PhotoFolder() const;

  // ---- the parts ----
  TCameraSession& Session() { return fSession; }
  const TCameraSession& Session() const { return fSession; }
  TFrameEngine& Engine() { return fEngine; }
  const TFrameEngine& Engine() const { return fEngine; }
  TBooth& Booth() { return fBooth; }
  const TBooth& Booth() const { return fBooth; }
  TClipRecording& Clip() { return fClip; }
  const TClipRecording& Clip() const { return fClip; }

  // ---- the cameras and formats (the session's, with the remembered choice) ----
  TCameraList& Cameras() { return fSession.Cameras(); }
  const TCameraList& Cameras() const { return fSession.Cameras(); }
  bool CamerasListed() const { return fSession.Listed(); }
  // Lists the machine's cameras and starts the first one (or the remembered one) in its first
  // (or remembered) format.
  void ListVideoDevices();
  // The user chose camera Row, or format Row of the chosen camera. Throw when it cannot play.
  void ChooseCamera(int Row) { fSession.ChooseCamera(Row); }
  void ChooseFormat(int Row) { fSession.ChooseFormat(Row); }
  const TMediaTypeList& MediaTypes() const { return fSession.Formats(); }
  int FormatRow() const { return fSession.FormatRow(); }
  TCaptureDevice* Graph() const { return fSession.Playing(); }
  TGraphState GraphState() const { return fSession.State(); }
  int32_t PictureWidth() const { return fSession.PictureWidth(); }
  int32_t PictureHeight() const { return fSession.PictureHeight(); }
  // The 300 ms tick of the plain booth.
  void Tick() { fEngine.Tick(); }

  // ---- the picture ----
  const TShownPicture& Shown() const { return fShown; }
  // The stamp list's Item, named Name, is chosen: item 0 (and none) is "no stamp", item i
  // stamp i - 1.
  void ChooseStampItem(int Item, const QString& Name);
  int StampItem() const { return fStampItem; }
  void SetZoom(int Percent);

  // ---- options and choices ----
  const TBoothOptions& Options() const { return fChoices.Options; }
  void SetOptions(const TBoothOptions& Options);
  // Restores the choices kept in File (the options, the stamp and the zoom now, the camera and
  // its format at the first listing) and keeps every later choice there.
  void RememberChoicesIn(const QString& File);
  const TChoices& Remembered() const { return fChoices; }

  // ---- the shutter (the shutter's, see TShutter) ----
  void Shoot() { fShutter.Shoot(); }
  QImage ShootNow() { return fShutter.ShootNow(); }
  bool CancelCountdown() { return fShutter.Cancel(); }
  bool BurstRunning() const { return fShutter.BurstRunning(); }
  int CountdownRemaining() const { return fShutter.CountdownRemaining(); }
  bool SavingPhotos() const { return fShutter.Saving(); }
  const QString& LastPhoto() const { return fShutter.LastPhoto(); }

  // ---- clips (the clip's, see TClipRecording) ----
  // Starts recording a clip of the pictures shown, stamps and mirror included, in the photo
  // folder; meanwhile every frame is shown, as in the live preview. Without a live picture the
  // status bar says why, and when the clip cannot start a message does; nothing is recorded then.
  void StartRecording();
  // Ends the clip for Why and saves it; nothing when none runs.
  void StopRecording(TClipEnd::TWhy Why = TClipEnd::TWhy::Stopped) { fClip.Stop(Why); }
  bool Recording() const { return fClip.Running(); }
  // Milliseconds since the clip began, 0 when none runs.
  qint64 RecordingMilliseconds() const { return fClip.Elapsed(); }
  const QString& LastClip() const { return fClip.LastClip(); }

  // Stops the camera and the search, at the window's end.
  void Close();

 signals:
  // The picture shown changed: Picture is what the preview shows now, held under Trouble when
  // the camera is in trouble (no fault: live).
  void PictureChanged(const QImage& Picture, const TCaptureFault& Trouble);
  // The chosen camera's format list changed; FormatRow is the one chosen.
  void FormatsChanged();
  // The camera of Row is the chosen one now (the listing, the remembered one, a plug-in).
  void CameraChosen(int Row);
  // The preview's size follows a new format.
  void PictureSizeChanged();
  // A line for the status bar (empty: the line goes), and a message for a box.
  void Status(const QString& Text);
  void Message(const QString& Text);
  void OptionsChanged(const TBoothOptions& Options);
  void CountdownChanged(int Remaining);
  // The shutter has taken Picture (before it is saved).
  void ShotTaken(const QImage& Picture);
  // A photo (or a burst's strip) is saved as the file Path.
  void PhotoSaved(const QString& Path);
  // The save of the oldest shot not answered yet (ShotTaken, in order) ended: Saved tells
  // whether it is on disk. Strips are not shots: StripTaken comes only once one is saved.
  void ShotAnswered(bool Saved);
  // A burst's strip is saved (PhotoSaved follows): Strip is the picture saved.
  void StripTaken(const QImage& Strip);
  // A clip started (On) or ended.
  void RecordingChanged(bool On);
  // Whole seconds of the clip being recorded, each time another has passed.
  void RecordingSeconds(int Seconds);
  // A clip was saved as the file Path.
  void ClipSaved(const QString& Path);
  // Remembered choices of the view's controls, to be shown there.
  void StampRestored(const QString& Name);
  void ZoomRestored(int Percent);

 private:
  void ShowPicture(const QImage& Picture);
  void Hold(const TCaptureFault& Trouble);
  void Release();
  // The status bar says Text, which tells of the camera's trouble: it goes when the picture is
  // live again.
  void SayTrouble(const QString& Text);
  void PreviewStopping();
  void PreviewStarted(TCaptureDevice* Camera);
  void StreamEnded(const TCaptureFault& Fault);
  TShotSource PictureToShoot() const;
  void Tell(const TShutterNews& News);
  void ClipStarted(bool SaySilent);
  void ClipRefused(const TClipRefusal& Refusal);
  void ClipEnded(const TClipEnd& End);
  void Remember(const TChoices& Choices);
  // Tells once that the careful search is missing, when it is.
  void SayCarefulMissing();
  // Runs Handler from the event loop: what it throws becomes a Message.
  void Guarded(const std::function<void()>& Handler);

  TBooth fBooth;
  TCameraSession fSession;
  QString fPicturesFolder;
  QString fPhotoFolderName;
  TShownPicture fShown;
  TFrameEngine fEngine;
  TShutter fShutter;
  int fStampItem = -1;
  TClipRecording fClip;
  // Why the careful search is not there (its second cascade could not be read); said when it is
  // asked for, once.
  QString fCarefulMissing;
  // Whether the status bar's line tells of a trouble that a live picture ends.
  bool fTroubleSaid = false;
  std::unique_ptr<TChoiceFile> fChoiceFile;
  // The user's choices, the options among them: the one copy.
  TChoices fChoices;
};
