#include "capture/machine_devices.h"

#include <algorithm>

#include "capture/file_camera.h"

TMachineDevices::TMachineDevices(QStringList CameraFiles) : fCameraFiles(std::move(CameraFiles)) {}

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
  const bool listed =
      std::any_of(fKnown.begin(), fKnown.end(),
                  [Device](const TKnownCamera& Entry) { return Entry.Device.get() == Device; });
  if (listed) return nullptr;
  auto camera = std::make_unique<TWebcam>(Device);
  fKnown.push_back({TGstRef<GstDevice>(GST_DEVICE(gst_object_ref(Device))), camera.get()});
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
  for (const QString& file : fCameraFiles) devices.push_back(std::make_unique<TFileCamera>(file));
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
      const auto entry = std::find_if(
          fKnown.begin(), fKnown.end(),
          [device](const TKnownCamera& Known) { return Known.Device.get() == device; });
      if (entry != fKnown.end()) {
        const QPointer<TWebcam> camera = entry->Camera;
        fKnown.erase(entry);
        if (camera) camera->MarkUnplugged();
      }
      break;
    }
    default:
      break;
  }
  if (device) gst_object_unref(device);
}
