#include "booth/booth_core.h"

#include <QDir>

#include <exception>
#include <future>
#include <stdexcept>

#include "booth/booth_messages.h"
#include "imaging/photo_file.h"
#include "pelmora/haar.h"

TBoothCore::TBoothCore(TDeviceSource& Devices, QObject* Parent)
    : QObject(Parent),
      fDevices(Devices),
      fEngine(fBooth),
      fSaving([this](const QString& Name, const QString& Failure) {
        Guarded([&] { Saved(Name, Failure); });
      }) {
  connect(&fDevices, &TDeviceSource::Plugged, this,
          [this] { Guarded([this] { CamerasPlugged(); }); });
  // The cameras' reports come from the event loop: each is one funnel with its guard.
  connect(&fCameras, &TCameraList::CameraFailed, this,
          [this](TCaptureDevice* Device, const QString& Reason) {
            Guarded([&] { CameraFailed(Device, Reason); });
          });
  connect(&fCameras, &TCameraList::CameraTroubled, this,
          [this](TCaptureDevice* Device, const QString& Text) {
            Guarded([&] { CameraTroubled(Device, Text); });
          });
  connect(&fCameras, &TCameraList::CameraBack, this,
          [this](int Row) { Guarded([&] { CameraBack(Row); }); });
  connect(&fCameras, &TCameraList::FormatsFound, this,
          [this](TCaptureDevice* Device) { Guarded([&] { FormatsFound(Device); }); });
  connect(&fEngine, &TFrameEngine::Shown, this, &TBoothCore::ShowPicture);
  connect(&fEngine, &TFrameEngine::Failed, this, &TBoothCore::Message);
  connect(&fCountdown, &TCountdown::Changed, this, &TBoothCore::CountdownChanged);
  connect(&fCountdown, &TCountdown::Finished, this,
          [this] { Guarded([this] { CountdownDone(); }); });
  connect(&fClip, &TClipRecording::SecondsChanged, this, &TBoothCore::RecordingSeconds);
  connect(&fClip, &TClipRecording::Ended, this,
          [this](TClipRecording::TEnd Why, const QString& Text) {
            Guarded([&] { ClipEnded(Why, Text); });
          });
}

TBoothCore::~TBoothCore() { Close(); }

void TBoothCore::Guarded(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (const std::exception& failure) {
    emit Message(QString::fromUtf8(failure.what()));
  } catch (...) {
    emit Message(BoothText::UnknownFailure());
  }
}

QStringList TBoothCore::Create(const QString& DataFolder, const QString& UserStamps) {
  // The cascade is read on a thread of its own while the stamps are listed here.
  const QString cascadeFile = QDir(DataFolder).filePath(QLatin1String(CascadeFileName));
  std::future<std::unique_ptr<THaar>> detector =
      std::async(std::launch::async, [file = QDir::toNativeSeparators(cascadeFile).toStdString()] {
        return std::make_unique<THaar>(file);
      });
  const TBooth::TStampListing listing = fBooth.LoadStamps(DataFolder, UserStamps);
  // The first stamp is on by default; with no stamp the list shows no selection, and without
  // any stamps folder its "no stamp" item.
  fStampItem = !listing.AnyFolder ? 0 : fBooth.Stamps().empty() ? -1 : 1;
  fEngine.SetStamp(fStampItem - 1);
  try {
    fBooth.SetDetector(detector.get());
  } catch (const std::exception& failure) {
    // The detector's own text names the file and what is wrong with it.
    throw std::runtime_error(
        BoothText::CascadeUnreadable(QString::fromUtf8(failure.what())).toStdString());
  }
  if (fOptions.Live) fBooth.SetSearchThreads(1);
  return listing.Errors;
}

void TBoothCore::SetPhotoFolder(const QString& PicturesFolder, const QString& Name) {
  fPicturesFolder = PicturesFolder;
  fPhotoFolderName = Name;
  // What a save killed halfway left behind, hidden in the photo folder, goes now.
  RemoveLeftoverTemporaries(PhotoFolder());
}

QString TBoothCore::PhotoFolder() const {
  return fPicturesFolder + QLatin1Char('/') + fPhotoFolderName;
}

TGraphState TBoothCore::GraphState() const {
  return fGraph ? fGraph->State() : TGraphState::Uninitialized;
}

void TBoothCore::StopGraph() {
  const TGraphState state = GraphState();
  if (state != TGraphState::Uninitialized && state != TGraphState::Stopped) fGraph->Stop();
}

void TBoothCore::ReleaseGraph() {
  if (GraphState() != TGraphState::Uninitialized) fGraph->Release();
}

// ---- the cameras and formats --------------------------------------------------------------------

void TBoothCore::ListVideoDevices() {
  const bool restoring = fChoiceFile != nullptr;
  fRestoring = restoring;
  StopRecording(TClipRecording::TEnd::CameraChanged);
  // The graph belongs to a device of the old list, which goes now.
  ReleaseGraph();
  fGraph = nullptr;
  fResumeWhenBack = nullptr;
  fEngine.SetSource(nullptr);
  fListed = true;
  fCameras.Reset(fDevices.Enumerate());
  try {
    if (fCameras.rowCount() > 0) {
      const int remembered =
          restoring ? fCameras.RowFor(fChoices.CameraId, fChoices.CameraName) : -1;
      fCameras.SetChosen(std::max(0, remembered));
      emit CameraChosen(fCameras.Chosen());
      ListMediaTypes();
      StartPreview();
    } else {
      fCameras.SetChosen(-1);
      emit CameraChosen(-1);
      fFormats.clear();
      fFormatRow = -1;
      emit FormatsChanged();
    }
  } catch (...) {
    fRestoring = false;
    throw;
  }
  fRestoring = false;
}

void TBoothCore::ChooseCamera(int Row) {
  fCameras.SetChosen(Row);
  fResumeWhenBack = nullptr;
  ListMediaTypes();
  StartPreview();
  RememberCamera();
}

void TBoothCore::ChooseFormat(int Row) {
  fFormatRow = Row;
  fResumeWhenBack = nullptr;
  StartPreview();
  RememberCamera();
}

TCaptureDevice& TBoothCore::SelectedDevice() const {
  TCaptureDevice* device = fCameras.Device(fCameras.Chosen());
  if (!device) throw std::runtime_error(BoothText::CameraNotListed().toStdString());
  return *device;
}

void TBoothCore::ListMediaTypes() {
  if (fCameras.Chosen() < 0) {
    fFormats.clear();
    fFormatRow = -1;
    emit FormatsChanged();
    return;
  }
  ReleaseGraph();

  // The graph is built only to reach the camera's formats; it never plays here. A camera that
  // cannot be opened throws before anything below changes, so the formats stay as they were.
  fGraph = &SelectedDevice();
  fGraph->Build();
  // A camera still finding its formats leaves the format list empty, so nothing plays yet; it
  // is listed when they are found (FormatsFound).
  if (!fGraph->FormatsReady()) {
    fGraph->Release();
    fFormats.clear();
    fFormatRow = -1;
    emit FormatsChanged();
    return;
  }
  TMediaTypeList types = fGraph->MediaTypes();
  fGraph->Release();
  fFormats = std::move(types);

  fFormatRow = fFormats.empty() ? -1 : 0;
  // The remembered format belongs to the camera it was chosen for.
  if (fRestoring &&
      (fGraph->Identity() == fChoices.CameraId || fGraph->FriendlyName() == fChoices.CameraName)) {
    for (size_t row = 0; row < fFormats.size(); ++row)
      if (fFormats[row].Description == fChoices.Format) fFormatRow = static_cast<int>(row);
  }
  emit FormatsChanged();
}

void TBoothCore::StartPreview() {
  // Each preview begins from nothing: the old graph is stopped and released first. A clip is of
  // one camera in one format.
  StopRecording(TClipRecording::TEnd::CameraChanged);
  StopGraph();
  ReleaseGraph();
  fEngine.SetSource(nullptr);
  fShown.Release();
  fEngine.SetHeld(false);
  emit PictureChanged();
  if (fCameras.Chosen() < 0 || fFormatRow < 0 || fFormatRow >= static_cast<int>(fFormats.size()))
    return;

  try {
    fGraph = &SelectedDevice();
    fGraph->Build();
    const TMediaType type = fFormats.at(static_cast<size_t>(fFormatRow));
    fGraph->SetFormat(type);
    fWidth = type.Width;
    fHeight = type.Height;
    emit PictureSizeChanged();
    fEngine.SetSource(fGraph);
    fGraph->Play();
  } catch (const std::exception& failure) {
    // Nothing plays: the line over the preview says why, as the message does.
    Hold(QString::fromUtf8(failure.what()));
    throw;
  }
}

void TBoothCore::CamerasPlugged() {
  // Before the first listing the new cameras are part of it.
  if (!fListed) return;
  const bool wasEmpty = fCameras.rowCount() == 0;
  fCameras.Append(fDevices.TakePlugged());
  // The first camera of an empty list starts as the first listing starts one.
  if (wasEmpty && fCameras.rowCount() > 0) {
    fCameras.SetChosen(0);
    emit CameraChosen(0);
    ListMediaTypes();
    StartPreview();
  }
}

void TBoothCore::CameraFailed(TCaptureDevice* Device, const QString& Reason) {
  // The chosen camera's stream has ended: what it showed stays dimmed, with the reason over it,
  // and it plays again by itself if it comes back.
  if (Device == fGraph && GraphState() != TGraphState::Playing) {
    // What was recorded up to the failure is kept.
    StopRecording(TClipRecording::TEnd::CameraFailed);
    Hold(Reason);
    fResumeWhenBack = Device;
  }
  emit Message(Reason);
}

void TBoothCore::CameraTroubled(TCaptureDevice* Device, const QString& Text) {
  if (Device != fGraph || GraphState() != TGraphState::Playing) return;
  if (Text.isEmpty())
    Release();
  else
    Hold(Text);
}

void TBoothCore::CameraBack(int Row) {
  TCaptureDevice* device = fCameras.Device(Row);
  if (!device || device != fResumeWhenBack || device != fGraph) return;
  fResumeWhenBack = nullptr;
  const QString format = fFormatRow >= 0 && fFormatRow < static_cast<int>(fFormats.size())
                             ? fFormats[static_cast<size_t>(fFormatRow)].Description
                             : QString();
  fCameras.SetChosen(Row);
  emit CameraChosen(Row);
  ListMediaTypes();
  // In the format it played in, when it still offers it.
  for (size_t row = 0; row < fFormats.size(); ++row)
    if (fFormats[row].Description == format) fFormatRow = static_cast<int>(row);
  emit FormatsChanged();
  StartPreview();
}

void TBoothCore::FormatsFound(TCaptureDevice* Device) {
  // Formats of a camera the user has left since, or that are listed already, change nothing.
  if (fCameras.Chosen() < 0 || !fFormats.empty() || &SelectedDevice() != Device) return;
  ListMediaTypes();
  StartPreview();
}

// ---- the picture --------------------------------------------------------------------------------

void TBoothCore::ShowPicture(const QImage& Picture) {
  fShown.ShowLive(Picture);
  fClip.Add(Picture);
  emit PictureChanged();
}

void TBoothCore::Hold(const QString& Reason) {
  fShown.Hold(Reason);
  fEngine.SetHeld(true);
  emit PictureChanged();
  emit Status(Reason);
  // A burst does not wait for a picture that may never come.
  if (fBurst) StopBurst(TPhotoBurst::TEnd::CameraStopped, Reason);
}

void TBoothCore::Release() {
  if (!fShown.Held()) return;
  fShown.Release();
  fEngine.SetHeld(false);
  emit PictureChanged();
}

void TBoothCore::ChooseStampItem(int Item, const QString& Name) {
  fStampItem = Item;
  fEngine.SetStamp(Item - 1);
  if (Item < 0) return;
  TChoices choices = fChoices;
  choices.Stamp = Name;
  Remember(choices);
}

void TBoothCore::SetZoom(int Percent) {
  TChoices choices = fChoices;
  choices.Zoom = Percent;
  Remember(choices);
}

// ---- options and choices ------------------------------------------------------------------------

void TBoothCore::SetOptions(const TBoothOptions& Options) {
  fOptions = Options;
  fEngine.SetMirror(Options.Mirror);
  fEngine.SetMinNeighbours(Options.MinNeighbours);
  // A clip holds every frame, whatever the preview shows otherwise.
  fEngine.SetLive(Options.Live || fClip.Running());
  // The countdown between a burst's shots is the burst's, not the option's.
  if (Options.CountdownSeconds == 0 && !fBurst) fCountdown.Cancel();
  emit OptionsChanged(Options);
  TChoices choices = fChoices;
  choices.Options = Options;
  Remember(choices);
}

void TBoothCore::RememberChoicesIn(const QString& File) {
  fChoiceFile = std::make_unique<TChoiceFile>(File);
  fChoices = fChoiceFile->Choices();
  if (const QString notice = fChoiceFile->TakeNotice(); !notice.isEmpty()) emit Status(notice);
  SetOptions(fChoices.Options);
  if (!fChoices.Stamp.isEmpty()) emit StampRestored(fChoices.Stamp);
  if (fChoices.Zoom) emit ZoomRestored(*fChoices.Zoom);
}

void TBoothCore::RememberCamera() {
  if (fCameras.Chosen() < 0) return;
  TChoices choices = fChoices;
  const TCaptureDevice& device = SelectedDevice();
  choices.CameraId = device.Identity();
  choices.CameraName = device.FriendlyName();
  if (fFormatRow >= 0 && fFormatRow < static_cast<int>(fFormats.size()))
    choices.Format = fFormats[static_cast<size_t>(fFormatRow)].Description;
  Remember(choices);
}

void TBoothCore::Remember(const TChoices& Choices) {
  fChoices = Choices;
  if (!fChoiceFile) return;
  fChoiceFile->Write(Choices);
  if (const QString notice = fChoiceFile->TakeNotice(); !notice.isEmpty()) emit Status(notice);
}

// ---- the shutter --------------------------------------------------------------------------------

void TBoothCore::Shoot() {
  if (fBurst) return;
  // Without a picture the shutter does nothing, and so there is nothing to count down to.
  if (fOptions.CountdownSeconds > 0 && GraphState() == TGraphState::Playing &&
      !fShown.Saveable().isNull()) {
    // A press while counting changes nothing.
    if (!fCountdown.Running()) fCountdown.Start(fOptions.CountdownSeconds);
    return;
  }
  Fire();
}

void TBoothCore::CountdownDone() {
  if (fBurst)
    BurstShot();
  else
    Fire();
}

void TBoothCore::Fire() {
  if (!fOptions.Burst) {
    ShootNow();
    return;
  }
  fBurst = std::make_shared<TPhotoBurst>();
  BurstShot();
}

QImage TBoothCore::ShotPicture(QString& Why) const {
  if (fShown.Held()) {
    Why = fShown.Reason();
    return {};
  }
  // The photo is the picture last shown, not a new frame.
  const QImage shown = GraphState() == TGraphState::Playing ? fShown.Saveable() : QImage();
  if (shown.width() == 0) return {};
  return shown;
}

QImage TBoothCore::ShootNow() {
  // A camera that stopped or sends nothing good has no picture to save: the status bar says why.
  QString why;
  const QImage shown = ShotPicture(why);
  if (shown.isNull()) {
    if (!why.isEmpty()) emit Status(BoothText::PhotoNotTaken(why));
    return {};
  }
  emit ShotTaken(shown);
  // Saved off the window's thread, after any shot still being saved; the status bar names the
  // file once it is saved. A photo never replaces a file that is there (one copied in, or one
  // taken before the clock was set back). On a first run the folder, and the Pictures folder
  // above it, are made.
  fSaving.Take(shown, PhotoFolder(), QDateTime::currentDateTime());
  return shown;
}

void TBoothCore::BurstShot() {
  const std::shared_ptr<TPhotoBurst> burst = fBurst;
  QString why;
  const QImage shown = ShotPicture(why);
  if (shown.isNull()) {
    // Before the first shot this is a shutter without a picture, as for a single shot.
    if (burst->TakenCount() == 0) {
      fBurst.reset();
      if (!why.isEmpty()) emit Status(BoothText::PhotoNotTaken(why));
      return;
    }
    StopBurst(TPhotoBurst::TEnd::CameraStopped, why.isEmpty() ? BoothText::NoLivePicture() : why);
    return;
  }
  const int index = burst->TakenCount();
  burst->Taken(shown);
  emit ShotTaken(shown);
  // Each saved as a single shot is, and counted for the strip.
  fSaving.Take(shown, PhotoFolder(), QDateTime::currentDateTime(),
               [this, burst, index](const QString& Name, const QString& Failure) {
                 Guarded([&] {
                   Saved(Name, Failure);
                   BurstPhotoSaved(burst, index, Name);
                 });
               });
  if (burst->TakenCount() < BurstShots) {
    fCountdown.Start(BurstIntervalSeconds);
    return;
  }
  burst->Finish(TPhotoBurst::TEnd::Complete);
  fBurst.reset();
}

void TBoothCore::StopBurst(TPhotoBurst::TEnd End, const QString& Why) {
  const std::shared_ptr<TPhotoBurst> burst = std::move(fBurst);
  if (!burst) return;
  fCountdown.Cancel();
  burst->Finish(End, Why);
  // Said after the answers of its photos' saves, which name the photos in the status bar.
  if (burst->AllAnswered()) SayBurstEnd(*burst);
}

void TBoothCore::BurstPhotoSaved(const std::shared_ptr<TPhotoBurst>& Burst, int Index,
                                 const QString& Name) {
  Burst->Saved(Index, Name);
  if (Burst->End() == TPhotoBurst::TEnd::Running || !Burst->AllAnswered()) return;
  if (!Burst->StripReady()) {
    SayBurstEnd(*Burst);
    return;
  }
  fSaving.TakeStrip(Burst->Pictures(), PhotoFolder(), Burst->FirstPhoto(),
                    [this](const QString& StripName, const QImage& Strip, const QString& Failure) {
                      Guarded([&] { StripSaved(StripName, Strip, Failure); });
                    });
}

void TBoothCore::SayBurstEnd(const TPhotoBurst& Burst) {
  if (Burst.AnySaveFailed()) {
    emit Status(BoothText::BurstPhotoNotSaved());
    return;
  }
  if (Burst.End() == TPhotoBurst::TEnd::Cancelled)
    emit Status(BoothText::BurstCancelled(Burst.TakenCount()));
  else if (Burst.End() == TPhotoBurst::TEnd::CameraStopped)
    emit Status(BoothText::BurstStopped(Burst.Why(), Burst.TakenCount()));
}

void TBoothCore::StripSaved(const QString& Name, const QImage& Strip, const QString& Failure) {
  if (!Failure.isEmpty()) {
    emit Status(BoothText::StripNotSaved());
    emit Message(Failure);
    return;
  }
  fLastPhoto = QDir(PhotoFolder()).filePath(Name);
  emit Status(BoothText::StripSaved(Name));
  emit StripTaken(Strip);
  emit PhotoSaved(fLastPhoto);
}

bool TBoothCore::CancelCountdown() {
  if (fBurst) {
    StopBurst(TPhotoBurst::TEnd::Cancelled);
    return true;
  }
  if (!fCountdown.Running()) return false;
  fCountdown.Cancel();
  return true;
}

void TBoothCore::Saved(const QString& Name, const QString& Failure) {
  emit ShotAnswered(Failure.isEmpty());
  // After a failed save the status bar says so, instead of naming the photo saved before.
  if (!Failure.isEmpty()) {
    emit Status(BoothText::PhotoNotSaved());
    emit Message(Failure);
    return;
  }
  fLastPhoto = QDir(PhotoFolder()).filePath(Name);
  emit Status(BoothText::PhotoSaved(Name));
  emit PhotoSaved(fLastPhoto);
}

// ---- clips
// ---------------------------------------------------------------------------------------

void TBoothCore::StartRecording() {
  if (fClip.Running()) return;
  const QImage shown = fShown.Saveable();
  if (GraphState() != TGraphState::Playing || shown.isNull()) {
    emit Status(
        BoothText::ClipNotStarted(fShown.Held() ? fShown.Reason() : BoothText::NoLivePicture()));
    emit RecordingChanged(false);
    return;
  }
  try {
    fClip.Start(PhotoFolder(), shown.size(), ClipFramesPerSecond, fOptions.Sound,
                fOptions.MaxClipSeconds);
  } catch (...) {
    emit RecordingChanged(false);
    throw;
  }
  // Sound was asked for and no microphone was found.
  const bool silent = fOptions.Sound && !fClip.HasSound();
  // Every frame from now on, each going into the clip as it is shown.
  fEngine.SetLive(true);
  emit RecordingChanged(true);
  if (silent && !fSilentSaid) {
    fSilentSaid = true;
    emit Status(BoothText::ClipSilent());
  } else {
    emit Status(BoothText::ClipStarted());
  }
}

void TBoothCore::StopRecording(TClipRecording::TEnd Why) { fClip.Stop(Why); }

void TBoothCore::ClipEnded(TClipRecording::TEnd Why, const QString& Text) {
  fEngine.SetLive(fOptions.Live);
  emit RecordingChanged(false);
  emit Status(Text);
  if (fClip.LastClip().isEmpty()) return;
  fLastClip = QDir(PhotoFolder()).filePath(fClip.LastClip());
  if (Why != TClipRecording::TEnd::Closed) emit ClipSaved(fLastClip);
}

void TBoothCore::Close() {
  StopRecording(TClipRecording::TEnd::Closed);
  // A live search still running uses the detector, which goes below.
  fEngine.SetSource(nullptr);
  StopGraph();
  ReleaseGraph();
  fGraph = nullptr;
  fBooth.Clear();
}
