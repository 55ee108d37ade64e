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
  const GstVideoFormatInfo* Info = gst_video_format_get_info(Format);
  if (!Info || Format == GST_VIDEO_FORMAT_UNKNOWN) return 0;
  if (GST_VIDEO_FORMAT_INFO_N_PLANES(Info) == 1) return GST_VIDEO_FORMAT_INFO_PSTRIDE(Info, 0) * 8;
  int Bits = 0;
  for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(Info); ++c) {
    Bits += GST_VIDEO_FORMAT_INFO_DEPTH(Info, c) >>
            (GST_VIDEO_FORMAT_INFO_W_SUB(Info, c) + GST_VIDEO_FORMAT_INFO_H_SUB(Info, c));
  }
  return Bits;
}

QString FourCcText(guint32 FourCc) {
  const char Text[4] = {char(FourCc & 0xff), char(FourCc >> 8 & 0xff), char(FourCc >> 16 & 0xff),
                        char(FourCc >> 24)};
  return QString::fromLatin1(Text, 4);
}

void NameRaw(const GstStructure* Structure, TVideoInfo& Info) {
  const char* Name = gst_structure_get_string(Structure, "format");
  if (!Name) return;
  const GstVideoFormat Format = gst_video_format_from_string(Name);
  Info.BitCount = RawBitCount(Format);
  for (const TRawName& Raw : RawNames) {
    if (std::strcmp(Raw.Format, Name) != 0) continue;
    Info.SubType = QLatin1String(Raw.SubType);
    Info.Compression = QLatin1String(Raw.Compression);
    return;
  }
  // Without a name of its own: the FOURCC where GStreamer knows one, else uncompressed RGB.
  const guint32 FourCc = gst_video_format_to_fourcc(Format);
  Info.Compression = FourCc ? FourCcText(FourCc) : QStringLiteral("RGB");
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
  int Width = 0, Height = 0;
  if (!gst_structure_get_int(Structure, "width", &Width) ||
      !gst_structure_get_int(Structure, "height", &Height)) {
    return std::nullopt;
  }
  TVideoInfo Info{QStringLiteral("UnKnown "), QStringLiteral("????"), Width, Height, 0};
  if (gst_structure_has_name(Structure, "video/x-raw")) {
    NameRaw(Structure, Info);
    return Info;
  }
  for (const TCompressedName& Compressed : CompressedNames) {
    if (!gst_structure_has_name(Structure, Compressed.MediaType)) continue;
    Info.SubType = Info.Compression = QLatin1String(Compressed.FourCc);
    // A compressed picture decodes to 24-bit colour.
    Info.BitCount = 24;
  }
  return Info;
}
