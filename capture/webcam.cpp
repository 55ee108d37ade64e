#include "capture/webcam.h"

#include "capture/media_description.h"

#include <initializer_list>
#include <utility>

namespace {

// The frame rate asked for when a format offers several: the camera's usual rate, short
// exposures, and no cost to speak of, since only the frames the window shows are decoded.
constexpr int PreferredFramesPerSecond = 30;

// The frame rate SetFormat asks for in a format the device offers (Structure), rounded to whole
// frames a second; 0 when the format names none.
int AskedFramesPerSecond(const GstStructure* Structure) {
  GstStructure* asked = gst_structure_copy(Structure);
  gst_structure_fixate_field_nearest_fraction(asked, "framerate", PreferredFramesPerSecond, 1);
  int numerator = 0, denominator = 0;
  const bool known =
      gst_structure_get_fraction(asked, "framerate", &numerator, &denominator) && denominator > 0;
  gst_structure_free(asked);
  return known ? (numerator + denominator / 2) / denominator : 0;
}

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

// Where the device sits on the machine, as its provider tells it (the USB port, the V4L2 node,
// PipeWire's object), or "".
QString DevicePath(GstDevice* Device) {
  return FirstProperty(Device, {"device.bus_path", "device.path", "api.v4l2.path", "object.path"});
}

bool NeedsDecoder(const GstStructure* Structure) {
  return !gst_structure_has_name(Structure, "video/x-raw") &&
         !gst_structure_has_name(Structure, "image/jpeg");
}

}  // namespace

TWebcam::TWebcam(GstDevice* Device, TStreamLimits Limits)
    : TStreamedDevice(Limits), fSource(GST_DEVICE(gst_object_ref(Device))) {
  gchar* displayName = gst_device_get_display_name(Device);
  fName = QString::fromUtf8(displayName);
  g_free(displayName);
  fPath = DevicePath(Device);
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

void TWebcam::RequireUsable() const {
  if (fGone) throw TCaptureError(About(TCaptureFaultKind::CameraGone));
}

void TWebcam::Prepare() { RequireUsable(); }

TMediaTypeList TWebcam::MediaTypes() {
  RequireBuilt();
  RequireUsable();
  // The device's caps as its provider read them: no stream is started for this.
  TCapsRef caps(gst_device_get_caps(fSource.get()));
  TMediaTypeList types;
  if (!caps) return types;
  for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i) {
    const std::optional<TVideoInfo> info = VideoInfoOf(gst_caps_get_structure(caps.get(), i));
    if (info)
      types.push_back({VideoInfoDescription(*info), info->Width, info->Height, static_cast<int>(i),
                       AskedFramesPerSecond(gst_caps_get_structure(caps.get(), i))});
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

void TWebcam::Release() {
  TStreamedDevice::Release();
  fChosen.reset();
}

void TWebcam::SetFormat(const TMediaType& Type) {
  RequireBuilt();
  RequireUsable();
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

TStreamSource TWebcam::MakeSource() {
  GstElement* element = gst_device_create_element(fSource.get(), nullptr);
  if (!element) throw TCaptureError(About(TCaptureFaultKind::CameraCannotOpen));
  TStreamSource source;
  source.Element = Own(element);
  if (fChosen) source.Format.reset(gst_caps_ref(fChosen.get()));
  source.Decode = fChosen && NeedsDecoder(gst_caps_get_structure(fChosen.get(), 0));
  source.Live = true;
  source.Name = fName;
  source.Broken = [name = fName](const TCaptureFault& Reason) {
    return TCaptureFault::Because(TCaptureFaultKind::CameraStreamStopped, name, Reason);
  };
  source.MayBeUnplugged = true;
  source.AtEnd = [this] { return About(TCaptureFaultKind::CameraStreamEnded); };
  return source;
}

TCaptureFault TWebcam::StartFailure(const TCaptureFault& Reason) const {
  return TCaptureFault::Because(TCaptureFaultKind::CameraCannotStart, fName, Reason);
}

void TWebcam::MarkUnplugged() {
  if (fGone) return;
  fGone = true;
  Stream().Unplugged(About(TCaptureFaultKind::CameraUnplugged));
  emit Unplugged();
}

void TWebcam::Replug(GstDevice* Device) {
  if (!fGone) return;
  fSource.reset(GST_DEVICE(gst_object_ref(Device)));
  fGone = false;
  emit Replugged();
}
