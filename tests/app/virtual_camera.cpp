#include "virtual_camera.h"

#include <algorithm>
#include <vector>

namespace {

// ---- the device -------------------------------------------------------------------------------

struct PelmoraVirtualDevice {
  GstDevice Parent;
  // Weak pointers to the parts of the stream made last, cleared when it goes.
  GstElement* Source;
  GstElement* Valve;
  gboolean Held;
  gint Streams;
  GstElement* (*MakeStream)();
};

struct PelmoraVirtualDeviceClass {
  GstDeviceClass Parent;
};

GType pelmora_virtual_device_get_type();
G_DEFINE_TYPE(PelmoraVirtualDevice, pelmora_virtual_device, GST_TYPE_DEVICE)

PelmoraVirtualDevice* AsVirtual(GstDevice* Device) {
  return G_TYPE_CHECK_INSTANCE_CAST(Device, pelmora_virtual_device_get_type(),
                                    PelmoraVirtualDevice);
}

// The stream is put together once the capture layer has linked it and asked for a format: the
// bin's pad then learns the format from the element it is linked to.
void BuildStream(GstPad* Ghost, GstPad* Peer, gpointer Data) {
  auto* Self = static_cast<PelmoraVirtualDevice*>(Data);
  GstElement* Bin = GST_ELEMENT(gst_object_get_parent(GST_OBJECT(Ghost)));
  GstCaps* Offered = gst_device_get_caps(GST_DEVICE(Self));
  GstCaps* Asked = gst_pad_query_caps(Peer, Offered);
  GstCaps* Format = gst_caps_fixate(gst_caps_is_empty(Asked) ? gst_caps_copy_nth(Offered, 0)
                                                             : gst_caps_ref(Asked));
  gst_caps_unref(Asked);
  gst_caps_unref(Offered);

  GstElement* Source = gst_element_factory_make("videotestsrc", nullptr);
  g_object_set(Source, "is-live", TRUE, nullptr);
  gst_util_set_object_arg(G_OBJECT(Source), "pattern", "ball");
  GstElement* Shape = gst_element_factory_make("capsfilter", nullptr);
  GstElement* Valve = gst_element_factory_make("valve", nullptr);
  g_object_set(Valve, "drop", Self->Held, nullptr);
  gst_bin_add_many(GST_BIN(Bin), Source, Shape, Valve, nullptr);
  GstStructure* Picture = gst_caps_get_structure(Format, 0);
  if (gst_structure_has_name(Picture, "image/jpeg")) {
    GstCaps* Raw = gst_caps_copy(Format);
    gst_structure_set_name(gst_caps_get_structure(Raw, 0), "video/x-raw");
    gst_structure_set(gst_caps_get_structure(Raw, 0), "format", G_TYPE_STRING, "I420", nullptr);
    g_object_set(Shape, "caps", Raw, nullptr);
    gst_caps_unref(Raw);
    GstElement* Encoder = gst_element_factory_make("jpegenc", nullptr);
    gst_bin_add(GST_BIN(Bin), Encoder);
    gst_element_link_many(Source, Shape, Encoder, Valve, nullptr);
  } else {
    g_object_set(Shape, "caps", Format, nullptr);
    gst_element_link_many(Source, Shape, Valve, nullptr);
  }
  gst_caps_unref(Format);
  GstPad* Out = gst_element_get_static_pad(Valve, "src");
  gst_ghost_pad_set_target(GST_GHOST_PAD(Ghost), Out);
  gst_object_unref(Out);
  gst_object_unref(Bin);

  if (Self->Source)
    g_object_remove_weak_pointer(G_OBJECT(Self->Source),
                                 reinterpret_cast<gpointer*>(&Self->Source));
  if (Self->Valve)
    g_object_remove_weak_pointer(G_OBJECT(Self->Valve), reinterpret_cast<gpointer*>(&Self->Valve));
  Self->Source = Source;
  Self->Valve = Valve;
  g_object_add_weak_pointer(G_OBJECT(Source), reinterpret_cast<gpointer*>(&Self->Source));
  g_object_add_weak_pointer(G_OBJECT(Valve), reinterpret_cast<gpointer*>(&Self->Valve));
}

GstElement* CreateElement(GstDevice* Device, const gchar* Name) {
  auto* Self = AsVirtual(Device);
  ++Self->Streams;
  if (Self->MakeStream) return Self->MakeStream();
  GstElement* Bin = gst_bin_new(Name);
  GstPad* Ghost = gst_ghost_pad_new_no_target("src", GST_PAD_SRC);
  g_signal_connect(Ghost, "linked", G_CALLBACK(BuildStream), Self);
  gst_element_add_pad(Bin, Ghost);
  return Bin;
}

void pelmora_virtual_device_class_init(PelmoraVirtualDeviceClass* Class) {
  GST_DEVICE_CLASS(Class)->create_element = CreateElement;
}

void pelmora_virtual_device_init(PelmoraVirtualDevice*) {}

// ---- the provider -----------------------------------------------------------------------------

struct PelmoraVirtualProvider {
  GstDeviceProvider Parent;
};

struct PelmoraVirtualProviderClass {
  GstDeviceProviderClass Parent;
};

GType pelmora_virtual_provider_get_type();
G_DEFINE_TYPE(PelmoraVirtualProvider, pelmora_virtual_provider, GST_TYPE_DEVICE_PROVIDER)

// The devices plugged in now, each with one reference.
std::vector<GstDevice*> Plugged;

constexpr const char* ProviderName = "pelmoravirtualcameras";

GList* Probe(GstDeviceProvider*) {
  GList* Devices = nullptr;
  for (GstDevice* Device : Plugged) Devices = g_list_append(Devices, gst_object_ref(Device));
  return Devices;
}

// As a real provider does, a start announces the devices present.
gboolean Start(GstDeviceProvider* Provider) {
  for (GstDevice* Device : Plugged) gst_device_provider_device_add(Provider, Device);
  return TRUE;
}

void pelmora_virtual_provider_class_init(PelmoraVirtualProviderClass* Class) {
  GstDeviceProviderClass* Provider = GST_DEVICE_PROVIDER_CLASS(Class);
  Provider->probe = Probe;
  Provider->start = Start;
  gst_device_provider_class_set_static_metadata(Provider, "Pelmora virtual cameras", "Source/Video",
                                                "Test cameras inside the test program", "Pelmora");
}

void pelmora_virtual_provider_init(PelmoraVirtualProvider*) {}

gboolean InitPlugin(GstPlugin* Plugin) {
  return gst_device_provider_register(Plugin, ProviderName, GST_RANK_PRIMARY,
                                      pelmora_virtual_provider_get_type());
}

// The provider, when a monitor has started it; with a reference.
GstDeviceProvider* RunningProvider() {
  GstDeviceProvider* Provider = gst_device_provider_factory_get_by_name(ProviderName);
  if (Provider && !gst_device_provider_is_started(Provider)) {
    gst_object_unref(Provider);
    return nullptr;
  }
  return Provider;
}

}  // namespace

namespace VirtualCameras {

void Register() {
  static const bool Registered = [] {
    gst_init(nullptr, nullptr);
    // The machine's own providers (V4L2, PipeWire...) are set aside, so the tests see only
    // virtual cameras whatever the machine has plugged in.
    GList* Providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* Item = Providers; Item; Item = Item->next)
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(Item->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(Providers);
    return gst_plugin_register_static(
        GST_VERSION_MAJOR, GST_VERSION_MINOR, "pelmoravirtual", "Virtual test cameras", InitPlugin,
        "1.0", "LGPL", "pelmora-tests", "pelmora-tests", "https://example.invalid/pelmora");
  }();
  g_assert(Registered);
}

GstDevice* PlugWithStream(const QString& Name, const QString& Caps, GstElement* (*MakeStream)()) {
  GstDevice* Device = Plug(Name, Caps);
  AsVirtual(Device)->MakeStream = MakeStream;
  return Device;
}

GstDevice* Plug(const QString& Name, const QString& Caps) {
  GstCaps* Formats = gst_caps_from_string(Caps.toUtf8().constData());
  auto* Device = GST_DEVICE(g_object_new(pelmora_virtual_device_get_type(), "display-name",
                                         Name.toUtf8().constData(), "caps", Formats, "device-class",
                                         "Video/Source", nullptr));
  gst_caps_unref(Formats);
  gst_object_ref_sink(Device);
  Plugged.push_back(Device);
  if (GstDeviceProvider* Provider = RunningProvider()) {
    gst_device_provider_device_add(Provider, Device);
    gst_object_unref(Provider);
  }
  return Device;
}

void Unplug(GstDevice* Device) {
  const auto Found = std::find(Plugged.begin(), Plugged.end(), Device);
  if (Found == Plugged.end()) return;
  Plugged.erase(Found);
  if (GstDeviceProvider* Provider = RunningProvider()) {
    gst_device_provider_device_remove(Provider, Device);
    gst_object_unref(Provider);
  }
  gst_object_unref(Device);
}

void UnplugAll() {
  for (GstDevice* Device : Plugged) gst_object_unref(Device);
  Plugged.clear();
}

void BreakStream(GstDevice* Device) {
  PelmoraVirtualDevice* Self = AsVirtual(Device);
  if (!Self->Source) return;
  GError* Error =
      g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, "Virtual camera broke down");
  gst_element_post_message(Self->Source,
                           gst_message_new_error(GST_OBJECT(Self->Source), Error, nullptr));
  g_error_free(Error);
}

void HoldFrames(GstDevice* Device, bool Held) {
  PelmoraVirtualDevice* Self = AsVirtual(Device);
  Self->Held = Held;
  if (Self->Valve) g_object_set(Self->Valve, "drop", Held, nullptr);
}

int StreamsMade(GstDevice* Device) { return AsVirtual(Device)->Streams; }

}  // namespace VirtualCameras
