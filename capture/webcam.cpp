#include "capture/webcam.h"
#include "capture/capture_messages.h"

#include "capture/media_description.h"

#include <initializer_list>
#include <utility>

namespace {

// A camera that has sent nothing this long (since Play, or since its last frame) is reported
// instead of leaving a silent or frozen preview; it keeps playing, so frames that come later
// still show, and clear the report.
constexpr int StallSeconds = 5;
// Frames that arrive but none of which can be shown, for this long, are reported as damage.
constexpr int DamageMilliseconds = 3000;
constexpr int HealthCheckMilliseconds = 250;
// A camera pulled out usually fails its stream a moment before the device monitor reports it
// gone: a stream error waits this long, so that it is reported as the removal it is.
constexpr int UnplugGraceMilliseconds = 1500;

// The frame rate asked for when a format offers several: the camera's usual rate, short
// exposures, and no cost to speak of, since only the frames the window shows are decoded.
constexpr int PreferredFramesPerSecond = 30;

// The first of the device's properties Keys that its provider sets, or "".
QString FirstProperty(GstDevice* Device, std::initializer_list<const char*> Keys) {
  GstStructure* properties = gst_device_get_properties(Device);
  QString found;
  for (const char* key : Keys) {
    const gchar* value = properties ? gst_structure_get_string(properties, key) : nullptr;
    if (value && *value) {
      found = QString::fromUtf8(value);
      break;
    }
  }
  if (properties) gst_structure_free(properties);
  return found;
}

// Where the device sits on the machine, as its provider tells it (V4L2, PipeWire), or "".
QString DevicePath(GstDevice* Device) {
  return FirstProperty(Device, {"device.path", "api.v4l2.path", "object.path"});
}

bool NeedsDecoder(const GstStructure* Structure) {
  return !gst_structure_has_name(Structure, "video/x-raw") &&
         !gst_structure_has_name(Structure, "image/jpeg");
}

}  // namespace

TWebcam::TWebcam(GstDevice* Device) : fSource(GST_DEVICE(gst_object_ref(Device))) {
  gchar* displayName = gst_device_get_display_name(Device);
  fName = QString::fromUtf8(displayName);
  g_free(displayName);
  fPath = DevicePath(Device);
  fHealthWatch.setInterval(HealthCheckMilliseconds);
  connect(&fHealthWatch, &QTimer::timeout, this, &TWebcam::CheckHealth);
  fFailureGrace.setSingleShot(true);
  fFailureGrace.setInterval(UnplugGraceMilliseconds);
  connect(&fFailureGrace, &QTimer::timeout, this, &TWebcam::ReportPendingFailure);
}

TWebcam::~TWebcam() { Release(); }

QString TWebcam::FriendlyName() const { return fName; }

QString TWebcam::Identity() const {
  // The device's properties as its provider gives them: the USB port survives a renumbering of
  // /dev/video*, the node's path or PipeWire's object path serve otherwise.
  const QString identity = FirstProperty(
      fSource.get(), {"device.bus_path", "device.path", "api.v4l2.path", "object.path"});
  return identity.isEmpty() ? fName : identity;
}

void TWebcam::RequireBuilt() const {
  if (!fBuilt) throw Failure(CaptureText::GraphNotBuilt());
}

void TWebcam::RequirePresent() const {
  if (fGone) throw Failure(CaptureText::CameraGone(fName));
}

TMediaTypeList TWebcam::MediaTypes() {
  RequireBuilt();
  RequirePresent();
  // The device's caps as its provider read them: no stream is started for this.
  TCapsRef caps(gst_device_get_caps(fSource.get()));
  TMediaTypeList types;
  if (!caps) return types;
  for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i) {
    const std::optional<TVideoInfo> info = VideoInfoOf(gst_caps_get_structure(caps.get(), i));
    if (info)
      types.push_back(
          {VideoInfoDescription(*info), info->Width, info->Height, static_cast<int>(i)});
  }
  return types;
}

bool TWebcam::IsSameCamera(GstDevice* Device) const {
  if (Device == fSource.get()) return true;
  gchar* displayName = gst_device_get_display_name(Device);
  const bool sameName = QString::fromUtf8(displayName) == fName;
  g_free(displayName);
  return sameName && DevicePath(Device) == fPath;
}

void TWebcam::Build() {
  Release();
  RequirePresent();
  fBuilt = true;
}

void TWebcam::Release() {
  Stop();
  fFailureGrace.stop();
  fPendingFailure.clear();
  fPipeline.reset();
  fChosen.reset();
  fBuilt = false;
}

void TWebcam::SetFormat(const TMediaType& Type) {
  RequireBuilt();
  RequirePresent();
  TCapsRef caps(gst_device_get_caps(fSource.get()));
  // A format the device does not have is refused: the camera streams in a format of its own choice.
  if (!caps || Type.NativeIndex < 0 ||
      Type.NativeIndex >= static_cast<int>(gst_caps_get_size(caps.get())))
    return;
  const auto index = static_cast<guint>(Type.NativeIndex);
  GstStructure* structure = gst_structure_copy(gst_caps_get_structure(caps.get(), index));
  gst_structure_fixate_field_nearest_fraction(structure, "framerate", PreferredFramesPerSecond, 1);
  fChosen.reset(gst_caps_new_empty());
  gst_caps_append_structure_full(fChosen.get(), structure,
                                 gst_caps_features_copy(gst_caps_get_features(caps.get(), index)));
}

void TWebcam::Play() {
  RequireBuilt();
  RequirePresent();
  Stop();
  fPipeline.reset();
  GstElement* element = gst_device_create_element(fSource.get(), nullptr);
  if (!element) throw Failure(CaptureText::CameraCannotOpen(fName));
  const bool decode = fChosen && NeedsDecoder(gst_caps_get_structure(fChosen.get(), 0));
  TPipelineEvents events;
  events.Failed = [this](const QString& Reason) { StreamFailed(Reason); };
  events.Ended = [this] { FailWhilePlaying(CaptureText::CameraStreamEnded(fName)); };
  events.Arrived = [this] { NoteFrameArrived(); };
  fPipeline = std::make_unique<TFramePipeline>(
      element, fChosen ? gst_caps_ref(fChosen.get()) : nullptr, decode, true, std::move(events));
  try {
    fPipeline->Play();
  } catch (const std::exception& error) {
    throw Failure(CaptureText::CameraCannotStart(fName, QString::fromUtf8(error.what())));
  }
  fPlaying = true;
  fFailureGrace.stop();
  fPendingFailure.clear();
  fTrouble.clear();
  fSeenArrived = fSeenWhole = 0;
  fSinceFrame.start();
  fSinceGood.start();
  fHealthWatch.start();
}

void TWebcam::Stop() {
  fHealthWatch.stop();
  fTrouble.clear();
  fPlaying = false;
  if (fPipeline) fPipeline->Stop();
}

TGraphState TWebcam::State() const {
  if (!fBuilt) return TGraphState::Uninitialized;
  return fPlaying ? TGraphState::Playing : TGraphState::Stopped;
}

std::optional<QImage> TWebcam::NewestFrame() {
  if (!fPlaying || !fPipeline) return std::nullopt;
  return fPipeline->NewestFrame();
}

void TWebcam::MarkUnplugged() {
  if (fGone) return;
  fGone = true;
  if (!fPendingFailure.isEmpty()) {
    // The stream's error was the removal.
    fFailureGrace.stop();
    fPendingFailure.clear();
    emit Failed(CaptureText::CameraUnplugged(fName));
  } else {
    FailWhilePlaying(CaptureText::CameraUnplugged(fName));
  }
  emit Unplugged();
}

void TWebcam::Replug(GstDevice* Device) {
  if (!fGone) return;
  fSource.reset(GST_DEVICE(gst_object_ref(Device)));
  fGone = false;
  emit Replugged();
}

void TWebcam::StreamFailed(const QString& Reason) {
  if (!fPlaying) return;
  Stop();
  fPendingFailure = CaptureText::CameraStreamStopped(fName, Reason);
  fFailureGrace.start();
}

void TWebcam::ReportPendingFailure() {
  if (!fPendingFailure.isEmpty()) emit Failed(std::exchange(fPendingFailure, QString()));
}

void TWebcam::CheckHealth() {
  if (!fPlaying || !fPipeline) return;
  const unsigned arrived = fPipeline->FramesArrived();
  if (arrived != fSeenArrived) {
    fSeenArrived = arrived;
    fSinceFrame.start();
  }
  // A frame is good once it passed the check on arrival and, when the window asked for it,
  // decoded.
  const unsigned whole = fPipeline->WholeFramesArrived();
  if (whole != fSeenWhole && !fPipeline->LastFrameFailed()) {
    fSeenWhole = whole;
    fSinceGood.start();
  }
  QString trouble;
  if (fSinceFrame.hasExpired(StallSeconds * 1000)) {
    trouble = arrived == 0 ? CaptureText::CameraSilent(fName, StallSeconds)
                           : CaptureText::CameraStalled(fName, StallSeconds);
  } else if (fSinceGood.hasExpired(DamageMilliseconds)) {
    // Damage while frames still come; frames that stop altogether are a stall, once it is one.
    trouble = fSinceFrame.hasExpired(HealthCheckMilliseconds * 4)
                  ? fTrouble
                  : CaptureText::CameraFramesDamaged(fName);
  }
  if (trouble == fTrouble) return;
  fTrouble = trouble;
  emit Troubled(trouble);
}

void TWebcam::FailWhilePlaying(const QString& Reason) {
  // Errors before Play returns are thrown by Play itself; only later ones are reported, once.
  if (!fPlaying) return;
  Stop();
  emit Failed(Reason);
}
