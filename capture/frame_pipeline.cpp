#include "capture/frame_pipeline.h"

#include <gst/app/gstappsink.h>
#include <gst/pbutils/pbutils.h>

namespace {

// What the appsink takes: the frame is decoded or converted only when the window asks for it.
constexpr const char* KeptCaps = "video/x-raw; image/jpeg";

// How long a failed preroll waits for the failing element's own words: a bin ends its waiting
// state change before it passes the element's error on to the bus.
constexpr GstClockTime PrerollErrorWait = 500 * GST_MSECOND;

// The package that brings a missing decoder, by what it would decode: JPEG, PNG and VP8/VP9 come
// with the "good" plug-ins, the common video codecs (H.264, MPEG-4, ...) with libav.
QString PackageFor(const QString& Caps) {
  for (const char* good : {"image/jpeg", "image/png", "video/x-vp8", "video/x-vp9", "video/x-dv"}) {
    if (Caps.startsWith(QLatin1String(good))) return QStringLiteral("gstreamer1.0-plugins-good");
  }
  return QStringLiteral("gstreamer1.0-libav");
}

bool IsPicturePad(GstPad* Pad) {
  TCapsRef caps(gst_pad_get_current_caps(Pad));
  if (!caps) caps.reset(gst_pad_query_caps(Pad, nullptr));
  if (!caps || gst_caps_is_empty(caps.get())) return false;
  const gchar* name = gst_structure_get_name(gst_caps_get_structure(caps.get(), 0));
  return g_str_has_prefix(name, "video/") || g_str_has_prefix(name, "image/");
}

}  // namespace

TFramePipeline::TFramePipeline(GstElement* Source, GstCaps* Filter, bool Decode, bool Live,
                               TPipelineEvents Events)
    : fEvents(std::move(Events)) {
  TCapsRef ownedFilter(Filter);
  EnsureGstreamer();

  fPipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
  gst_bin_add(GST_BIN(fPipeline.get()), Source);
  fSink = MakeElement("appsink", "gstreamer1.0-plugins-base");
  gst_bin_add(GST_BIN(fPipeline.get()), fSink);
  TCapsRef sinkCaps(gst_caps_from_string(KeptCaps));
  g_object_set(fSink, "caps", sinkCaps.get(), "max-buffers", 1u, "drop", TRUE, "sync", !Live,
               "enable-last-sample", FALSE, nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = &TFramePipeline::NewSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(fSink), &callbacks, this, nullptr);

  GstElement* upstream = Source;
  if (Filter) {
    GstElement* format = MakeElement("capsfilter", "gstreamer1.0-plugins-base");
    g_object_set(format, "caps", Filter, nullptr);
    gst_bin_add(GST_BIN(fPipeline.get()), format);
    LinkElements(upstream, format);
    upstream = format;
  }
  if (Decode) {
    GstElement* decoder = MakeElement("decodebin", "gstreamer1.0-plugins-base");
    // The decoder goes all the way to raw video: a JPEG picture straight from a file would reach
    // the appsink in pieces of the file, not as one picture.
    TCapsRef raw(gst_caps_from_string("video/x-raw"));
    g_object_set(decoder, "caps", raw.get(), nullptr);
    g_signal_connect(decoder, "autoplug-continue", G_CALLBACK(&TFramePipeline::ContinueDecoding),
                     nullptr);
    g_signal_connect(decoder, "pad-added", G_CALLBACK(&TFramePipeline::PadAdded), this);
    g_signal_connect(decoder, "no-more-pads", G_CALLBACK(&TFramePipeline::NoMorePads), this);
    gst_bin_add(GST_BIN(fPipeline.get()), decoder);
    LinkElements(upstream, decoder);
  } else {
    LinkElements(upstream, fSink);
  }

  // A pipeline that reports nothing (a preroll on a worker thread) has no watch: its messages stay
  // on the bus for TakeErrorReason.
  if (!fEvents.Failed && !fEvents.Ended) return;
  TGstRef<GstBus> bus(gst_element_get_bus(fPipeline.get()));
  fWatch = std::make_unique<TBusWatch>(bus.get(), [this](GstMessage* Message) { Handle(Message); });
}

TFramePipeline::~TFramePipeline() {
  fWatch.reset();
  gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
}

gboolean TFramePipeline::ContinueDecoding(GstElement*, GstPad*, GstCaps* Caps, gpointer) {
  // Sound is never shown: it is left as it is, neither decoded nor asked a decoder for.
  return !g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(Caps, 0)), "audio/");
}

void TFramePipeline::PadAdded(GstElement*, GstPad* Pad, gpointer Data) {
  auto* self = static_cast<TFramePipeline*>(Data);
  if (!IsPicturePad(Pad)) return;
  TGstRef<GstPad> sinkPad(gst_element_get_static_pad(self->fSink, "sink"));
  // The first picture stream of a file is shown; sound and further streams are left unlinked.
  if (gst_pad_is_linked(sinkPad.get())) return;
  if (GST_PAD_LINK_SUCCESSFUL(gst_pad_link(Pad, sinkPad.get()))) {
    self->fVideoLinked = true;
    return;
  }
  // Reported by NoMorePads as the picture that could not be linked, not as a file without one.
  GstElement* decoder = gst_pad_get_parent_element(Pad);
  gchar* padName = gst_pad_get_name(Pad);
  std::lock_guard hold(self->fUnlinkedLock);
  self->fUnlinkedPad = QStringLiteral("%1:%2").arg(
      QString::fromUtf8(decoder ? GST_ELEMENT_NAME(decoder) : "?"), QString::fromUtf8(padName));
  g_free(padName);
  if (decoder) gst_object_unref(decoder);
}

void TFramePipeline::NoMorePads(GstElement* Decoder, gpointer Data) {
  auto* self = static_cast<TFramePipeline*>(Data);
  if (self->fVideoLinked) return;
  // Sound only, for instance: nothing would ever reach the picture.
  self->fNoVideo = true;
  GError* error =
      g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_WRONG_TYPE, "no picture stream");
  gst_element_post_message(Decoder, gst_message_new_error(GST_OBJECT(Decoder), error, nullptr));
  g_error_free(error);
}

GstFlowReturn TFramePipeline::NewSample(GstAppSink* Sink, gpointer Data) {
  TSampleRef pulled(gst_app_sink_pull_sample(Sink));
  if (!pulled) return GST_FLOW_OK;
  // The appsink reuses its sample object for the next frame, so the frame is kept in one of its
  // own.
  auto* self = static_cast<TFramePipeline*>(Data);
  self->fFrames.Keep(gst_sample_new(gst_sample_get_buffer(pulled.get()),
                                    gst_sample_get_caps(pulled.get()), nullptr, nullptr));
  if (self->fEvents.Arrived) self->fEvents.Arrived();
  return GST_FLOW_OK;
}

void TFramePipeline::Handle(GstMessage* Message) {
  switch (GST_MESSAGE_TYPE(Message)) {
    case GST_MESSAGE_ELEMENT:
      if (gst_is_missing_plugin_message(Message) && fMissingDecoder.isEmpty()) {
        gchar* description = gst_missing_plugin_message_get_description(Message);
        fMissingDecoder = QString::fromUtf8(description);
        g_free(description);
        const GstStructure* details = gst_message_get_structure(Message);
        if (const GValue* detail = gst_structure_get_value(details, "detail");
            detail && GST_VALUE_HOLDS_CAPS(detail)) {
          gchar* text = gst_caps_to_string(gst_value_get_caps(detail));
          fMissingCaps = QString::fromUtf8(text);
          g_free(text);
        }
      }
      break;
    case GST_MESSAGE_ERROR:
      if (fEvents.Failed) fEvents.Failed(ReasonOf(Message));
      break;
    case GST_MESSAGE_EOS:
      if (fEvents.Ended) fEvents.Ended();
      break;
    default:
      break;
  }
}

TCaptureFault TFramePipeline::ReasonOf(GstMessage* Error) const {
  if (!fMissingDecoder.isEmpty())
    return {TCaptureFaultKind::MissingPlugin, fMissingDecoder, PackageFor(fMissingCaps)};
  {
    std::lock_guard hold(fUnlinkedLock);
    if (!fUnlinkedPad.isEmpty()) {
      return {TCaptureFaultKind::ElementsNotLinked, fUnlinkedPad,
              QString::fromUtf8(GST_ELEMENT_NAME(fSink))};
    }
  }
  if (fNoVideo) return {TCaptureFaultKind::NoVideoInFile};
  if (!Error) return {};
  return {TCaptureFaultKind::SystemError, {}, ErrorTextOf(Error)};
}

TCaptureFault TFramePipeline::TakeErrorReason(TCaptureFaultKind Otherwise, GstClockTime Wait) {
  TGstRef<GstBus> bus(gst_element_get_bus(fPipeline.get()));
  // With a watch, the messages wait in its queue; it takes them off the bus as they come.
  const auto next = [&] {
    return fWatch ? fWatch->Pop() : TMessageRef(gst_bus_timed_pop(bus.get(), Wait));
  };
  while (TMessageRef message = next()) {
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) return ReasonOf(message.get());
    Handle(message.get());
  }
  const TCaptureFault known = ReasonOf(nullptr);
  return known.IsFault() ? known : TCaptureFault{Otherwise};
}

void TFramePipeline::Play() {
  fFrames.Clear();
  if (gst_element_set_state(fPipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    // A state change that fails at once has the failing element's error on the bus already, so
    // the window's thread takes it without waiting.
    const TCaptureFault reason = TakeErrorReason(TCaptureFaultKind::CannotStartPlaying, 0);
    gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
    throw TCaptureError(reason);
  }
}

QSize TFramePipeline::Preroll(int Milliseconds) {
  gst_element_set_state(fPipeline.get(), GST_STATE_PAUSED);
  const GstStateChangeReturn result = gst_element_get_state(
      fPipeline.get(), nullptr, nullptr, GstClockTime(Milliseconds) * GST_MSECOND);
  if (result == GST_STATE_CHANGE_FAILURE) {
    const TCaptureFault reason = TakeErrorReason(TCaptureFaultKind::CannotRead, PrerollErrorWait);
    gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
    throw TCaptureError(reason);
  }
  if (result != GST_STATE_CHANGE_SUCCESS) {
    gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
    TCaptureFault late{TCaptureFaultKind::NoFirstPicture};
    late.Seconds = Milliseconds / 1000;
    throw TCaptureError(late);
  }
  // The picture size from the negotiated format, or, for a JPEG picture whose header the format
  // does not carry, from the picture itself.
  TGstRef<GstPad> sinkPad(gst_element_get_static_pad(fSink, "sink"));
  TCapsRef caps(gst_pad_get_current_caps(sinkPad.get()));
  int width = 0, height = 0;
  if (caps && gst_structure_get_int(gst_caps_get_structure(caps.get(), 0), "width", &width) &&
      gst_structure_get_int(gst_caps_get_structure(caps.get(), 0), "height", &height)) {
    return QSize(width, height);
  }
  TNewestFrame first;
  TSampleRef preroll(gst_app_sink_pull_preroll(GST_APP_SINK(fSink)));
  if (preroll)
    first.Keep(gst_sample_new(gst_sample_get_buffer(preroll.get()),
                              gst_sample_get_caps(preroll.get()), nullptr, nullptr));
  const std::optional<QImage> picture = first.Picture();
  if (!picture || picture->isNull())
    throw TCaptureError(TCaptureFault(TCaptureFaultKind::PictureSizeUnknown));
  return picture->size();
}

void TFramePipeline::Rewind() {
  if (gst_element_seek_simple(fPipeline.get(), GST_FORMAT_TIME,
                              GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0)) {
    return;
  }
  // A stream that cannot seek starts over from the beginning.
  gst_element_set_state(fPipeline.get(), GST_STATE_READY);
  gst_element_set_state(fPipeline.get(), GST_STATE_PLAYING);
}

void TFramePipeline::Stop() {
  gst_element_set_state(fPipeline.get(), GST_STATE_NULL);
  fFrames.Clear();
}
