#include "capture/frame_check.h"

#include <gst/video/video.h>

#include <cstdint>

#include "imaging/picture_reading.h"

namespace {

bool IsFrameHeader(unsigned char Marker) {
  // SOF0 to SOF15, without DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
}

bool JpegIsWhole(const GstStructure* Format, GstBuffer* Buffer) {
  GstMapInfo map;
  if (!gst_buffer_map(Buffer, &map, GST_MAP_READ)) return false;
  const std::optional<QSize> size = JpegHeaderSize(map.data, map.size);
  gst_buffer_unmap(Buffer, &map);
  if (!size || size->isEmpty() || !FrameWithinPictureLimit(size->width(), size->height()))
    return false;
  int width = 0, height = 0;
  if (gst_structure_get_int(Format, "width", &width) &&
      gst_structure_get_int(Format, "height", &height))
    return *size == QSize(width, height);
  return true;
}

bool RawIsWhole(GstCaps* Caps, GstBuffer* Buffer) {
  GstVideoInfo info;
  if (!gst_video_info_from_caps(&info, Caps)) return false;
  if (!FrameWithinPictureLimit(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info)))
    return false;
  // With its own plane layout (padded rows, say) the frame is checked when it is mapped.
  if (gst_buffer_get_video_meta(Buffer)) return true;
  return gst_buffer_get_size(Buffer) >= GST_VIDEO_INFO_SIZE(&info);
}

}  // namespace

std::optional<QSize> JpegHeaderSize(const unsigned char* Bytes, size_t Size) {
  if (Size < 4 || Bytes[0] != 0xFF || Bytes[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= Size) {
    if (Bytes[at] != 0xFF) return std::nullopt;
    const unsigned char marker = Bytes[at + 1];
    // Fill bytes before a marker.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // Markers without a length: start of image, restarts, TEM.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    // A scan or the end before any frame header: no picture.
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;
    const size_t length = size_t(Bytes[at + 2]) << 8 | Bytes[at + 3];
    if (length < 2) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Length, precision, height, width.
      if (length < 8 || at + 9 > Size) return std::nullopt;
      const int height = Bytes[at + 5] << 8 | Bytes[at + 6];
      const int width = Bytes[at + 7] << 8 | Bytes[at + 8];
      return QSize(width, height);
    }
    at += 2 + length;
  }
  return std::nullopt;
}

bool FrameIsWhole(GstCaps* Caps, GstBuffer* Buffer) {
  if (!Caps || !Buffer || gst_caps_is_empty(Caps)) return false;
  const GstStructure* format = gst_caps_get_structure(Caps, 0);
  if (gst_structure_has_name(format, "image/jpeg")) return JpegIsWhole(format, Buffer);
  return RawIsWhole(Caps, Buffer);
}
