#include "capture/media_description.h"

#include <gst/video/video.h>

#include <cstring>

namespace {

// Raw formats with a DirectShow name. GStreamer's BGR and BGRx have the byte order of RGB24 and
// RGB32, which carry no FOURCC but the compression code 0, "RGB".
struct TRawName {
  const char* Format;
  const char* SubType;
  const char* Compression;
};

constexpr TRawName RawNames[] = {
    {"YUY2", "YUY2", "YUY2"},   {"UYVY", "UYVY", "UYVY"},  {"YVYU", "YVYU", "YVYU"},
    {"NV12", "NV12", "NV12"},   {"NV21", "NV21", "NV21"},  {"I420", "I420", "I420"},
    {"YV12", "YV12", "YV12"},   {"GRAY8", "Y800", "Y800"}, {"BGR", "RGB24", "RGB"},
    {"BGRx", "RGB32", "RGB"},   {"BGRA", "ARGB32", "RGB"}, {"RGB16", "RGB565", "BITFIELDS"},
    {"RGB15", "RGB555", "RGB"},
};

// Compressed formats by media type: their subtype and FOURCC are the same four characters.
struct TCompressedName {
  const char* MediaType;
  const char* FourCc;
};

constexpr TCompressedName CompressedNames[] = {
    {"image/jpeg", "MJPG"},  {"video/x-h264", "H264"}, {"video/x-h265", "HEVC"},
    {"video/x-vp8", "VP80"}, {"video/mpeg", "MPG2"},
};

// The bits one pixel takes: the pixel stride of a one-plane format (YUY2 16, BGRx 32), otherwise
// the sum of each component's depth over its subsampling (NV12, I420: 12).
int RawBitCount(GstVideoFormat Format) {
  const GstVideoFormatInfo* info = gst_video_format_get_info(Format);
  if (!info || Format == GST_VIDEO_FORMAT_UNKNOWN) return 0;
  if (GST_VIDEO_FORMAT_INFO_N_PLANES(info) == 1) return GST_VIDEO_FORMAT_INFO_PSTRIDE(info, 0) * 8;
  int bits = 0;
  for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(info); ++c) {
    bits += GST_VIDEO_FORMAT_INFO_DEPTH(info, c) >>
            (GST_VIDEO_FORMAT_INFO_W_SUB(info, c) + GST_VIDEO_FORMAT_INFO_H_SUB(info, c));
  }
  return bits;
}

QString FourCcText(guint32 FourCc) {
  const char text[4] = {char(FourCc & 0xff), char(FourCc >> 8 & 0xff), char(FourCc >> 16 & 0xff),
                        char(FourCc >> 24)};
  return QString::fromLatin1(text, 4);
}

void NameRaw(const GstStructure* Structure, TVideoInfo& Info) {
  const char* name = gst_structure_get_string(Structure, "format");
  if (!name) return;
  const GstVideoFormat format = gst_video_format_from_string(name);
  Info.BitCount = RawBitCount(format);
  for (const TRawName& raw : RawNames) {
    if (std::strcmp(raw.Format, name) != 0) continue;
    Info.SubType = QLatin1String(raw.SubType);
    Info.Compression = QLatin1String(raw.Compression);
    return;
  }
  // Without a name of its own: the FOURCC where GStreamer knows one, else uncompressed RGB.
  const guint32 fourCc = gst_video_format_to_fourcc(format);
  Info.Compression = fourCc ? FourCcText(fourCc) : QStringLiteral("RGB");
}

}  // namespace

QString VideoInfoDescription(const TVideoInfo& Info) {
  return QStringLiteral("Major Type: Video - Sub Type: %1 Format: VideoInfo %2 %3X%4, %5 bits")
      .arg(Info.SubType, Info.Compression)
      .arg(Info.Width)
      .arg(Info.Height)
      .arg(Info.BitCount);
}

std::optional<TVideoInfo> VideoInfoOf(const GstStructure* Structure) {
  int width = 0, height = 0;
  if (!gst_structure_get_int(Structure, "width", &width) ||
      !gst_structure_get_int(Structure, "height", &height)) {
    return std::nullopt;
  }
  TVideoInfo info{QStringLiteral("UnKnown "), QStringLiteral("????"), width, height, 0};
  if (gst_structure_has_name(Structure, "video/x-raw")) {
    NameRaw(Structure, info);
    return info;
  }
  for (const TCompressedName& compressed : CompressedNames) {
    if (!gst_structure_has_name(Structure, compressed.MediaType)) continue;
    info.SubType = info.Compression = QLatin1String(compressed.FourCc);
    // A compressed picture decodes to 24-bit colour.
    info.BitCount = 24;
  }
  return info;
}
