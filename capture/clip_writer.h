// A video clip written as it is recorded: pictures pushed from the window's thread, and sound from
// a microphone when one is given, encoded to WebM (VP8 and Opus) into one file:
//   appsrc ! videoconvert ! vp8enc ! queue ! webmmux ! filesink
//   microphone ! clocksync ! queue (leaky) ! audioconvert ! audioresample ! opusenc ! queue !
//   webmmux
// Each picture is stamped with the clip's running time when it arrives, so a clip of a slow
// camera holds fewer pictures, not a false rate. When no picture arrives for a quarter of a second
// (a camera stalled, or a still picture as the camera), the picture held is
// repeated at the clip's rate from a thread of the writer's own: the muxer always has pictures to
// set the sound against, so the sound never waits for them. The sound source is paced by the clock
// (a source that is not live cannot run ahead of the pictures), and its queue drops its oldest
// sound rather than stop the microphone's thread. Pushing never waits: a picture that finds the
// encoder still busy with the ones before is dropped. Bus messages reach the owner on the
// window's thread.
#pragma once

#include <gst/gst.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "capture/bus_watch.h"
#include "capture/gst_support.h"

struct TClipSettings {
  QString Path;              // the file written
  QSize PictureSize;         // every picture pushed is of this size
  int FramesPerSecond = 30;  // the clip's rate: a stalled picture is repeated at it
  GstElement* Sound =
      nullptr;   // the microphone's source (its floating reference is taken), or none
  QImage First;  // the picture the clip begins with until another is pushed; black when none
};

class TClipWriter : public QObject {
  Q_OBJECT

 public:
  // Builds the pipeline and starts it; throws TCaptureError when an element is missing or the
  // pipeline does not start (the file cannot be made, the microphone cannot be opened).
  explicit TClipWriter(TClipSettings Settings, QObject* Parent = nullptr);
  // Stops at once: a clip not finished is left as far as it was written.
  ~TClipWriter() override;
  TClipWriter(const TClipWriter&) = delete;
  TClipWriter& operator=(const TClipWriter&) = delete;

  // Hands Picture (any format; converted to 24-bit BGR when it is not) to the encoder, stamped
  // with the clip's time of now; it is held, and repeated while no other comes. Returns false
  // when it was dropped: of another size, after the end, or while the encoder is behind.
  bool Push(const QImage& Picture);
  // Ends the clip: the picture ends at once, the sound at its next buffer, and the muxer writes
  // what makes the file complete. Waits up to Milliseconds for that and never longer (nothing
  // here waits on a streaming thread); true when the file was completed, false when the time ran
  // out or the pipeline failed before. The pipeline is then stopped, and the file holds what was
  // written.
  bool Finish(int Milliseconds);

  bool HasSound() const { return fHasSound; }
  // The pictures taken into the clip (repeated ones too), and those dropped.
  qint64 PicturesTaken() const { return fTaken; }
  qint64 PicturesDropped() const { return fDropped; }
  // Why the pipeline failed, or empty.
  const QString& Failure() const { return fFailure; }

 signals:
  // The pipeline failed (a write that did not go through, the microphone gone); nothing more is
  // written. Reason is in words for the user.
  void Failed(const QString& Reason);

 private:
  void Handle(GstMessage* Message);
  // The clip's running time now.
  GstClockTime Now() const;
  // Hands Picture to the encoder, stamped now; fLock is held.
  bool PushHeld(const QImage& Picture);
  // The thread that repeats the held picture while no other comes.
  void Repeat();
  void StopRepeating();
  // Ends the sound at its next buffer (on the microphone's thread: it never waits for it here).
  static GstPadProbeReturn EndSound(GstPad* Pad, GstPadProbeInfo* Info, gpointer Data);

  TGstRef<GstElement> fPipeline;
  GstElement* fPictures = nullptr;  // the appsrc, owned by the pipeline
  TGstRef<GstClock> fClock;         // the clip's clock: the system's, steady
  GstClockTime fBase = 0;           // its time when the clip began
  GstClockTime fFrame = 0;          // one frame of the clip's rate
  QSize fSize;
  bool fHasSound = false;
  bool fEnded = false;
  bool fDrained = false;
  std::atomic<qint64> fTaken = 0;
  std::atomic<qint64> fDropped = 0;
  QString fFailure;
  std::unique_ptr<TBusWatch> fWatch;

  // Shared with the repeating thread.
  std::mutex fLock;
  QImage fHeld;                                   // the last picture, in 24-bit BGR
  GstClockTime fLastStamp = GST_CLOCK_TIME_NONE;  // of the last picture handed over
  bool fRepeating = false;                        // the last picture handed over was a repeat
  bool fStopping = false;
  GstClockID fWaiting = nullptr;  // the repeating thread's wait, to be cut short
  std::thread fRepeater;

  // Shared with the microphone's thread.
  std::atomic<bool> fSoundEnding = false;
  std::atomic<bool> fSoundEnded = false;
};
