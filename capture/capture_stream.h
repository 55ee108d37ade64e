// One camera's stream while it plays, whatever the device: the frame pipeline from the source
// element the device made, whether it plays, and the watch over its health (frames that stop,
// frames that cannot be shown, a stream error that may be the camera being unplugged, the end of
// a file that starts over). Devices describe themselves and make their source; this plays them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "capture/capture_fault.h"
#include "capture/frame_pipeline.h"
#include "capture/gst_support.h"
#include "capture/stream_limits.h"

// What a device hands the stream to play, and how it wants the stream's faults told.
struct TStreamSource {
  // The device's source element (its floating reference sunk: see Own).
  TGstRef<GstElement> Element;
  // The format asked of the source, or none for the source's own choice.
  TCapsRef Format;
  // A decoder before the frames (files, and formats that are neither raw video nor JPEG).
  bool Decode = false;
  // A camera sends frames at its own pace; a file's frames wait for their time on the clock.
  bool Live = true;
  // The name that a stall or damage report gives.
  QString Name;
  // The fault a stream error becomes (Reason: the error in words and kind).
  std::function<TCaptureFault(const TCaptureFault& Reason)> Broken;
  // Whether a stream error first waits to see whether the camera is being unplugged.
  bool MayBeUnplugged = false;
  // At the stream's end: the fault to report, or none to play it again from the start (a file).
  std::function<TCaptureFault()> AtEnd;
  // Called on the streaming thread for each frame that arrives.
  std::function<void()> Arrived;
};

// Element, new and floating, as a reference of its own.
inline TGstRef<GstElement> Own(GstElement* Element) {
  return TGstRef<GstElement>(GST_ELEMENT(gst_object_ref_sink(Element)));
}

class TCaptureStream : public QObject {
  Q_OBJECT

 public:
  explicit TCaptureStream(TStreamLimits Limits, QObject* Parent = nullptr);
  ~TCaptureStream() override;

  // Plays Source, anew; throws TCaptureError with the pipeline's reason when it does not start.
  void Play(TStreamSource Source);
  // Stops the stream; a stream error waiting for the grace is still reported.
  void Stop();
  // Stops the stream and lets go of the pipeline; a fault waiting is dropped.
  void Release();
  bool IsPlaying() const { return fPlaying; }
  // The newest frame as 24-bit BGR, or none when nothing has arrived while playing.
  std::optional<QImage> NewestFrame();

  // Stops the stream and reports Fault once; nothing happens unless it is playing.
  void Fail(const TCaptureFault& Fault);
  // The camera left the machine: a stream error that waits for this is reported as Fault
  // instead; a playing stream stops with Fault.
  void Unplugged(const TCaptureFault& Fault);

  const TStreamLimits& Limits() const { return fLimits; }

 signals:
  // The stream failed while playing and has stopped.
  void Failed(const TCaptureFault& Fault);
  // While playing: frames stopped coming, or none that came could be shown, for a while; a fault
  // of kind None when good frames flow again.
  void Troubled(const TCaptureFault& Trouble);

 private:
  void StreamError(const TCaptureFault& Reason);
  void StreamEnded();
  void ReportPendingFailure();
  void CheckHealth();
  void SetTrouble(const TCaptureFault& Trouble);

  TStreamLimits fLimits;
  TStreamSource fSource;
  std::unique_ptr<TFramePipeline> fPipeline;
  bool fPlaying = false;
  // A file of one picture: it ended after its one frame and stays on show, unwatched.
  bool fStill = false;
  // A video: it has ended once with more than one frame, and starts over at every end.
  bool fLoops = false;
  QTimer fHealthWatch;
  QElapsedTimer fSinceFrame;
  QElapsedTimer fSinceGood;
  unsigned fSeenArrived = 0;
  unsigned fSeenWhole = 0;
  TCaptureFault fTrouble;
  // A stream error waiting to see whether the camera is being unplugged.
  QTimer fFailureGrace;
  std::optional<TCaptureFault> fPendingFailure;
};
