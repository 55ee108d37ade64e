#include "booth/clip_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>

#include "capture/capture_fault.h"
#include "capture/clip_writer.h"
#include "capture/microphone.h"
#include "imaging/clip_file.h"

namespace {

// How often the clip's length and the room on the disk are looked at.
constexpr int CheckMilliseconds = 250;
// How long the end of a clip may take to be written; a clip not complete by then is left as far
// as it was written.
constexpr int FinishMilliseconds = 5000;
// The room a clip keeps free on the disk for its last seconds and the index the muxer writes at
// its end: this many seconds at the rate written so far, and never less than the bytes below.
// The file grows in steps (the first key frame, then a cluster of about a second at a time), so
// the rate is taken over no less than RateSeconds.
constexpr qint64 ReserveSeconds = 2;
constexpr qint64 RateSeconds = 2;
constexpr qint64 MinimumReserve = 64 * 1024;

}  // namespace

TClipRecording::TClipRecording(TBoothClock& Clock, QObject* Parent)
    : QObject(Parent), fClock(Clock), fCheck(Clock.MakeAlarm([this] { Check(); })) {}

TClipRecording::~TClipRecording() { Stop(TClipEnd::TWhy::Closed); }

void TClipRecording::SetFolder(const QString& Folder) {
  fFolder = Folder;
  // A clip a killed program left hidden plays as far as it was written.
  if (const QStringList clips = RecoverLeftoverClips(Folder); !clips.isEmpty())
    emit Recovered(clips);
}

qint64 TClipRecording::Elapsed() const { return Running() ? fClock.Now() - fStartedAt : 0; }

void TClipRecording::Refuse(TClipRefusal::TWhy Why, const QString& Reason,
                            const TCaptureFault& Trouble) {
  emit Refused({Why, Trouble, fFolder, Reason});
}

void TClipRecording::Start(const QImage& First, const TCaptureFault& Trouble, bool Sound,
                           int MaxSeconds) {
  using enum TClipRefusal::TWhy;
  if (fWriter) return;
  if (First.isNull()) return Refuse(NoLivePicture, {}, Trouble);
  if (!QDir().mkpath(fFolder)) return Refuse(FolderNotMade);
  fBegun = QDateTime::currentDateTime();
  fPart = QDir(fFolder).filePath(ClipPartName(fBegun));
  // Made here first, so that a folder where no file can be made is refused with the system's
  // reason, as a photo is.
  try {
    fPartFile = std::make_unique<TClipPart>(fPart);
  } catch (const std::exception& failure) {
    return Refuse(FileNotMade, QString::fromUtf8(failure.what()));
  }
  // With sound off, the microphone is never opened.
  GstElement* microphone = Sound ? MakeMicrophone() : nullptr;
  try {
    try {
      fWriter = std::make_unique<TClipWriter>(
          TClipSettings{fPart, First.size(), ClipFramesPerSecond, microphone, First});
    } catch (const TCaptureError&) {
      // A microphone that will not open leaves the clip silent rather than unrecorded.
      if (!microphone) throw;
      fWriter = std::make_unique<TClipWriter>(
          TClipSettings{fPart, First.size(), ClipFramesPerSecond, nullptr, First});
    }
  } catch (const std::exception& failure) {
    fPartFile.reset();
    QFile::remove(fPart);
    return Refuse(WriterNotStarted, QString::fromUtf8(failure.what()));
  }
  fHasSound = fWriter->HasSound();
  fFailure.clear();
  fMaxSeconds = MaxSeconds;
  connect(
      fWriter.get(), &TClipWriter::Failed, this,
      [this](const QString& Reason) {
        fFailure = Reason;
        Stop(TClipEnd::TWhy::WriteFailed);
      },
      Qt::QueuedConnection);
  fStartedAt = fClock.Now();
  fSecondsSaid = 0;
  fCheck->Start(CheckMilliseconds, true);
  // Sound was asked for and no microphone was found: said at the first such clip only.
  const bool saySilent = Sound && !fHasSound && !fSilentSaid;
  fSilentSaid = fSilentSaid || saySilent;
  emit Started(saySilent);
  emit SecondsChanged(0);
}

void TClipRecording::Add(const QImage& Picture) {
  if (fWriter) fWriter->Push(Picture);
}

void TClipRecording::Check() {
  if (!fWriter) return;
  const qint64 elapsed = Elapsed();
  if (elapsed >= qint64(fMaxSeconds) * 1000) {
    Stop(TClipEnd::TWhy::LengthLimit);
    return;
  }
  const qint64 written = QFileInfo(fPart).size();
  const qint64 rate = written * 1000 / std::max<qint64>(elapsed, RateSeconds * 1000);
  const qint64 room = RoomToGrow(fPart);
  if (room >= 0 && room < std::max(MinimumReserve, ReserveSeconds * rate)) {
    Stop(TClipEnd::TWhy::DiskFull);
    return;
  }
  if (const int seconds = static_cast<int>(elapsed / 1000); seconds != fSecondsSaid) {
    fSecondsSaid = seconds;
    emit SecondsChanged(seconds);
  }
}

void TClipRecording::Stop(TClipEnd::TWhy Why) {
  if (!fWriter) return;
  fCheck->Stop();
  // Everything already handed over is written, then the muxer completes the file.
  const bool complete = fWriter->Finish(FinishMilliseconds);
  if (fFailure.isEmpty()) fFailure = fWriter->Failure();
  fWriter.reset();
  // A write that failed is why the clip ended, unless the window closes anyway.
  if (!fFailure.isEmpty() && Why != TClipEnd::TWhy::Closed) Why = TClipEnd::TWhy::WriteFailed;
  TClipEnd end{Why, {}, complete, fFailure, {}, fMaxSeconds};
  try {
    // A clip whose end was not written keeps a name that says so.
    end.Name = NameClip(fPart, fFolder, fBegun, complete);
    fLastClip = QDir(fFolder).filePath(end.Name);
  } catch (const std::exception& failure) {
    end.NameFailure = QString::fromUtf8(failure.what());
  }
  fPartFile.reset();
  emit Ended(end);
}
