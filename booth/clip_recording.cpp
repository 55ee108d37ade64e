#include "booth/clip_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include "booth/booth_messages.h"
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

TClipRecording::TClipRecording(QObject* Parent) : QObject(Parent) {
  fCheck.setInterval(CheckMilliseconds);
  connect(&fCheck, &QTimer::timeout, this, &TClipRecording::Check);
}

TClipRecording::~TClipRecording() { Stop(TEnd::Closed); }

void TClipRecording::Start(const QString& Folder, const QImage& First, int FramesPerSecond,
                           bool Sound, int MaxSeconds) {
  if (fWriter) return;
  if (!QDir().mkpath(Folder))
    throw std::runtime_error(BoothText::PhotoFolderCannotMake(Folder, {}).toStdString());
  fFolder = Folder;
  fBegun = QDateTime::currentDateTime();
  fPart = QDir(Folder).filePath(ClipPartName(fBegun));
  // Made here first, so that a folder where no file can be made is refused with the system's
  // reason, as a photo is.
  try {
    fPartFile = std::make_unique<TClipPart>(fPart);
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        BoothText::ClipNotStarted(QString::fromUtf8(failure.what())).toStdString());
  }
  // With sound off, the microphone is never opened.
  GstElement* microphone = Sound ? MakeMicrophone() : nullptr;
  try {
    try {
      fWriter = std::make_unique<TClipWriter>(
          TClipSettings{fPart, First.size(), FramesPerSecond, microphone, First});
    } catch (const TCaptureError&) {
      // A microphone that will not open leaves the clip silent rather than unrecorded.
      if (!microphone) throw;
      fWriter = std::make_unique<TClipWriter>(
          TClipSettings{fPart, First.size(), FramesPerSecond, nullptr, First});
    }
  } catch (const std::exception& failure) {
    fPartFile.reset();
    QFile::remove(fPart);
    throw std::runtime_error(
        BoothText::ClipNotStarted(QString::fromUtf8(failure.what())).toStdString());
  }
  fHasSound = fWriter->HasSound();
  fFailure.clear();
  fMaxSeconds = MaxSeconds;
  connect(
      fWriter.get(), &TClipWriter::Failed, this,
      [this](const QString& Reason) {
        fFailure = Reason;
        Stop(TEnd::WriteFailed);
      },
      Qt::QueuedConnection);
  fClock.start();
  fSecondsSaid = 0;
  emit SecondsChanged(0);
  fCheck.start();
}

void TClipRecording::Add(const QImage& Picture) {
  if (fWriter) fWriter->Push(Picture);
}

void TClipRecording::Check() {
  if (!fWriter) return;
  const qint64 elapsed = fClock.elapsed();
  if (elapsed >= qint64(fMaxSeconds) * 1000) {
    Stop(TEnd::LengthLimit);
    return;
  }
  const qint64 written = QFileInfo(fPart).size();
  const qint64 rate = written * 1000 / std::max<qint64>(elapsed, RateSeconds * 1000);
  const qint64 room = RoomToGrow(fPart);
  if (room >= 0 && room < std::max(MinimumReserve, ReserveSeconds * rate)) {
    Stop(TEnd::DiskFull);
    return;
  }
  if (const int seconds = static_cast<int>(elapsed / 1000); seconds != fSecondsSaid) {
    fSecondsSaid = seconds;
    emit SecondsChanged(seconds);
  }
}

void TClipRecording::Stop(TEnd Why) {
  if (!fWriter) return;
  fCheck.stop();
  // Everything already handed over is written, then the muxer completes the file.
  const bool complete = fWriter->Finish(FinishMilliseconds);
  if (fFailure.isEmpty()) fFailure = fWriter->Failure();
  fWriter.reset();
  if (!fFailure.isEmpty() && Why != TEnd::WriteFailed && Why != TEnd::Closed)
    Why = TEnd::WriteFailed;
  QString text;
  // A clip that cannot be named is not the last clip: the one before it must not be reported.
  fLastClip.clear();
  try {
    // A clip whose end was not written keeps a name that says so.
    fLastClip = NameClip(fPart, fFolder, fBegun, complete);
    text = BoothText::ClipEnded(Why, fLastClip, fFailure, fMaxSeconds);
    if (!complete && fFailure.isEmpty()) text = BoothText::ClipNotCompleted(fLastClip);
  } catch (const std::exception& failure) {
    text = QString::fromUtf8(failure.what());
  }
  fPartFile.reset();
  emit Ended(Why, text);
}
