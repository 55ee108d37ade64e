// One GStreamer pipeline that carries a video source to an appsink holding the newest frame:
//   source [! capsfilter] [! decodebin] ! appsink
// The appsink takes raw video or JPEG as it comes and keeps no queue (one buffer, the old one
// dropped); the frame is converted only when asked for. Bus
// messages reach the owner on the window's thread.
#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "capture/bus_watch.h"
#include "capture/capture_fault.h"
#include "capture/gst_support.h"
#include "capture/newest_frame.h"

struct TPipelineEvents {
  // An error in the stream, with the reason (the plug-in to install, no picture in the file, or
  // the system's own text).
  std::function<void(const TCaptureFault& Reason)> Failed;
  // The stream ended.
  std::function<void()> Ended;
  // A frame arrived and is kept as the newest; called on the streaming thread.
  std::function<void()> Arrived;
};

class TFramePipeline {
 public:
  // Takes Source (its floating reference, or one of its own when it has none) and Filter; with
  // no Events, no bus watch is made. Decode puts a decodebin before the appsink, for files and for
  // formats that are neither raw video nor JPEG. A live source (a camera) sends frames at its own
  // pace and the appsink takes them at once; a file's frames wait for their time on the clock.
  // Throws TCaptureError when an element is missing or two of them
  // cannot be linked.
  TFramePipeline(GstElement* Source, GstCaps* Filter, bool Decode, bool Live,
                 TPipelineEvents Events);
  ~TFramePipeline();
  TFramePipeline(const TFramePipeline&) = delete;
  TFramePipeline& operator=(const TFramePipeline&) = delete;

  // Starts the stream; throws TCaptureError with the reason when the source does not start.
  void Play();
  // Pauses until the first frame is there (a file's first picture) or Milliseconds pass, and
  // returns the picture size; throws TCaptureError with the reason when there is none. It waits, so
  // it runs off the window's thread.
  QSize Preroll(int Milliseconds);
  // Back to the first frame, for a file that plays in a loop.
  void Rewind();
  // Stops the stream; messages still waiting are dropped.
  void Stop();

  unsigned FramesArrived() const { return fFrames.Count(); }
  // Frames that passed the check on arrival, and whether the newest one then failed to decode.
  unsigned WholeFramesArrived() const { return fFrames.WholeCount(); }
  bool LastFrameFailed() const { return fFrames.LastFailed(); }
  std::optional<QImage> NewestFrame() { return fFrames.Picture(); }

 private:
  static gboolean ContinueDecoding(GstElement* Decoder, GstPad* Pad, GstCaps* Caps, gpointer);
  static void PadAdded(GstElement* Decoder, GstPad* Pad, gpointer Self);
  static void NoMorePads(GstElement* Decoder, gpointer Self);
  static GstFlowReturn NewSample(GstAppSink* Sink, gpointer Self);
  void Handle(GstMessage* Message);
  // The reason of an error; Error may be none when only the missing plug-in, the missing picture
  // or the failed link is known (then a fault of kind None when nothing is).
  TCaptureFault ReasonOf(GstMessage* Error) const;
  // The reason of the first error on the bus, taken off it; without a watch, each further
  // message is waited for up to Wait.
  TCaptureFault TakeErrorReason(TCaptureFaultKind Otherwise, GstClockTime Wait);

  TPipelineEvents fEvents;
  TGstRef<GstElement> fPipeline;
  GstElement* fSink = nullptr;
  TNewestFrame fFrames;
  std::unique_ptr<TBusWatch> fWatch;
  std::atomic<bool> fVideoLinked{false};
  std::atomic<bool> fNoVideo{false};
  // The decoder's picture pad that would not link to the appsink, as "decoder pad", or empty.
  QString fUnlinkedPad;
  mutable std::mutex fUnlinkedLock;
  // What a missing plug-in would have decoded, from the decoder's message.
  QString fMissingDecoder;
  QString fMissingCaps;
};
