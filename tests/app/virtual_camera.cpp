/*
 * Feeds GStreamer's device monitoring from two lists of devices held in this process, and builds
 * each device's picture stream on demand. Plug puts a device in the Plugged list, and the provider
 * reports that list when probed or started; later changes are announced only while the provider
 * runs. When a stream is asked for, CreateElement returns a bin with an empty pad, and BuildStream
 * fills it once that pad is linked. Tests steer a stream through fields of its device: the valve
 * holds frames back, and a pad probe on the streaming thread swaps in defective ones, so the
 * defect and its counter are accessed atomically.
 */
#include "virtual_camera.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

// ---- the device -------------------------------------------------------------------------------

struct PelmoraVirtualDevice {
  // Must stay the first field: GObject treats a pointer to the device and a pointer to its parent
  // as the same address.
  GstDevice Parent;
  // Weak pointers to the parts of the stream made last, cleared when it goes.
  GstElement* Source;
  GstElement* Valve;
  // Kept in the device as well as in the valve, so that a stream built later starts out held.
  gboolean Held;
  gint Streams;
  // Null for the moving test picture; otherwise CreateElement hands out what this returns.
  GstElement* (*MakeStream)();
  // A VirtualCameras::TDefect, read by the streaming thread, and the frames it has changed.
  gint Defect;
  // Raised on the streaming thread and read by the test, hence atomic access on both sides.
  gint DefectiveFrames;
};

struct PelmoraVirtualDeviceClass {
  GstDeviceClass Parent;
};

GType pelmora_virtual_device_get_type();
// Defines the type function declared above, and ties in the class_init and init functions below by
// their name prefix.
G_DEFINE_TYPE(PelmoraVirtualDevice, pelmora_virtual_device, GST_TYPE_DEVICE)

PelmoraVirtualDevice* AsVirtual(GstDevice* Device) {
  return G_TYPE_CHECK_INSTANCE_CAST(Device, pelmora_virtual_device_get_type(),
                                    PelmoraVirtualDevice);
}

// ---- the frames' defects ----------------------------------------------------------------------

using VirtualCameras::TDefect;

// Where the segment with Marker begins in a JPEG, or -1.
qsizetype FindSegment(const QByteArray& Jpeg, unsigned char Marker) {
  // The first two bytes are the start-of-image marker, which has no length field.
  qsizetype at = 2;
  // Four bytes are needed for a marker and its length. The walk ends at the first place that does
  // not begin with 0xFF.
  while (at + 4 <= Jpeg.size() && uchar(Jpeg[at]) == 0xFF) {
    if (uchar(Jpeg[at + 1]) == Marker) return at;
    // The big-endian length counts its own two bytes but not the marker: 00 10 is 16, so the next
    // segment begins 18 bytes on.
    at += 2 + (qsizetype(uchar(Jpeg[at + 2])) << 8 | uchar(Jpeg[at + 3]));
  }
  return -1;
}

// Rewrites only the size stated in a baseline frame header; the compressed picture stays as it
// was. After the marker (2 bytes), the length (2) and the sample precision (1) come height, then
// width, high byte first: 320 x 240 is written as 00 F0 01 40. A frame without that header comes
// back unchanged.
QByteArray WithHeaderSize(QByteArray Jpeg, int Width, int Height) {
  const qsizetype frame = FindSegment(Jpeg, 0xC0);
  if (frame < 0) return Jpeg;
  Jpeg[frame + 5] = char(Height >> 8);
  Jpeg[frame + 6] = char(Height & 0xFF);
  Jpeg[frame + 7] = char(Width >> 8);
  Jpeg[frame + 8] = char(Width & 0xFF);
  return Jpeg;
}

// The buffer starts uninitialized because the loop overwrites every byte, with values from 0 to
// 255.
QByteArray RandomBytes(qsizetype Size) {
  QByteArray bytes(Size, Qt::Uninitialized);
  for (char& byte : bytes) byte = char(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QByteArray WithDefect(const QByteArray& Frame, TDefect Defect) {
  switch (Defect) {
    case TDefect::CutShort:
      // Integer division rounds down: 1001 bytes leave 500.
      return Frame.left(Frame.size() / 2);
    case TDefect::RandomBytes:
      return RandomBytes(Frame.size());
    case TDefect::HeaderThenGarbage: {
      // The headers up to the scan's own, then noise where the picture's data should be.
      const qsizetype scan = FindSegment(Frame, 0xDA);
      // Without a scan header there is no place where the noise could begin.
      if (scan < 0) return Frame;
      const qsizetype data =
          scan + 2 + (qsizetype(uchar(Frame[scan + 2])) << 8 | uchar(Frame[scan + 3]));
      // Two bytes are kept free for the end-of-image marker, so the frame keeps its length and
      // still ends like a whole JPEG.
      return Frame.left(data) + RandomBytes(Frame.size() - data - 2) + QByteArray("\xFF\xD9", 2);
    }
    case TDefect::OtherSize:
      return WithHeaderSize(Frame, 320, 240);
    case TDefect::Empty:
      return {};
    case TDefect::OneByte:
      return QByteArray(1, char(0xFF));
    case TDefect::HugeHeader:
      return WithHeaderSize(Frame, 30000, 20000);
    case TDefect::WithoutHuffmanTables: {
      // As many UVC cameras send motion-JPEG: the decoder is to use the standard tables.
      QByteArray stripped = Frame;
      // Searches from the start after each removal, since the later segments have moved. A table
      // with length 00 1F (31) loses 33 bytes, marker included.
      for (qsizetype table; (table = FindSegment(stripped, 0xC4)) >= 0;)
        stripped.remove(
            table, 2 + (qsizetype(uchar(stripped[table + 2])) << 8 | uchar(stripped[table + 3])));
      return stripped;
    }
    case TDefect::None:
      break;
  }
  return Frame;
}

// Buffer probe that replaces the frame in passing. The new buffer goes into the probe info and the
// old one is released here, so the pad goes on owning exactly one.
GstPadProbeReturn ChangeFrame(GstPad*, GstPadProbeInfo* Info, gpointer Data) {
  auto* self = static_cast<PelmoraVirtualDevice*>(Data);
  // Read once per frame, so a change made by the test meanwhile applies from the next frame.
  const auto defect = TDefect(g_atomic_int_get(&self->Defect));
  if (defect == TDefect::None) return GST_PAD_PROBE_OK;
  GstBuffer* frame = GST_PAD_PROBE_INFO_BUFFER(Info);
  GstMapInfo map;
  if (!gst_buffer_map(frame, &map, GST_MAP_READ)) return GST_PAD_PROBE_OK;
  // QByteArray copies the mapped bytes, so the frame can be unmapped before the new buffer is
  // made.
  const QByteArray bytes =
      WithDefect(QByteArray(reinterpret_cast<const char*>(map.data), qsizetype(map.size)), defect);
  gst_buffer_unmap(frame, &map);
  GstBuffer* changed = bytes.isEmpty()
                           ? gst_buffer_new()
                           : gst_buffer_new_memdup(bytes.constData(), size_t(bytes.size()));
  // Carries over timestamps and flags; without them the changed frame would lose its place in the
  // stream's timing.
  gst_buffer_copy_into(changed, frame, GST_BUFFER_COPY_METADATA, 0, -1);
  gst_buffer_unref(frame);
  GST_PAD_PROBE_INFO_DATA(Info) = changed;
  g_atomic_int_inc(&self->DefectiveFrames);
  return GST_PAD_PROBE_OK;
}

// The stream is put together once the capture layer has linked it and asked for a format: the
// bin's pad then learns the format from the element it is linked to.
void BuildStream(GstPad* Ghost, GstPad* Peer, gpointer Data) {
  auto* self = static_cast<PelmoraVirtualDevice*>(Data);
  // Returns a reference of its own, released once the pad has its target.
  GstElement* bin = GST_ELEMENT(gst_object_get_parent(GST_OBJECT(Ghost)));
  GstCaps* offered = gst_device_get_caps(GST_DEVICE(self));
  GstCaps* asked = gst_pad_query_caps(Peer, offered);
  // The peer's answer is already limited to the offered formats. If nothing matches, the first
  // offered one is used. Fixating leaves a single format: a framerate of { 30/1, 15/1 } becomes
  // 30/1. It also consumes the reference passed in, hence the extra one.
  GstCaps* format = gst_caps_fixate(gst_caps_is_empty(asked) ? gst_caps_copy_nth(offered, 0)
                                                             : gst_caps_ref(asked));
  gst_caps_unref(asked);
  gst_caps_unref(offered);

  GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
  // A live source delivers frames at the pace of the clock, as a camera does, instead of as fast
  // as they are consumed.
  g_object_set(source, "is-live", TRUE, nullptr);
  gst_util_set_object_arg(G_OBJECT(source), "pattern", "ball");
  GstElement* shape = gst_element_factory_make("capsfilter", nullptr);
  GstElement* valve = gst_element_factory_make("valve", nullptr);
  // Applies a hold set before this stream existed, so not even its first frame gets through.
  g_object_set(valve, "drop", self->Held, nullptr);
  gst_bin_add_many(GST_BIN(bin), source, shape, valve, nullptr);
  GstStructure* picture = gst_caps_get_structure(format, 0);
  if (gst_structure_has_name(picture, "image/jpeg")) {
    // The encoder needs raw input, so the filter before it asks for the same size and rate under a
    // raw name and pixel format.
    GstCaps* raw = gst_caps_copy(format);
    gst_structure_set_name(gst_caps_get_structure(raw, 0), "video/x-raw");
    gst_structure_set(gst_caps_get_structure(raw, 0), "format", G_TYPE_STRING, "I420", nullptr);
    g_object_set(shape, "caps", raw, nullptr);
    gst_caps_unref(raw);
    GstElement* encoder = gst_element_factory_make("jpegenc", nullptr);
    gst_bin_add(GST_BIN(bin), encoder);
    gst_element_link_many(source, shape, encoder, valve, nullptr);
  } else {
    g_object_set(shape, "caps", format, nullptr);
    gst_element_link_many(source, shape, valve, nullptr);
  }
  gst_caps_unref(format);
  // The probe sits behind the valve, so held frames never reach it and are not counted as
  // defective.
  GstPad* out = gst_element_get_static_pad(valve, "src");
  // The probe keeps the device alive for as long as the stream may call it.
  gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, ChangeFrame, gst_object_ref(self),
                    gst_object_unref);
  gst_ghost_pad_set_target(GST_GHOST_PAD(Ghost), out);
  gst_object_unref(out);
  gst_object_unref(bin);

  // An older stream may still be alive. Were its weak pointers left registered, its end would
  // clear the fields that by then point to the new stream.
  if (self->Source)
    g_object_remove_weak_pointer(G_OBJECT(self->Source),
                                 reinterpret_cast<gpointer*>(&self->Source));
  if (self->Valve)
    g_object_remove_weak_pointer(G_OBJECT(self->Valve), reinterpret_cast<gpointer*>(&self->Valve));
  self->Source = source;
  self->Valve = valve;
  g_object_add_weak_pointer(G_OBJECT(source), reinterpret_cast<gpointer*>(&self->Source));
  g_object_add_weak_pointer(G_OBJECT(valve), reinterpret_cast<gpointer*>(&self->Valve));
}

// Counts the request before choosing the stream, so those from MakeStream count too; they get
// neither the valve nor the defect probe. Otherwise the pad has no target until its "linked"
// signal runs BuildStream.
GstElement* CreateElement(GstDevice* Device, const gchar* Name) {
  auto* self = AsVirtual(Device);
  ++self->Streams;
  if (self->MakeStream) return self->MakeStream();
  GstElement* bin = gst_bin_new(Name);
  GstPad* ghost = gst_ghost_pad_new_no_target("src", GST_PAD_SRC);
  g_signal_connect(ghost, "linked", G_CALLBACK(BuildStream), self);
  gst_element_add_pad(bin, ghost);
  return bin;
}

void pelmora_virtual_device_class_init(PelmoraVirtualDeviceClass* Class) {
  GST_DEVICE_CLASS(Class)->create_element = CreateElement;
}

// GObject zeroes new instances: no stream, no hold, a count of 0, and TDefect::None, which is 0.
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

// The devices plugged in now, and those unplugged (which may come back), each with one reference.
std::vector<GstDevice*> Plugged;
// A device moves between the two lists together with its reference, so unplugging does not free
// it.
std::vector<GstDevice*> Unplugged;

// Registration and the lookup in RunningProvider must use the same name.
constexpr const char* ProviderName = "pelmoravirtualcameras";

// The caller owns the returned list and a reference to each device in it.
GList* Probe(GstDeviceProvider*) {
  GList* devices = nullptr;
  for (GstDevice* device : Plugged) devices = g_list_append(devices, gst_object_ref(device));
  return devices;
}

// As a real provider does, a start announces the devices present.
gboolean Start(GstDeviceProvider* Provider) {
  for (GstDevice* device : Plugged) gst_device_provider_device_add(Provider, device);
  return TRUE;
}

void pelmora_virtual_provider_class_init(PelmoraVirtualProviderClass* Class) {
  GstDeviceProviderClass* provider = GST_DEVICE_PROVIDER_CLASS(Class);
  provider->probe = Probe;
  provider->start = Start;
  gst_device_provider_class_set_static_metadata(provider, "Pelmora virtual cameras", "Source/Video",
                                                "Test cameras inside the test program", "Pelmora");
}

void pelmora_virtual_provider_init(PelmoraVirtualProvider*) {}

gboolean InitPlugin(GstPlugin* Plugin) {
  return gst_device_provider_register(Plugin, ProviderName, GST_RANK_PRIMARY,
                                      pelmora_virtual_provider_get_type());
}

// The provider, when a monitor has started it; with a reference.
GstDeviceProvider* RunningProvider() {
  GstDeviceProvider* provider = gst_device_provider_factory_get_by_name(ProviderName);
  // With no monitor running there is nobody to tell; Start announces the plugged devices later.
  if (provider && !gst_device_provider_is_started(provider)) {
    gst_object_unref(provider);
    return nullptr;
  }
  return provider;
}

}  // namespace

namespace VirtualCameras {

// The static initializer does the work on the first call only; later calls just repeat the
// assertion.
void Register() {
  static const bool registered = [] {
    gst_init(nullptr, nullptr);
    // The machine's own providers (V4L2, PipeWire...) are set aside, so the tests see only
    // virtual cameras whatever the machine has plugged in.
    GList* providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    // Device monitors pass over providers of rank NONE. This must precede the registration below,
    // or the loop would demote the virtual provider as well.
    for (GList* item = providers; item; item = item->next)
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(providers);
    return gst_plugin_register_static(
        GST_VERSION_MAJOR, GST_VERSION_MINOR, "pelmoravirtual", "Virtual test cameras", InitPlugin,
        "1.0", "LGPL", "pelmora-tests", "pelmora-tests", "https://example.invalid/pelmora");
  }();
  g_assert(registered);
}

GstDevice* PlugWithStream(const QString& Name, const QString& Caps, GstElement* (*MakeStream)()) {
  GstDevice* device = Plug(Name, Caps);
  AsVirtual(device)->MakeStream = MakeStream;
  return device;
}

// The returned pointer is borrowed: the list holds the reference, and UnplugAll gives it up.
GstDevice* Plug(const QString& Name, const QString& Caps, const QString& Properties) {
  GstCaps* formats = gst_caps_from_string(Caps.toUtf8().constData());
  GstStructure* properties =
      Properties.isEmpty() ? nullptr
                           : gst_structure_from_string(Properties.toUtf8().constData(), nullptr);
  auto* device = GST_DEVICE(g_object_new(pelmora_virtual_device_get_type(), "display-name",
                                         Name.toUtf8().constData(), "caps", formats, "device-class",
                                         "Video/Source", "properties", properties, nullptr));
  if (properties) gst_structure_free(properties);
  gst_caps_unref(formats);
  // Turns the floating reference of the new object into the one the list owns.
  gst_object_ref_sink(device);
  Plugged.push_back(device);
  Announce(device);
  return device;
}

void Announce(GstDevice* Device) {
  if (GstDeviceProvider* provider = RunningProvider()) {
    gst_device_provider_device_add(provider, Device);
    gst_object_unref(provider);
  }
}

void Unplug(GstDevice* Device) {
  const auto found = std::find(Plugged.begin(), Plugged.end(), Device);
  // A device that is not plugged in is left alone, so a second Unplug does nothing.
  if (found == Plugged.end()) return;
  Plugged.erase(found);
  Unplugged.push_back(Device);
  if (GstDeviceProvider* provider = RunningProvider()) {
    gst_device_provider_device_remove(provider, Device);
    gst_object_unref(provider);
  }
}

// The same object returns with its stream count, hold and defect intact, but at the end of the
// list: with A and B, unplugging and replugging A gives B, A.
void Replug(GstDevice* Device) {
  const auto found = std::find(Unplugged.begin(), Unplugged.end(), Device);
  if (found == Unplugged.end()) return;
  Unplugged.erase(found);
  Plugged.push_back(Device);
  Announce(Device);
}

// Running monitors get no removal message. Pointers obtained from Plug must not be used afterwards
// unless the caller holds a reference of its own.
void UnplugAll() {
  for (GstDevice* device : Plugged) gst_object_unref(device);
  for (GstDevice* device : Unplugged) gst_object_unref(device);
  Plugged.clear();
  Unplugged.clear();
}

void BreakStream(GstDevice* Device) {
  PelmoraVirtualDevice* self = AsVirtual(Device);
  // Null before the first stream is built and after the last one is gone.
  if (!self->Source) return;
  GError* error =
      g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, "Virtual camera broke down");
  // Only the message is sent, in the source's name; the elements themselves are not stopped here.
  // The message keeps its own copy of the error.
  gst_element_post_message(self->Source,
                           gst_message_new_error(GST_OBJECT(self->Source), error, nullptr));
  g_error_free(error);
}

// Stores the wish for later streams, and also switches the valve of the latest stream if that is
// still alive.
void HoldFrames(GstDevice* Device, bool Held) {
  PelmoraVirtualDevice* self = AsVirtual(Device);
  self->Held = Held;
  if (self->Valve) g_object_set(self->Valve, "drop", Held, nullptr);
}

// Grows with each CreateElement call and is never reset, not even by Replug.
int StreamsMade(GstDevice* Device) { return AsVirtual(Device)->Streams; }

// Takes effect at the next frame to reach the probe; TDefect::None lets frames through unchanged
// again.
void SendDefects(GstDevice* Device, TDefect Defect) {
  g_atomic_int_set(&AsVirtual(Device)->Defect, int(Defect));
}

int DefectiveFrames(GstDevice* Device) {
  return g_atomic_int_get(&AsVirtual(Device)->DefectiveFrames);
}

}  // namespace VirtualCameras
