#include "capture/frame_pipeline.h"

#include <gst/app/gstappsink.h>
#include <gst/pbutils/pbutils.h>

namespace {

// What the appsink takes: the frame is decoded or converted only when the window asks for it.
constexpr const char* KeptCaps = "video/x-raw; image/jpeg";

// How long a failed start waits for the failing element's own words.
constexpr GstClockTime ErrorWait = 500 * GST_MSECOND;

// The package that brings a missing decoder, by what it would decode: JPEG, PNG and VP8/VP9 come
// with the "good" plug-ins, the common video codecs (H.264, MPEG-4, ...) with libav.
QString PackageFor(const QString& Caps) {
  for (const char* Good : {"image/jpeg", "image/png", "video/x-vp8", "video/x-vp9", "video/x-dv"}) {
    if (Caps.startsWith(QLatin1String(Good))) return QStringLiteral("gstreamer1.0-plugins-good");
  }
  return QStringLiteral("gstreamer1.0-libav");
}

bool IsPicturePad(GstPad* Pad) {
  TCapsRef Caps(gst_pad_get_current_caps(Pad));
  if (!Caps) Caps.reset(gst_pad_query_caps(Pad, nullptr));
  if (!Caps || gst_caps_is_empty(Caps.get())) return false;
  const gchar* Name = gst_structure_get_name(gst_caps_get_structure(Caps.get(), 0));
  return g_str_has_prefix(Name, "video/") || g_str_has_prefix(Name, "image/");
}

}  // namespace

TFramePipeline::TFramePipeline(GstElement* Source, GstCaps* Filter, bool Decode, bool Live,
                               TPipelineEvents Events)
    : Events(std::move(Events)) {
  TCapsRef OwnedFilter(Filter);
  EnsureGstreamer();
  gst_pb_utils_init();

  Pipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
  gst_bin_add(GST_BIN(Pipeline.get()), Source);
  Sink = MakeElement("appsink", "gstreamer1.0-plugins-base");
  gst_bin_add(GST_BIN(Pipeline.get()), Sink);
  TCapsRef SinkCaps(gst_caps_from_string(KeptCaps));
  g_object_set(Sink, "caps", SinkCaps.get(), "max-buffers", 1u, "drop", TRUE, "sync", !Live,
               "enable-last-sample", FALSE, nullptr);
  GstAppSinkCallbacks Callbacks{};
  Callbacks.new_sample = &TFramePipeline::NewSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(Sink), &Callbacks, this, nullptr);

  GstElement* Upstream = Source;
  if (Filter) {
    GstElement* Format = MakeElement("capsfilter", "gstreamer1.0-plugins-base");
    g_object_set(Format, "caps", Filter, nullptr);
    gst_bin_add(GST_BIN(Pipeline.get()), Format);
    gst_element_link(Upstream, Format);
    Upstream = Format;
  }
  if (Decode) {
    GstElement* Decoder = MakeElement("decodebin", "gstreamer1.0-plugins-base");
    // The decoder goes all the way to raw video: a JPEG picture straight from a file would reach
    // the appsink in pieces of the file, not as one picture.
    TCapsRef Raw(gst_caps_from_string("video/x-raw"));
    g_object_set(Decoder, "caps", Raw.get(), nullptr);
    g_signal_connect(Decoder, "autoplug-continue", G_CALLBACK(&TFramePipeline::ContinueDecoding),
                     nullptr);
    g_signal_connect(Decoder, "pad-added", G_CALLBACK(&TFramePipeline::PadAdded), this);
    g_signal_connect(Decoder, "no-more-pads", G_CALLBACK(&TFramePipeline::NoMorePads), this);
    gst_bin_add(GST_BIN(Pipeline.get()), Decoder);
    gst_element_link(Upstream, Decoder);
  } else {
    gst_element_link(Upstream, Sink);
  }

  TGstRef<GstBus> Bus(gst_element_get_bus(Pipeline.get()));
  Watch = std::make_unique<TBusWatch>(Bus.get(), [this](GstMessage* Message) { Handle(Message); });
}

TFramePipeline::~TFramePipeline() {
  Watch.reset();
  gst_element_set_state(Pipeline.get(), GST_STATE_NULL);
}

gboolean TFramePipeline::ContinueDecoding(GstElement*, GstPad*, GstCaps* Caps, gpointer) {
  // Sound is never shown: it is left as it is, neither decoded nor asked a decoder for.
  return !g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(Caps, 0)), "audio/");
}

void TFramePipeline::PadAdded(GstElement*, GstPad* Pad, gpointer Data) {
  auto* Self = static_cast<TFramePipeline*>(Data);
  if (!IsPicturePad(Pad)) return;
  TGstRef<GstPad> SinkPad(gst_element_get_static_pad(Self->Sink, "sink"));
  // The first picture stream of a file is shown; sound and further streams are left unlinked.
  if (gst_pad_is_linked(SinkPad.get())) return;
  if (GST_PAD_LINK_SUCCESSFUL(gst_pad_link(Pad, SinkPad.get()))) Self->VideoLinked = true;
}

void TFramePipeline::NoMorePads(GstElement* Decoder, gpointer Data) {
  auto* Self = static_cast<TFramePipeline*>(Data);
  if (Self->VideoLinked) return;
  // Sound only, for instance: nothing would ever reach the picture.
  Self->NoVideo = true;
  GError* Error =
      g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_WRONG_TYPE, "no picture stream");
  gst_element_post_message(Decoder, gst_message_new_error(GST_OBJECT(Decoder), Error, nullptr));
  g_error_free(Error);
}

GstFlowReturn TFramePipeline::NewSample(GstAppSink* Sink, gpointer Data) {
  TSampleRef Pulled(gst_app_sink_pull_sample(Sink));
  if (!Pulled) return GST_FLOW_OK;
  // The appsink reuses its sample object for the next frame, so the frame is kept in one of its
  // own.
  static_cast<TFramePipeline*>(Data)->Frames.Keep(gst_sample_new(
      gst_sample_get_buffer(Pulled.get()), gst_sample_get_caps(Pulled.get()), nullptr, nullptr));
  return GST_FLOW_OK;
}

void TFramePipeline::Handle(GstMessage* Message) {
  switch (GST_MESSAGE_TYPE(Message)) {
    case GST_MESSAGE_ELEMENT:
      if (gst_is_missing_plugin_message(Message) && MissingDecoder.isEmpty()) {
        gchar* Description = gst_missing_plugin_message_get_description(Message);
        MissingDecoder = QString::fromUtf8(Description);
        g_free(Description);
        const GstStructure* Details = gst_message_get_structure(Message);
        if (const GValue* Detail = gst_structure_get_value(Details, "detail");
            Detail && GST_VALUE_HOLDS_CAPS(Detail)) {
          gchar* Text = gst_caps_to_string(gst_value_get_caps(Detail));
          MissingCaps = QString::fromUtf8(Text);
          g_free(Text);
        }
      }
      break;
    case GST_MESSAGE_ERROR:
      if (Events.Failed) Events.Failed(ReasonOf(Message));
      break;
    case GST_MESSAGE_EOS:
      if (Events.Ended) Events.Ended();
      break;
    default:
      break;
  }
}

QString TFramePipeline::ReasonOf(GstMessage* Error) const {
  // An error with nothing known about it.
  if (!MissingDecoder.isEmpty()) {
    return QStringLiteral(
               "再生に必要なプラグインがありません（%1）。%2 をインストールしてください。")
        .arg(MissingDecoder, PackageFor(MissingCaps));
  }
  if (NoVideo) return QStringLiteral("映像が入っていません（音声だけのファイルなど）。");
  return Error ? ErrorTextOf(Error) : QString();
}

QString TFramePipeline::TakeErrorReason(const QString& Otherwise) {
  // The element that failed may post its error a moment after the state change has failed.
  TGstRef<GstBus> Bus(gst_element_get_bus(Pipeline.get()));
  while (TMessageRef Message{gst_bus_timed_pop(Bus.get(), ErrorWait)}) {
    if (GST_MESSAGE_TYPE(Message.get()) == GST_MESSAGE_ERROR) return ReasonOf(Message.get());
    Handle(Message.get());
  }
  const QString Known = ReasonOf(nullptr);
  return Known.isEmpty() ? Otherwise : Known;
}

void TFramePipeline::Play() {
  Frames.Clear();
  if (gst_element_set_state(Pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    const QString Reason = TakeErrorReason(QStringLiteral("再生を開始できません。"));
    gst_element_set_state(Pipeline.get(), GST_STATE_NULL);
    throw Failure(Reason);
  }
}

QSize TFramePipeline::Preroll(int Milliseconds) {
  gst_element_set_state(Pipeline.get(), GST_STATE_PAUSED);
  const GstStateChangeReturn Result = gst_element_get_state(
      Pipeline.get(), nullptr, nullptr, GstClockTime(Milliseconds) * GST_MSECOND);
  if (Result == GST_STATE_CHANGE_FAILURE) {
    const QString Reason = TakeErrorReason(QStringLiteral("読み込めません。"));
    gst_element_set_state(Pipeline.get(), GST_STATE_NULL);
    throw Failure(Reason);
  }
  if (Result != GST_STATE_CHANGE_SUCCESS) {
    gst_element_set_state(Pipeline.get(), GST_STATE_NULL);
    throw Failure(QStringLiteral("%1 秒たっても最初の映像が届きません。").arg(Milliseconds / 1000));
  }
  // The picture size from the negotiated format, or, for a JPEG picture whose header the format
  // does not carry, from the picture itself.
  TGstRef<GstPad> SinkPad(gst_element_get_static_pad(Sink, "sink"));
  TCapsRef Caps(gst_pad_get_current_caps(SinkPad.get()));
  int Width = 0, Height = 0;
  if (Caps && gst_structure_get_int(gst_caps_get_structure(Caps.get(), 0), "width", &Width) &&
      gst_structure_get_int(gst_caps_get_structure(Caps.get(), 0), "height", &Height)) {
    return QSize(Width, Height);
  }
  TNewestFrame First;
  TSampleRef Preroll(gst_app_sink_pull_preroll(GST_APP_SINK(Sink)));
  if (Preroll)
    First.Keep(gst_sample_new(gst_sample_get_buffer(Preroll.get()),
                              gst_sample_get_caps(Preroll.get()), nullptr, nullptr));
  const std::optional<QImage> Picture = First.Picture();
  if (!Picture || Picture->isNull()) throw Failure(QStringLiteral("映像の大きさが分かりません。"));
  return Picture->size();
}

void TFramePipeline::Rewind() {
  if (gst_element_seek_simple(Pipeline.get(), GST_FORMAT_TIME,
                              GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0)) {
    return;
  }
  // A stream that cannot seek starts over from the beginning.
  gst_element_set_state(Pipeline.get(), GST_STATE_READY);
  gst_element_set_state(Pipeline.get(), GST_STATE_PLAYING);
}

void TFramePipeline::Stop() {
  gst_element_set_state(Pipeline.get(), GST_STATE_NULL);
  Frames.Clear();
}
