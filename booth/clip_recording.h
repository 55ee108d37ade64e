// The booth's video clips: one at a time, started in the photo folder under a hidden name, fed
// each picture shown, and on its end completed and named after the moment it began, never over a
// file. A clip ends when asked, and by itself at its length limit, when the disk has little room
// left and when a write fails. What happened is told as values (TClipRefusal, TClipEnd); the
// words for the user are made where they are shown. Its time (the length limit, the seconds of
// the mark, the look at the disk) comes from the booth's clock.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "booth/booth_clock.h"
#include "capture/capture_fault.h"

class TClipPart;
class TClipWriter;

// The frame rate a clip is encoded for; each picture keeps the time it was shown at.
inline constexpr int ClipFramesPerSecond = 30;

// Why a clip did not start.
struct TClipRefusal {
  enum class TWhy {
    NoLivePicture,     // Trouble: the camera's (no fault: it has shown nothing live yet)
    FolderNotMade,     // Folder could not be made
    FileNotMade,       // the clip's file could not be made in Folder: Reason, the system's words
    WriterNotStarted,  // the encoder's pipeline did not start: Reason, in the capture's words
  };
  TWhy Why = TWhy::NoLivePicture;
  TCaptureFault Trouble;
  QString Folder;
  QString Reason;
  friend bool operator==(const TClipRefusal&, const TClipRefusal&) = default;
};

// How a clip ended.
struct TClipEnd {
  enum class TWhy {
    Stopped,
    LengthLimit,  // MaxSeconds
    DiskFull,
    WriteFailed,  // WriteFailure
    CameraFailed,
    CameraChanged,
    Closed,
  };
  TWhy Why = TWhy::Stopped;
  // The clip's file name in its folder; empty when it could not be named (NameFailure says why).
  QString Name;
  // Whether its end was written; a clip whose end was not is named unfinished and plays as far
  // as it was written.
  bool Complete = true;
  // Why the writing failed, in the capture's words; empty when it did not.
  QString WriteFailure;
  // Why the clip could not be given its name, in the words of the naming.
  QString NameFailure;
  // The length limit the clip ran with, in seconds.
  int MaxSeconds = 0;
  friend bool operator==(const TClipEnd&, const TClipEnd&) = default;
};

class TClipRecording : public QObject {
  Q_OBJECT

 public:
  // Clock counts the clip's time and must outlive this.
  explicit TClipRecording(TBoothClock& Clock, QObject* Parent = nullptr);
  // A clip still running ends as Closed.
  ~TClipRecording() override;

  // Where clips go (made at a clip's start when missing). Clips a killed program left there
  // under their hidden names are given their names now (Recovered).
  void SetFolder(const QString& Folder);

  // Starts a clip beginning with First (the live picture shown; a null picture when there is
  // none, Trouble saying why when the camera is in trouble), of pictures of its size at up to
  // ClipFramesPerSecond, with the microphone's sound when Sound is on and there is one; it ends
  // by itself after MaxSeconds. A picture that stays (a camera stalled, a still picture as the
  // camera) goes on at the clip's rate. Emits Started, or Refused with the reason; nothing when
  // a clip runs already.
  void Start(const QImage& First, const TCaptureFault& Trouble, bool Sound, int MaxSeconds);
  // Ends the clip for Why and emits Ended; nothing when none runs. Returns within a few seconds
  // whatever the camera and the microphone do; a clip whose end could not be written is named
  // as unfinished.
  void Stop(TClipEnd::TWhy Why);
  // A picture shown: it goes into the clip when one runs.
  void Add(const QImage& Picture);

  bool Running() const { return fWriter != nullptr; }
  bool HasSound() const { return fHasSound; }
  // Milliseconds since the clip began, 0 when none runs.
  qint64 Elapsed() const;
  // The path of the newest clip saved, or empty.
  const QString& LastClip() const { return fLastClip; }

 signals:
  // A clip started. SaySilent: sound was asked for and no microphone was found, and this is the
  // first such clip (the user is told once).
  void Started(bool SaySilent);
  void Refused(const TClipRefusal& Why);
  // Whole seconds of the running clip, each time another has passed (and 0 at the start).
  void SecondsChanged(int Seconds);
  void Ended(const TClipEnd& End);
  // Clips a killed program had left hidden were given their names (Names).
  void Recovered(const QStringList& Names);

 private:
  void Refuse(TClipRefusal::TWhy Why, const QString& Reason = {},
              const TCaptureFault& Trouble = {});
  // Looks at the clip's length and at the room on the disk.
  void Check();

  TBoothClock& fClock;
  std::unique_ptr<TBoothAlarm> fCheck;
  std::unique_ptr<TClipPart> fPartFile;
  std::unique_ptr<TClipWriter> fWriter;
  QString fFolder;
  QString fPart;
  QDateTime fBegun;
  qint64 fStartedAt = 0;
  int fMaxSeconds = 0;
  int fSecondsSaid = -1;
  bool fHasSound = false;
  // Whether a clip was told silent for want of a microphone already.
  bool fSilentSaid = false;
  QString fFailure;
  QString fLastClip;
};
