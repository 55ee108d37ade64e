#include "capture/microphone.h"

#include <QByteArray>
#include <QtGlobal>

#include "capture/gst_support.h"

namespace {

bool IsDefault(GstDevice* Device) {
  GstStructure* properties = gst_device_get_properties(Device);
  if (!properties) return false;
  gboolean isDefault = FALSE;
  const bool said = gst_structure_get_boolean(properties, "is-default", &isDefault);
  gst_structure_free(properties);
  return said && isDefault;
}

// What a sound server lists as a source but records what is played (the monitor of a sink).
bool IsPlaybackMonitor(GstDevice* Device) {
  GstStructure* properties = gst_device_get_properties(Device);
  if (!properties) return false;
  const gchar* kind = gst_structure_get_string(properties, "device.class");
  const bool monitor = kind && g_str_equal(kind, "monitor");
  gst_structure_free(properties);
  return monitor;
}

}  // namespace

GstElement* MakeMicrophone() {
  EnsureGstreamer();
  if (const QByteArray asked = qgetenv("PELMORA_MICROPHONE"); !asked.isEmpty()) {
    GError* error = nullptr;
    // A description with a fault is no microphone (the parser would give what it could make).
    GstElement* source = gst_parse_bin_from_description_full(asked.constData(), TRUE, nullptr,
                                                             GST_PARSE_FLAG_FATAL_ERRORS, &error);
    if (error && source) gst_object_unref(gst_object_ref_sink(source));
    const bool made = !error;
    g_clear_error(&error);
    return made ? source : nullptr;
  }
  TGstRef<GstDeviceMonitor> monitor(gst_device_monitor_new());
  gst_device_monitor_add_filter(monitor.get(), "Audio/Source", nullptr);
  // Without starting the monitor, this asks the providers once.
  GList* devices = gst_device_monitor_get_devices(monitor.get());
  GstDevice* chosen = nullptr;
  for (GList* item = devices; item; item = item->next) {
    auto* device = GST_DEVICE(item->data);
    if (IsPlaybackMonitor(device)) continue;
    if (!chosen || IsDefault(device)) chosen = device;
  }
  GstElement* source = chosen ? gst_device_create_element(chosen, nullptr) : nullptr;
  g_list_free_full(devices, gst_object_unref);
  return source;
}
