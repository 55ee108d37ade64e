#include "capture/webcam.h"

#include "capture/media_description.h"

namespace {

// A camera that has sent nothing this long after Play is reported (once) instead of leaving a
// silent, empty preview; it keeps playing, so frames that come later still show.
constexpr int FirstFrameSeconds = 5;

// The frame rate asked for when a format offers several: the camera's usual rate, short
// exposures, and no cost to speak of, since only the frames the window shows are decoded.
constexpr int PreferredFramesPerSecond = 30;

bool NeedsDecoder(const GstStructure* Structure) {
  return !gst_structure_has_name(Structure, "video/x-raw") &&
         !gst_structure_has_name(Structure, "image/jpeg");
}

}  // namespace

TWebcam::TWebcam(GstDevice* Device) : Source(GST_DEVICE(gst_object_ref(Device))) {
  gchar* DisplayName = gst_device_get_display_name(Device);
  Name = QString::fromUtf8(DisplayName);
  g_free(DisplayName);
  FirstFrameWatch.setSingleShot(true);
  FirstFrameWatch.setInterval(FirstFrameSeconds * 1000);
  connect(&FirstFrameWatch, &QTimer::timeout, this, &TWebcam::FirstFrameOverdue);
}

TWebcam::~TWebcam() { Release(); }

QString TWebcam::FriendlyName() const { return Name; }

void TWebcam::RequireBuilt() const {
  if (!Built) throw Failure(QStringLiteral("キャプチャグラフが作られていません。"));
}

void TWebcam::RequirePresent() const {
  if (Gone) throw Failure(QStringLiteral("カメラ「%1」は取り外されています。").arg(Name));
}

TMediaTypeList TWebcam::MediaTypes() {
  RequireBuilt();
  RequirePresent();
  // The device's caps as its provider read them: no stream is started for this.
  TCapsRef Caps(gst_device_get_caps(Source.get()));
  TMediaTypeList Types;
  if (!Caps) return Types;
  for (guint i = 0; i < gst_caps_get_size(Caps.get()); ++i) {
    const std::optional<TVideoInfo> Info = VideoInfoOf(gst_caps_get_structure(Caps.get(), i));
    if (Info)
      Types.push_back(
          {VideoInfoDescription(*Info), Info->Width, Info->Height, static_cast<int>(i)});
  }
  return Types;
}

void TWebcam::Build() {
  Release();
  RequirePresent();
  Built = true;
}

void TWebcam::Release() {
  Stop();
  Pipeline.reset();
  Chosen.reset();
  Built = false;
}

void TWebcam::SetFormat(const TMediaType& Type) {
  RequireBuilt();
  RequirePresent();
  TCapsRef Caps(gst_device_get_caps(Source.get()));
  // A format the device does not have is refused: the camera streams in a format of its own choice.
  if (!Caps || Type.NativeIndex < 0 ||
      Type.NativeIndex >= static_cast<int>(gst_caps_get_size(Caps.get())))
    return;
  const auto Index = static_cast<guint>(Type.NativeIndex);
  GstStructure* Structure = gst_structure_copy(gst_caps_get_structure(Caps.get(), Index));
  gst_structure_fixate_field_nearest_fraction(Structure, "framerate", PreferredFramesPerSecond, 1);
  Chosen.reset(gst_caps_new_empty());
  gst_caps_append_structure_full(Chosen.get(), Structure,
                                 gst_caps_features_copy(gst_caps_get_features(Caps.get(), Index)));
}

void TWebcam::Play() {
  RequireBuilt();
  RequirePresent();
  Stop();
  Pipeline.reset();
  GstElement* Element = gst_device_create_element(Source.get(), nullptr);
  if (!Element) throw Failure(QStringLiteral("カメラ「%1」を開けません。").arg(Name));
  const bool Decode = Chosen && NeedsDecoder(gst_caps_get_structure(Chosen.get(), 0));
  TPipelineEvents Events;
  Events.Failed = [this](const QString& Reason) { StreamFailed(Reason); };
  Events.Ended = [this] {
    FailWhilePlaying(QStringLiteral("カメラ「%1」の映像が終わりました。").arg(Name));
  };
  Pipeline = std::make_unique<TFramePipeline>(
      Element, Chosen ? gst_caps_ref(Chosen.get()) : nullptr, Decode, true, std::move(Events));
  try {
    Pipeline->Play();
  } catch (const std::exception& Error) {
    throw Failure(QStringLiteral("カメラ「%1」を開始できません: %2")
                      .arg(Name, QString::fromUtf8(Error.what())));
  }
  Playing = true;
  FirstFrameWatch.start();
}

void TWebcam::Stop() {
  FirstFrameWatch.stop();
  Playing = false;
  if (Pipeline) Pipeline->Stop();
}

TGraphState TWebcam::State() const {
  if (!Built) return TGraphState::Uninitialized;
  return Playing ? TGraphState::Playing : TGraphState::Stopped;
}

std::optional<QImage> TWebcam::NewestFrame() {
  if (!Playing || !Pipeline) return std::nullopt;
  return Pipeline->NewestFrame();
}

void TWebcam::MarkUnplugged() {
  if (Gone) return;
  Gone = true;
  FailWhilePlaying(QStringLiteral("カメラ「%1」が取り外されました。").arg(Name));
  emit Unplugged();
}

void TWebcam::StreamFailed(const QString& Reason) {
  FailWhilePlaying(QStringLiteral("カメラ「%1」の映像が止まりました: %2").arg(Name, Reason));
}

void TWebcam::FirstFrameOverdue() {
  if (!Playing || !Pipeline || Pipeline->FramesArrived() > 0) return;
  // Reported once; the stream goes on, in case the camera is only slow.
  emit Failed(QStringLiteral("カメラ「%1」から %2 秒たっても映像が届きません。")
                  .arg(Name)
                  .arg(FirstFrameSeconds));
}

void TWebcam::FailWhilePlaying(const QString& Reason) {
  // Errors before Play returns are thrown by Play itself; only later ones are reported, once.
  if (!Playing) return;
  Stop();
  emit Failed(Reason);
}
