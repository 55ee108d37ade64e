#include "capture/clip_writer.h"

#include <gst/app/gstappsrc.h>

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <chrono>

#include "capture/capture_fault.h"

namespace {

constexpr const char* Base = "gstreamer1.0-plugins-base";
constexpr const char* Good = "gstreamer1.0-plugins-good";

// Pictures waiting for the encoder: more would only make the clip lag behind the preview.
constexpr guint64 WaitingPictures = 2;
// How long the pipeline may take to start playing.
constexpr GstClockTime StartWait = 5 * GST_SECOND;
// The video's bits a second for each pixel of a picture at its frame rate: about 2.8 Mbit/s at
// 1280 x 720 and 30 frames a second, enough for a face and its stamp without visible blocks.
constexpr double BitsPerPixel = 0.1;

GstElement* Add(GstElement* Pipeline, const char* Factory, const char* Package) {
  GstElement* element = MakeElement(Factory, Package);
  gst_bin_add(GST_BIN(Pipeline), element);
  return element;
}

// A queue between two threads of the pipeline, each branch at its own pace into the muxer.
GstElement* AddQueue(GstElement* Pipeline) {
  GstElement* queue = Add(Pipeline, "queue", "libgstreamer1.0-0");
  // Time, not a count, bounds it: a second of either stream may wait for the other.
  g_object_set(queue, "max-size-buffers", 0u, "max-size-bytes", 0u, "max-size-time",
               guint64(3 * GST_SECOND), nullptr);
  return queue;
}

// A picture of Size in 24-bit BGR: Picture as it is or converted, or black when it has another
// size.
QImage HeldPicture(const QImage& Picture, QSize Size) {
  if (Picture.size() != Size) {
    QImage black(Size, QImage::Format_BGR888);
    black.fill(Qt::black);
    return black;
  }
  return Picture.format() == QImage::Format_BGR888 ? Picture
                                                   : Picture.convertToFormat(QImage::Format_BGR888);
}

}  // namespace

TClipWriter::TClipWriter(TClipSettings Settings, QObject* Parent)
    : QObject(Parent), fSize(Settings.PictureSize) {
  // The sound source's floating reference is ours from here, whatever happens below.
  TGstRef<GstElement> sound(Settings.Sound ? GST_ELEMENT(gst_object_ref_sink(Settings.Sound))
                                           : nullptr);
  EnsureGstreamer();
  const int rate = std::clamp(Settings.FramesPerSecond, 1, 240);
  fFrame = GST_SECOND / static_cast<GstClockTime>(rate);
  fPipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new("clip"))));
  GstElement* pipeline = fPipeline.get();
  // The system's steady clock times the clip, whatever clock a microphone offers: a microphone
  // that stops must not stop the clip's time, nor the repeated pictures.
  fClock.reset(gst_system_clock_obtain());
  gst_pipeline_use_clock(GST_PIPELINE(pipeline), fClock.get());

  fPictures = Add(pipeline, "appsrc", Base);
  // The frame rate is variable (0/1): each picture carries the time it arrived at, and the file
  // claims no rate its pictures do not have.
  TCapsRef caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGR", "width",
                                    G_TYPE_INT, fSize.width(), "height", G_TYPE_INT, fSize.height(),
                                    "framerate", GST_TYPE_FRACTION, 0, 1, "max-framerate",
                                    GST_TYPE_FRACTION, rate, 1, nullptr));
  // Live, stamped here with the clip's running time as each picture is pushed; never waiting.
  g_object_set(fPictures, "caps", caps.get(), "is-live", TRUE, "format", GST_FORMAT_TIME,
               "do-timestamp", FALSE, "block", FALSE, "max-buffers", WaitingPictures, "max-bytes",
               guint64(0), nullptr);
  gst_util_set_object_arg(G_OBJECT(fPictures), "leaky-type", "downstream");
  GstElement* convert = Add(pipeline, "videoconvert", Base);
  g_object_set(convert, "n-threads", 2u, nullptr);
  GstElement* encoder = Add(pipeline, "vp8enc", Good);
  // Real time: the fastest settings, no frames held back, a key frame every two seconds so that
  // a clip cut short still plays from near its end.
  g_object_set(
      encoder, "deadline", gint64(1), "cpu-used", 8, "threads", 2, "lag-in-frames", 0,
      "keyframe-max-dist", 2 * rate, "target-bitrate",
      std::max(200'000, static_cast<int>(BitsPerPixel * fSize.width() * fSize.height() * rate)),
      nullptr);
  gst_util_set_object_arg(G_OBJECT(encoder), "end-usage", "cbr");
  GstElement* videoQueue = AddQueue(pipeline);
  GstElement* muxer = Add(pipeline, "webmmux", Good);
  GstElement* file = Add(pipeline, "filesink", "libgstreamer1.0-0");
  // Every source is live: the file does not wait for a first picture before the pipeline plays,
  // so that the pictures' times and the sound's begin together.
  g_object_set(file, "location", QFile::encodeName(Settings.Path).constData(), "async", FALSE,
               nullptr);
  LinkElements(fPictures, convert);
  LinkElements(convert, encoder);
  LinkElements(encoder, videoQueue);
  LinkElements(videoQueue, muxer);
  LinkElements(muxer, file);

  if (sound) {
    // The pipeline takes a reference of its own; ours goes at the end of the constructor.
    GstElement* source = sound.get();
    gst_bin_add(GST_BIN(pipeline), source);
    // A source that is not live would run ahead of the pictures: the clock paces it. A live one
    // is never held back (its sound is stamped when it was heard, never ahead of the clock).
    GstElement* pace = Add(pipeline, "clocksync", "libgstreamer1.0-0");
    // The microphone's thread never waits for the muxer: with the queue full, its oldest sound
    // goes. So the end of the sound can always reach the muxer.
    GstElement* soundQueue = AddQueue(pipeline);
    gst_util_set_object_arg(G_OBJECT(soundQueue), "leaky", "downstream");
    GstElement* soundConvert = Add(pipeline, "audioconvert", Base);
    GstElement* resample = Add(pipeline, "audioresample", Base);
    GstElement* soundEncoder = Add(pipeline, "opusenc", Base);
    GstElement* encodedQueue = AddQueue(pipeline);
    for (auto [up, down] : {std::pair{source, pace},
                            {pace, soundQueue},
                            {soundQueue, soundConvert},
                            {soundConvert, resample},
                            {resample, soundEncoder},
                            {soundEncoder, encodedQueue},
                            {encodedQueue, muxer}})
      LinkElements(up, down);
    // The sound ends on the microphone's own thread, at its next buffer after Finish.
    TGstRef<GstPad> paceInput(gst_element_get_static_pad(pace, "sink"));
    TGstRef<GstPad> microphoneOutput(gst_pad_get_peer(paceInput.get()));
    gst_pad_add_probe(microphoneOutput.get(),
                      GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                      &TClipWriter::EndSound, this, nullptr);
    fHasSound = true;
  }

  TGstRef<GstBus> bus(gst_element_get_bus(pipeline));
  fWatch = std::make_unique<TBusWatch>(bus.get(), [this](GstMessage* Message) { Handle(Message); });
  // Pictures are stamped with the running time, so none is pushed before the pipeline plays.
  if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE ||
      gst_element_get_state(pipeline, nullptr, nullptr, StartWait) == GST_STATE_CHANGE_FAILURE) {
    QString reason;
    while (TMessageRef message = fWatch->Pop())
      if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR && reason.isEmpty())
        reason = ErrorTextOf(message.get());
    fWatch.reset();
    gst_element_set_state(pipeline, GST_STATE_NULL);
    throw TCaptureError({TCaptureFaultKind::SystemError, {}, reason});
  }
  fBase = gst_element_get_base_time(pipeline);
  // The clip begins with a picture at once, the one it was given or black.
  {
    const std::lock_guard lock(fLock);
    fHeld = HeldPicture(Settings.First, fSize);
    PushHeld(fHeld);
  }
  fRepeater = std::thread([this] { Repeat(); });
}

TClipWriter::~TClipWriter() {
  StopRepeating();
  fWatch.reset();
  gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
}

GstClockTime TClipWriter::Now() const {
  const GstClockTime now = gst_clock_get_time(fClock.get());
  return now > fBase ? now - fBase : 0;
}

bool TClipWriter::Push(const QImage& Picture) {
  if (fEnded || !fFailure.isEmpty() || Picture.size() != fSize) {
    ++fDropped;
    return false;
  }
  const QImage converted = HeldPicture(Picture, fSize);
  const std::lock_guard lock(fLock);
  // Held even when the encoder is behind now: the next repeat shows it.
  fHeld = converted;
  const bool taken = PushHeld(fHeld);
  if (taken) fRepeating = false;
  return taken;
}

bool TClipWriter::PushHeld(const QImage& Picture) {
  if (gst_app_src_get_current_level_buffers(GST_APP_SRC(fPictures)) >= WaitingPictures) {
    ++fDropped;
    return false;
  }
  GstClockTime stamp = Now();
  // The encoder takes only pictures later than the one before.
  if (GST_CLOCK_TIME_IS_VALID(fLastStamp) && stamp < fLastStamp + GST_MSECOND)
    stamp = fLastStamp + GST_MSECOND;
  // The buffer holds a shared copy of the picture (no pixels are copied); the booth draws the
  // next picture on memory nobody else holds. GStreamer's rows of 24-bit pixels are padded to 4
  // bytes, as QImage's are.
  auto* held = new QImage(Picture);
  GstBuffer* buffer = gst_buffer_new_wrapped_full(
      GST_MEMORY_FLAG_READONLY, const_cast<uchar*>(held->constBits()),
      static_cast<gsize>(held->sizeInBytes()), 0, static_cast<gsize>(held->sizeInBytes()), held,
      [](gpointer Data) { delete static_cast<QImage*>(Data); });
  GST_BUFFER_PTS(buffer) = stamp;
  // The encoder's rate control counts each picture as a frame of the clip's rate.
  GST_BUFFER_DURATION(buffer) = fFrame;
  if (gst_app_src_push_buffer(GST_APP_SRC(fPictures), buffer) != GST_FLOW_OK) {
    ++fDropped;
    return false;
  }
  fLastStamp = stamp;
  ++fTaken;
  return true;
}

void TClipWriter::Repeat() {
  std::unique_lock lock(fLock);
  // After a repeat the encoder could not take, the next try is a frame later.
  GstClockTime retry = GST_CLOCK_TIME_NONE;
  while (!fStopping) {
    const GstClockTime since = fLastStamp;
    // A picture is late once a quarter of a second has passed: a camera slower than the clip's
    // rate (15 or 10 frames a second) or unsteady is no stall, and its pictures are not padded
    // with repeats the encoder would have to encode. From then on the held one is repeated every
    // frame.
    constexpr GstClockTime StallAfter = GST_SECOND / 4;
    GstClockTime due = (GST_CLOCK_TIME_IS_VALID(since) ? since : 0) +
                       (fRepeating ? fFrame : std::max(fFrame * 3 / 2, StallAfter));
    if (GST_CLOCK_TIME_IS_VALID(retry)) due = std::max(due, retry);
    GstClockID wait = gst_clock_new_single_shot_id(fClock.get(), fBase + due);
    fWaiting = wait;
    lock.unlock();
    gst_clock_id_wait(wait, nullptr);
    lock.lock();
    fWaiting = nullptr;
    gst_clock_id_unref(wait);
    if (fStopping) break;
    retry = GST_CLOCK_TIME_NONE;
    // A picture came meanwhile: nothing to repeat yet.
    if (fLastStamp != since) continue;
    if (PushHeld(fHeld))
      fRepeating = true;
    else
      retry = due + fFrame;
  }
}

void TClipWriter::StopRepeating() {
  {
    const std::lock_guard lock(fLock);
    fStopping = true;
    if (fWaiting) gst_clock_id_unschedule(fWaiting);
  }
  if (fRepeater.joinable()) fRepeater.join();
}

GstPadProbeReturn TClipWriter::EndSound(GstPad* Pad, GstPadProbeInfo*, gpointer Data) {
  auto* writer = static_cast<TClipWriter*>(Data);
  if (!writer->fSoundEnding) return GST_PAD_PROBE_OK;
  // The end goes down the sound's branch in place of this buffer; what the microphone hears
  // after it is let go.
  if (!writer->fSoundEnded.exchange(true)) {
    TGstRef<GstPad> next(gst_pad_get_peer(Pad));
    if (next) gst_pad_send_event(next.get(), gst_event_new_eos());
  }
  return GST_PAD_PROBE_DROP;
}

bool TClipWriter::Finish(int Milliseconds) {
  if (!fEnded) {
    fEnded = true;
    StopRepeating();
    {
      // The picture lasts until the end, as the sound does.
      const std::lock_guard lock(fLock);
      if (GST_CLOCK_TIME_IS_VALID(fLastStamp) && Now() > fLastStamp + fFrame) PushHeld(fHeld);
    }
    // Neither end waits here: the pictures' end is queued behind them, and the sound's goes
    // from the microphone's thread.
    gst_app_src_end_of_stream(GST_APP_SRC(fPictures));
    fSoundEnding = true;
  }
  QElapsedTimer waited;
  waited.start();
  // The bus's messages are taken here, not from the event loop: the window may be closing.
  while (!fDrained && fFailure.isEmpty()) {
    if (TMessageRef message = fWatch->Pop()) {
      Handle(message.get());
      continue;
    }
    if (waited.elapsed() >= Milliseconds) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Whatever is still waiting in the pipeline is flushed: the file keeps what was written.
  gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
  return fDrained;
}

void TClipWriter::Handle(GstMessage* Message) {
  switch (GST_MESSAGE_TYPE(Message)) {
    case GST_MESSAGE_EOS:
      fDrained = true;
      break;
    case GST_MESSAGE_ERROR:
      if (!fFailure.isEmpty()) break;
      fFailure = ErrorTextOf(Message);
      if (fFailure.isEmpty()) fFailure = QStringLiteral("?");
      emit Failed(fFailure);
      break;
    default:
      break;
  }
}
