// A video clip being recorded from the pictures the booth shows: started in the photo folder
// under a hidden name, fed each picture shown, and on its end completed and named after the
// moment it began, never over a file. It ends by itself at its length limit, when the disk has
// little room left and when a write fails; Ended says why, in words for the status bar.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <memory>

class TClipPart;
class TClipWriter;

class TClipRecording : public QObject {
  Q_OBJECT

 public:
  // Why a clip ended.
  enum class TEnd {
    Stopped,
    LengthLimit,
    DiskFull,
    WriteFailed,
    CameraFailed,
    CameraChanged,
    Closed
  };

  explicit TClipRecording(QObject* Parent = nullptr);
  ~TClipRecording() override;

  // Starts a clip in Folder (made when missing) of pictures of First's size at up to
  // FramesPerSecond, beginning with First (the picture shown), with the microphone's sound when
  // Sound is on and there is one; it ends by itself after MaxSeconds. A picture that stays (a
  // camera stalled, a still picture as the camera) goes on at FramesPerSecond. Throws
  // std::runtime_error with the reason when it cannot start.
  void Start(const QString& Folder, const QImage& First, int FramesPerSecond, bool Sound,
             int MaxSeconds);
  // Ends the clip for Why; nothing when none runs. Returns within a few seconds whatever the
  // camera and the microphone do; a clip whose end could not be written is named as unfinished.
  void Stop(TEnd Why);
  // A picture shown: it goes into the clip when one runs.
  void Add(const QImage& Picture);

  bool Running() const { return fWriter != nullptr; }
  bool HasSound() const { return fHasSound; }
  // Milliseconds since the clip began.
  qint64 Elapsed() const { return Running() ? fClock.elapsed() : 0; }
  // The file name of the last clip completed, or empty.
  const QString& LastClip() const { return fLastClip; }

 signals:
  // Whole seconds of the running clip, each time another has passed (and 0 at the start).
  void SecondsChanged(int Seconds);
  // The clip has ended for Why; Text says so (and names the file), for the status bar.
  void Ended(TEnd Why, const QString& Text);

 private:
  void Check();

  std::unique_ptr<TClipPart> fPartFile;
  std::unique_ptr<TClipWriter> fWriter;
  QString fFolder;
  QString fPart;
  QDateTime fBegun;
  QElapsedTimer fClock;
  int fMaxSeconds = 0;
  int fSecondsSaid = -1;
  bool fHasSound = false;
  QString fFailure;
  QString fLastClip;
  QTimer fCheck;
};
