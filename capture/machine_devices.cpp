#include "capture/machine_devices.h"

#include <algorithm>

#include "capture/file_camera.h"

TMachineDevices::TMachineDevices(QStringList CameraFiles, TStreamLimits Limits)
    : fCameraFiles(std::move(CameraFiles)), fLimits(Limits) {}

TMachineDevices::~TMachineDevices() {
  fWatch.reset();
  if (fStarted) gst_device_monitor_stop(fMonitor.get());
}

void TMachineDevices::StartMonitor() {
  if (fMonitor) return;
  EnsureGstreamer();
  fMonitor.reset(gst_device_monitor_new());
  gst_device_monitor_add_filter(fMonitor.get(), "Video/Source", nullptr);
  TGstRef<GstBus> bus(gst_device_monitor_get_bus(fMonitor.get()));
  fWatch = std::make_unique<TBusWatch>(bus.get(), [this](GstMessage* Message) { Handle(Message); });
  // Without a device provider (no camera support at all) the list is simply empty.
  fStarted = gst_device_monitor_start(fMonitor.get());
}

std::unique_ptr<TWebcam> TMachineDevices::Adopt(GstDevice* Device) {
  // Cameras the window has let go are forgotten.
  std::erase_if(fKnown, [](const QPointer<TWebcam>& Camera) { return !Camera; });
  for (const QPointer<TWebcam>& known : fKnown) {
    if (known->Device() == Device && !known->IsGone()) return nullptr;
  }
  // A camera plugged in again takes its old place: the same device, or the same name and path.
  // The system may announce it back before it reports it gone (no two cameras are at one place
  // at once): then the old device is gone now, and its removal, when it comes, names a device
  // that is no longer this camera's.
  for (const QPointer<TWebcam>& known : fKnown) {
    if (!known->IsSameCamera(Device) || (!known->IsGone() && !known->HasPlace())) continue;
    if (!known->IsGone()) known->MarkUnplugged();
    // Marking it unplugged may have let the window drop it.
    if (known) known->Replug(Device);
    return nullptr;
  }
  auto camera = std::make_unique<TWebcam>(Device, fLimits);
  fKnown.push_back(camera.get());
  return camera;
}

TDeviceList TMachineDevices::Enumerate() {
  StartMonitor();
  fKnown.clear();
  fPending.clear();
  TDeviceList devices;
  GList* present = fStarted ? gst_device_monitor_get_devices(fMonitor.get()) : nullptr;
  for (GList* item = present; item; item = item->next) {
    if (auto camera = Adopt(GST_DEVICE(item->data))) devices.push_back(std::move(camera));
  }
  g_list_free_full(present, gst_object_unref);
  for (const QString& file : fCameraFiles)
    devices.push_back(std::make_unique<TFileCamera>(file, fLimits));
  return devices;
}

TDeviceList TMachineDevices::TakePlugged() {
  TDeviceList plugged;
  // One that came and went again before it was taken is not offered.
  for (auto& camera : std::exchange(fPending, {})) {
    if (!camera->IsGone()) plugged.push_back(std::move(camera));
  }
  return plugged;
}

void TMachineDevices::Handle(GstMessage* Message) {
  GstDevice* device = nullptr;
  switch (GST_MESSAGE_TYPE(Message)) {
    case GST_MESSAGE_DEVICE_ADDED:
      gst_message_parse_device_added(Message, &device);
      if (auto camera = Adopt(device)) {
        fPending.push_back(std::move(camera));
        emit Plugged();
      }
      break;
    case GST_MESSAGE_DEVICE_REMOVED: {
      gst_message_parse_device_removed(Message, &device);
      // The camera stays known while it lives, so that it can come back.
      for (const QPointer<TWebcam>& known : fKnown) {
        if (known && known->Device() == device) {
          const QPointer<TWebcam> camera = known;
          camera->MarkUnplugged();
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  if (device) gst_object_unref(device);
}
