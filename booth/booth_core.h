// The booth's state and schedule, without widgets: the cameras and the one that plays, its
// formats, the picture shown and whether it is live, the frame schedule, the countdown and the
// shot, the photos being saved and the user's choices. The window and the full-screen view show
// what it gives and forward what the user does; the benchmarks and tests drive it the same way.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "booth/booth.h"
#include "booth/booth_options.h"
#include "booth/camera_list.h"
#include "booth/choices.h"
#include "booth/clip_recording.h"
#include "booth/countdown.h"
#include "booth/frame_engine.h"
#include "booth/photo_burst.h"
#include "booth/photo_saving.h"
#include "booth/shown_picture.h"
#include "capture/capture_device.h"

// The cascade's file in the folder of the shipped data.
inline constexpr char CascadeFileName[] = "haarcascade_frontalface_default.xml";
// The frame rate a clip is encoded for; each picture keeps the time it was shown at.
inline constexpr int ClipFramesPerSecond = 30;

class TBoothCore : public QObject {
  Q_OBJECT

 public:
  // Devices is where the cameras come from; it must outlive the core.
  explicit TBoothCore(TDeviceSource& Devices, QObject* Parent = nullptr);
  ~TBoothCore() override;

  // Start-up: reads the cascade of DataFolder (on a thread of its own) while the stamps of
  // DataFolder/stamps and of UserStamps are listed. Returns the messages of the stamps left
  // out; throws when the cascade cannot be read (the camera then runs without faces).
  QStringList Create(const QString& DataFolder, const QString& UserStamps);
  // Where photos go: Pictures folder and the name of the folder in it.
  void SetPhotoFolder(const QString& PicturesFolder, const QString& Name);
  QString PhotoFolder() const;

  // ---- the cameras and formats ----
  TCameraList& Cameras() { return fCameras; }
  const TCameraList& Cameras() const { return fCameras; }
  bool CamerasListed() const { return fListed; }
  // Lists the machine's cameras and starts the first one (or the remembered one) in its first
  // (or remembered) format.
  void ListVideoDevices();
  // The user chose camera Row, or format Row of the chosen camera. Throw when it cannot play.
  void ChooseCamera(int Row);
  void ChooseFormat(int Row);
  const TMediaTypeList& MediaTypes() const { return fFormats; }
  int FormatRow() const { return fFormatRow; }
  // The camera the frames come from (the last one chosen), or none.
  TCaptureDevice* Graph() const { return fGraph; }
  TGraphState GraphState() const;
  // The size of the format last started, 640 x 480 before the first.
  int32_t PictureWidth() const { return fWidth; }
  int32_t PictureHeight() const { return fHeight; }

  // ---- the picture ----
  TBooth& Booth() { return fBooth; }
  const TBooth& Booth() const { return fBooth; }
  const TShownPicture& Shown() const { return fShown; }
  TFrameEngine& Engine() { return fEngine; }
  const TFrameEngine& Engine() const { return fEngine; }
  // The 300 ms tick of the plain booth.
  void Tick() { fEngine.Tick(); }
  // The stamp list's Item, named Name, is chosen: item 0 (and none) is "no stamp", item i
  // stamp i - 1.
  void ChooseStampItem(int Item, const QString& Name);
  int StampItem() const { return fStampItem; }
  void SetZoom(int Percent);

  // ---- options and choices ----
  const TBoothOptions& Options() const { return fOptions; }
  void SetOptions(const TBoothOptions& Options);
  // Restores the choices kept in File (the options, the stamp and the zoom now, the camera and
  // its format at the first listing) and keeps every later choice there.
  void RememberChoicesIn(const QString& File);
  const TChoices& Remembered() const { return fChoices; }

  // ---- the shutter ----
  // The shutter: the countdown first when one is chosen, else the shot at once; with Burst on,
  // four shots a second apart (the countdown's last second before each next one), then their
  // strip. A press while counting down or during a burst changes nothing.
  void Shoot();
  // The shot: the live picture shown, saved off the window's thread. Returns the picture taken,
  // or a null picture when there was nothing to take (Status says why when the camera is in
  // trouble).
  QImage ShootNow();
  // Esc: cancels a running countdown, or a burst between its shots (the photos taken stay);
  // false when neither ran.
  bool CancelCountdown();
  bool BurstRunning() const { return fBurst != nullptr; }
  int CountdownRemaining() const { return fCountdown.Remaining(); }
  bool SavingPhotos() const { return fSaving.Busy(); }
  const QString& LastPhoto() const { return fLastPhoto; }

  // ---- clips ----
  // Starts recording a clip of the pictures shown, stamps and mirror included, in the photo
  // folder; meanwhile every frame is shown, as in the live preview. Without a live picture, or
  // when the clip cannot start, the status bar says why and nothing is recorded.
  void StartRecording();
  // Ends the clip for Why and saves it; nothing when none runs.
  void StopRecording(TClipRecording::TEnd Why = TClipRecording::TEnd::Stopped);
  bool Recording() const { return fClip.Running(); }
  // Milliseconds since the clip began, 0 when none runs.
  qint64 RecordingMilliseconds() const { return fClip.Elapsed(); }
  const QString& LastClip() const { return fLastClip; }

  // Stops the camera and the search, at the window's end.
  void Close();

 signals:
  // The picture shown changed (a new frame, or held under a reason, or back to live).
  void PictureChanged();
  // The chosen camera's format list changed; FormatRow is the one chosen.
  void FormatsChanged();
  // The camera of Row is the chosen one now (the listing, the remembered one, a plug-in).
  void CameraChosen(int Row);
  // The preview's size follows a new format.
  void PictureSizeChanged();
  // A line for the status bar, and a message for a box.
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
  void ListMediaTypes();
  void StartPreview();
  void StopGraph();
  void ReleaseGraph();
  // The camera of the chosen row; throws when the row holds none.
  TCaptureDevice& SelectedDevice() const;
  void ShowPicture(const QImage& Picture);
  void Hold(const QString& Reason);
  void Release();
  void CamerasPlugged();
  void CameraFailed(TCaptureDevice* Device, const QString& Reason);
  void CameraTroubled(TCaptureDevice* Device, const QString& Text);
  void CameraBack(int Row);
  void FormatsFound(TCaptureDevice* Device);
  void Saved(const QString& Name, const QString& Failure);
  // The countdown reached zero: the shot, or the next shot of the burst.
  void CountdownDone();
  // The shot itself, or a burst's first.
  void Fire();
  // The picture a shot takes, or a null picture with Why (for the user) when the camera has none.
  QImage ShotPicture(QString& Why) const;
  void BurstShot();
  // The running burst ends before its fourth shot.
  void StopBurst(TPhotoBurst::TEnd End, const QString& Why = {});
  void BurstPhotoSaved(const std::shared_ptr<TPhotoBurst>& Burst, int Index, const QString& Name);
  // Says why Burst ended without a strip.
  void SayBurstEnd(const TPhotoBurst& Burst);
  void StripSaved(const QString& Name, const QImage& Strip, const QString& Failure);
  void ClipEnded(TClipRecording::TEnd Why, const QString& Text);
  void RememberCamera();
  void Remember(const TChoices& Choices);
  // Runs Handler from the event loop: what it throws becomes a Message.
  void Guarded(const std::function<void()>& Handler);

  TDeviceSource& fDevices;
  TBooth fBooth;
  TCameraList fCameras;
  TMediaTypeList fFormats;
  int fFormatRow = -1;
  TCaptureDevice* fGraph = nullptr;
  bool fListed = false;
  // Set while the first listing restores the remembered camera and format.
  bool fRestoring = false;
  // The camera that was playing when it went: it plays again when it comes back, unless the
  // user chose another meanwhile.
  TCaptureDevice* fResumeWhenBack = nullptr;
  int32_t fWidth = 640;
  int32_t fHeight = 480;
  QString fPicturesFolder;
  QString fPhotoFolderName;
  TShownPicture fShown;
  TFrameEngine fEngine;
  int fStampItem = -1;
  TBoothOptions fOptions;
  TCountdown fCountdown;
  // The burst still taking shots; its saves keep it until the strip is made.
  std::shared_ptr<TPhotoBurst> fBurst;
  TPhotoSaving fSaving;
  QString fLastPhoto;
  TClipRecording fClip;
  QString fLastClip;
  // Whether the status bar has said that clips are silent for want of a microphone.
  bool fSilentSaid = false;
  std::unique_ptr<TChoiceFile> fChoiceFile;
  TChoices fChoices;
};
