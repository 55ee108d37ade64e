#include "capture/machine_devices.h"

#include <algorithm>

#include "capture/file_camera.h"

TMachineDevices::TMachineDevices(QStringList CameraFiles) : CameraFiles(std::move(CameraFiles)) {}

TMachineDevices::~TMachineDevices() {
  Watch.reset();
  if (Started) gst_device_monitor_stop(Monitor.get());
}

void TMachineDevices::StartMonitor() {
  if (Monitor) return;
  EnsureGstreamer();
  Monitor.reset(gst_device_monitor_new());
  gst_device_monitor_add_filter(Monitor.get(), "Video/Source", nullptr);
  TGstRef<GstBus> Bus(gst_device_monitor_get_bus(Monitor.get()));
  Watch = std::make_unique<TBusWatch>(Bus.get(), [this](GstMessage* Message) { Handle(Message); });
  // Without a device provider (no camera support at all) the list is simply empty.
  Started = gst_device_monitor_start(Monitor.get());
}

std::unique_ptr<TWebcam> TMachineDevices::Adopt(GstDevice* Device) {
  const bool Listed = std::any_of(Known.begin(), Known.end(), [Device](const TKnownCamera& Entry) {
    return Entry.Device.get() == Device;
  });
  if (Listed) return nullptr;
  auto Camera = std::make_unique<TWebcam>(Device);
  Known.push_back({TGstRef<GstDevice>(GST_DEVICE(gst_object_ref(Device))), Camera.get()});
  return Camera;
}

TDeviceList TMachineDevices::Enumerate() {
  StartMonitor();
  Known.clear();
  Pending.clear();
  TDeviceList Devices;
  GList* Present = Started ? gst_device_monitor_get_devices(Monitor.get()) : nullptr;
  for (GList* Item = Present; Item; Item = Item->next) {
    if (auto Camera = Adopt(GST_DEVICE(Item->data))) Devices.push_back(std::move(Camera));
  }
  g_list_free_full(Present, gst_object_unref);
  for (const QString& File : CameraFiles) Devices.push_back(std::make_unique<TFileCamera>(File));
  return Devices;
}

TDeviceList TMachineDevices::TakePlugged() {
  TDeviceList Plugged;
  // One that came and went again before it was taken is not offered.
  for (auto& Camera : std::exchange(Pending, {})) {
    if (!Camera->IsGone()) Plugged.push_back(std::move(Camera));
  }
  return Plugged;
}

void TMachineDevices::Handle(GstMessage* Message) {
  GstDevice* Device = nullptr;
  switch (GST_MESSAGE_TYPE(Message)) {
    case GST_MESSAGE_DEVICE_ADDED:
      gst_message_parse_device_added(Message, &Device);
      if (auto Camera = Adopt(Device)) {
        Pending.push_back(std::move(Camera));
        emit Plugged();
      }
      break;
    case GST_MESSAGE_DEVICE_REMOVED: {
      gst_message_parse_device_removed(Message, &Device);
      const auto Entry = std::find_if(
          Known.begin(), Known.end(),
          [Device](const TKnownCamera& Known) { return Known.Device.get() == Device; });
      if (Entry != Known.end()) {
        const QPointer<TWebcam> Camera = Entry->Camera;
        Known.erase(Entry);
        if (Camera) Camera->MarkUnplugged();
      }
      break;
    }
    default:
      break;
  }
  if (Device) gst_object_unref(Device);
}
