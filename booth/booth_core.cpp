#include "booth/booth_core.h"

#include <QDir>

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "booth/booth_messages.h"
#include "booth/exception_text.h"
#include "capture/capture_messages.h"
#include "imaging/careful_search.h"
#include "imaging/photo_file.h"
#include "pelmora/haar.h"

TBoothCore::TBoothCore(TDeviceSource& Devices, TBoothClock& Clock, QObject* Parent)
    : QObject(Parent),
      fSession(Devices),
      fEngine(fBooth, Clock),
      fShutter(Clock, [this] { return PictureToShoot(); }),
      fClip(Clock) {
  connect(&fSession, &TCameraSession::CameraChosen, this, &TBoothCore::CameraChosen);
  connect(&fSession, &TCameraSession::FormatsChanged, this, &TBoothCore::FormatsChanged);
  connect(&fSession, &TCameraSession::ChoiceMade, this, [this] {
    const TCameraChoice choice = fSession.Choice();
    TChoices choices = fChoices;
    choices.CameraId = choice.Identity;
    choices.CameraName = choice.Name;
    choices.Format = choice.Format;
    Remember(choices);
  });
  connect(&fSession, &TCameraSession::Stopping, this, &TBoothCore::PreviewStopping);
  connect(&fSession, &TCameraSession::Started, this,
          [this](TCaptureDevice* Camera) { PreviewStarted(Camera); });
  connect(&fSession, &TCameraSession::Troubled, this, &TBoothCore::Hold);
  connect(&fSession, &TCameraSession::Recovered, this, &TBoothCore::Release);
  connect(&fSession, &TCameraSession::StreamEnded, this,
          [this](const TCaptureFault& Fault) { Guarded([&] { StreamEnded(Fault); }); });
  connect(&fSession, &TCameraSession::Failed, this,
          [this](const TCaptureFault& Fault) { emit Message(CaptureMessage(Fault)); });
  connect(&fSession, &TCameraSession::Message, this, &TBoothCore::Message);

  connect(&fEngine, &TFrameEngine::Shown, this, &TBoothCore::ShowPicture);
  connect(&fEngine, &TFrameEngine::Failed, this, &TBoothCore::Message);

  connect(&fShutter, &TShutter::CountdownChanged, this, &TBoothCore::CountdownChanged);
  connect(&fShutter, &TShutter::ShotTaken, this, &TBoothCore::ShotTaken);
  connect(&fShutter, &TShutter::PhotoSaved, this, &TBoothCore::PhotoSaved);
  connect(&fShutter, &TShutter::StripTaken, this, &TBoothCore::StripTaken);
  connect(&fShutter, &TShutter::News, this, &TBoothCore::Tell);

  connect(&fClip, &TClipRecording::Started, this, &TBoothCore::ClipStarted);
  connect(&fClip, &TClipRecording::Refused, this, &TBoothCore::ClipRefused);
  connect(&fClip, &TClipRecording::SecondsChanged, this, &TBoothCore::RecordingSeconds);
  connect(&fClip, &TClipRecording::Ended, this,
          [this](const TClipEnd& End) { Guarded([&] { ClipEnded(End); }); });
  connect(&fClip, &TClipRecording::Recovered, this,
          [this](const QStringList& Names) { emit Status(BoothText::ClipsRecovered(Names)); });
}

TBoothCore::~TBoothCore() { Close(); }

void TBoothCore::Guarded(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (...) {
    emit Message(CurrentExceptionText());
  }
}

void TBoothCore::SayCarefulMissing() {
  if (fCarefulMissing.isEmpty()) return;
  emit Message(std::exchange(fCarefulMissing, QString()));
}

namespace {

// The cascades the search needs, read together on a thread of their own.
struct TCascades {
  std::unique_ptr<THaar> Detector;
  // The careful search, or why there is none (its second cascade could not be read).
  std::unique_ptr<TCarefulSearch> Careful;
  std::string CarefulMissing;
};

}  // namespace

QStringList TBoothCore::Create(const QString& DataFolder, const QString& UserStamps) {
  // The cascades are read on a thread of their own while the stamps are listed here; the
  // careful search's second cascade lies beside the first.
  const QDir data(DataFolder);
  std::future<TCascades> cascades = std::async(
      std::launch::async,
      [file = QDir::toNativeSeparators(data.filePath(QLatin1String(CascadeFileName))).toStdString(),
       confirmFile = QDir::toNativeSeparators(data.filePath(QLatin1String(ConfirmCascadeName)))
                         .toStdString()] {
        TCascades read;
        read.Detector = std::make_unique<THaar>(file);
        try {
          read.Careful = std::make_unique<TCarefulSearch>(*read.Detector, confirmFile);
        } catch (const std::exception& failure) {
          read.CarefulMissing = failure.what();
        }
        return read;
      });
  const TBooth::TStampListing listing = fBooth.LoadStamps(DataFolder, UserStamps);
  // The first stamp is on by default; with no stamp the list shows no selection, and without
  // any stamps folder its "no stamp" item.
  fStampItem = !listing.AnyFolder ? 0 : fBooth.Stamps().empty() ? -1 : 1;
  fEngine.SetStamp(fStampItem - 1);
  TCascades read;
  try {
    read = cascades.get();
  } catch (const std::exception& failure) {
    // The detector's own text names the file and what is wrong with it.
    throw std::runtime_error(
        BoothText::CascadeUnreadable(QString::fromUtf8(failure.what())).toStdString());
  }
  fBooth.SetDetector(std::move(read.Detector));
  // Without its second cascade there is no careful search: the usual search runs, and the user
  // is told why when asking for the careful one.
  if (read.Careful)
    fBooth.SetCarefulSearch(std::move(read.Careful));
  else
    fCarefulMissing = BoothText::CascadeUnreadable(QString::fromStdString(read.CarefulMissing));
  if (Options().Live) fBooth.SetSearchThreads(1);
  if (Options().Careful) SayCarefulMissing();
  return listing.Errors;
}

void TBoothCore::SetPhotoFolder(const QString& PicturesFolder, const QString& Name) {
  fPicturesFolder = PicturesFolder;
  fPhotoFolderName = Name;
  fShutter.SetFolder(PhotoFolder());
  // What a save killed halfway left behind, hidden in the photo folder, goes now.
  RemoveLeftoverTemporaries(PhotoFolder());
  fClip.SetFolder(PhotoFolder());
}

QString TBoothCore::PhotoFolder() const {
  return fPicturesFolder + QLatin1Char('/') + fPhotoFolderName;
}

// ---- the cameras --------------------------------------------------------------------------------

void TBoothCore::ListVideoDevices() {
  // The remembered camera and format are chosen at the first listing of a booth that remembers.
  if (fChoiceFile)
    fSession.List({fChoices.CameraId, fChoices.CameraName, fChoices.Format});
  else
    fSession.List();
}

void TBoothCore::PreviewStopping() {
  // A clip is of one camera in one format.
  StopRecording(TClipEnd::TWhy::CameraChanged);
  fEngine.SetSource(nullptr);
  fShown.Release();
  fEngine.SetHeld(false);
  emit PictureChanged(fShown.Picture(), fShown.Trouble());
}

void TBoothCore::PreviewStarted(TCaptureDevice* Camera) {
  emit PictureSizeChanged();
  fEngine.SetSource(Camera);
}

void TBoothCore::StreamEnded(const TCaptureFault& Fault) {
  // What was recorded up to the failure is kept; what the camera showed stays dimmed, with the
  // reason over it.
  StopRecording(TClipEnd::TWhy::CameraFailed);
  Hold(Fault);
}

// ---- the picture --------------------------------------------------------------------------------

void TBoothCore::ShowPicture(const QImage& Picture) {
  fShown.ShowLive(Picture);
  fClip.Add(Picture);
  emit PictureChanged(fShown.Picture(), fShown.Trouble());
  // The picture is live again: a line about the trouble would mislead.
  if (fTroubleSaid) {
    fTroubleSaid = false;
    emit Status(QString());
  }
}

void TBoothCore::Hold(const TCaptureFault& Trouble) {
  fShown.Hold(Trouble);
  fEngine.SetHeld(true);
  emit PictureChanged(fShown.Picture(), fShown.Trouble());
  SayTrouble(CaptureMessage(Trouble));
  // A burst does not wait for a picture that may never come.
  fShutter.CameraStopped(Trouble);
}

void TBoothCore::Release() {
  if (!fShown.Held()) return;
  fShown.Release();
  fEngine.SetHeld(false);
  emit PictureChanged(fShown.Picture(), fShown.Trouble());
}

void TBoothCore::SayTrouble(const QString& Text) {
  fTroubleSaid = true;
  emit Status(Text);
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
  fEngine.SetMirror(Options.Mirror);
  fEngine.SetMinNeighbours(Options.MinNeighbours);
  fEngine.SetCareful(Options.Careful);
  fEngine.SetEffect(Options.Effect);
  if (Options.Careful) SayCarefulMissing();
  // A clip holds every frame, whatever the preview shows otherwise.
  fEngine.SetLive(Options.Live || fClip.Running());
  fShutter.SetCountdown(Options.CountdownSeconds);
  fShutter.SetBurst(Options.Burst);
  fShutter.SetBurstCount(Options.BurstCount);
  fShutter.SetBurstDelay(Options.BurstDelayMilliseconds);
  fShutter.SetStripCaption(Options.StripCaption);
  TChoices choices = fChoices;
  choices.Options = Options;
  Remember(choices);
  emit OptionsChanged(Options);
}

void TBoothCore::RememberChoicesIn(const QString& File) {
  fChoiceFile = std::make_unique<TChoiceFile>(File);
  fChoices = fChoiceFile->Choices();
  if (const QString notice = fChoiceFile->TakeNotice(); !notice.isEmpty()) emit Status(notice);
  SetOptions(fChoices.Options);
  if (!fChoices.Stamp.isEmpty()) emit StampRestored(fChoices.Stamp);
  if (fChoices.Zoom) emit ZoomRestored(*fChoices.Zoom);
}

void TBoothCore::Remember(const TChoices& Choices) {
  fChoices = Choices;
  if (!fChoiceFile) return;
  fChoiceFile->Write(Choices);
  if (const QString notice = fChoiceFile->TakeNotice(); !notice.isEmpty()) emit Status(notice);
}

// ---- the shutter --------------------------------------------------------------------------------

TShotSource TBoothCore::PictureToShoot() const {
  if (fShown.Held()) return {QImage(), fShown.Trouble()};
  // The photo is the picture last shown, not a new frame.
  if (GraphState() != TGraphState::Playing) return {};
  const QImage shown = fShown.Saveable();
  if (shown.width() == 0) return {};
  std::vector<QRect> faces;
  for (const TRect& face : fBooth.ShownFaces())
    faces.emplace_back(face.Left, face.Top, face.Right - face.Left, face.Bottom - face.Top);
  return {shown, {}, std::move(faces)};
}

void TBoothCore::Tell(const TShutterNews& News) {
  using enum TShutterNews::TKind;
  switch (News.Kind) {
    case PhotoSaved:
      emit ShotAnswered(true);
      emit Status(BoothText::PhotoSaved(News.Name));
      break;
    case StripSaved:
      emit Status(BoothText::StripSaved(News.Name));
      break;
    case PhotoNotSaved:
      emit ShotAnswered(false);
      [[fallthrough]];
    case StripNotSaved:
      emit Status(News.Kind == PhotoNotSaved ? BoothText::PhotoNotSaved()
                                             : BoothText::StripNotSaved());
      emit Message(News.Failure);
      return;
    case NotTaken:
      SayTrouble(BoothText::PhotoNotTaken(CaptureMessage(News.Why)));
      return;
    case BurstCancelled:
      emit Status(BoothText::BurstCancelled(News.Taken));
      return;
    case BurstStopped:
      SayTrouble(BoothText::BurstStopped(
          News.Why.IsFault() ? CaptureMessage(News.Why) : BoothText::NoLivePicture(), News.Taken));
      return;
    case BurstPhotoNotSaved:
      emit Status(BoothText::BurstPhotoNotSaved());
      return;
  }
  // A saved photo's line replaces any line about a trouble.
  fTroubleSaid = false;
}

// ---- clips --------------------------------------------------------------------------------------

void TBoothCore::StartRecording() {
  // A clip begins with the picture a shot would take, and is refused for the same reasons.
  const TShotSource first = PictureToShoot();
  fClip.Start(first.Picture, first.Why, Options().Sound, Options().MaxClipSeconds);
}

void TBoothCore::ClipStarted(bool SaySilent) {
  // Every frame from now on, each going into the clip as it is shown.
  fEngine.SetLive(true);
  emit RecordingChanged(true);
  emit Status(SaySilent ? BoothText::ClipSilent() : BoothText::ClipStarted());
}

void TBoothCore::ClipRefused(const TClipRefusal& Refusal) {
  emit RecordingChanged(false);
  // Without a live picture the status bar says so, as for a shot; a folder or a file that
  // cannot be made is a message.
  if (Refusal.Why == TClipRefusal::TWhy::NoLivePicture)
    emit Status(BoothText::ClipNotStarted(Refusal));
  else
    emit Message(BoothText::ClipNotStarted(Refusal));
}

void TBoothCore::ClipEnded(const TClipEnd& End) {
  fEngine.SetLive(Options().Live);
  emit RecordingChanged(false);
  emit Status(BoothText::ClipEnded(End));
  if (!End.Name.isEmpty() && End.Why != TClipEnd::TWhy::Closed) emit ClipSaved(fClip.LastClip());
}

void TBoothCore::Close() {
  StopRecording(TClipEnd::TWhy::Closed);
  // A live search still running uses the detector, which goes below.
  fEngine.SetSource(nullptr);
  fSession.Close();
  fBooth.Clear();
}
