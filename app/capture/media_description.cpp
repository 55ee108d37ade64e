/*
 * Turns a Qt pixel format and a size into the one-line text of the format list. VideoInfoOf looks
 * the format up in a fixed table and fills a TVideoInfo, and VideoInfoDescription prints those
 * fields. Neither keeps state, and a format the table lacks gets placeholder texts.
 */
#include "capture/media_description.h"

namespace {

// Several formats may share their texts, as the four RGB32 rows do, so a description cannot be
// turned back into its format.
struct TPixelFormatName {
  QVideoFrameFormat::PixelFormat Format;
  const char* SubType;
  const char* Compression;
  int BitCount;
};

// Uncompressed RGB reads "RGB" (code 0); everything else its FOURCC code.
constexpr TPixelFormatName PixelFormatNames[] = {
    {QVideoFrameFormat::Format_YUYV, "YUY2", "YUY2", 16},
    {QVideoFrameFormat::Format_UYVY, "UYVY", "UYVY", 16},
    {QVideoFrameFormat::Format_Jpeg, "MJPG", "MJPG", 24},
    {QVideoFrameFormat::Format_NV12, "NV12", "NV12", 12},
    {QVideoFrameFormat::Format_NV21, "NV21", "NV21", 12},
    {QVideoFrameFormat::Format_YUV420P, "I420", "I420", 12},
    {QVideoFrameFormat::Format_YV12, "YV12", "YV12", 12},
    {QVideoFrameFormat::Format_IMC1, "IMC1", "IMC1", 16},
    {QVideoFrameFormat::Format_IMC2, "IMC2", "IMC2", 12},
    {QVideoFrameFormat::Format_IMC3, "IMC3", "IMC3", 16},
    {QVideoFrameFormat::Format_IMC4, "IMC4", "IMC4", 12},
    {QVideoFrameFormat::Format_AYUV, "AYUV", "AYUV", 32},
    {QVideoFrameFormat::Format_AYUV_Premultiplied, "AYUV", "AYUV", 32},
    {QVideoFrameFormat::Format_P010, "P010", "P010", 24},
    {QVideoFrameFormat::Format_P016, "P016", "P016", 24},
    {QVideoFrameFormat::Format_Y8, "Y800", "Y800", 8},
    {QVideoFrameFormat::Format_XRGB8888, "RGB32", "RGB", 32},
    {QVideoFrameFormat::Format_BGRX8888, "RGB32", "RGB", 32},
    {QVideoFrameFormat::Format_XBGR8888, "RGB32", "RGB", 32},
    {QVideoFrameFormat::Format_RGBX8888, "RGB32", "RGB", 32},
    {QVideoFrameFormat::Format_ARGB8888, "ARGB32", "RGB", 32},
    {QVideoFrameFormat::Format_ARGB8888_Premultiplied, "ARGB32", "RGB", 32},
    {QVideoFrameFormat::Format_BGRA8888, "ARGB32", "RGB", 32},
    {QVideoFrameFormat::Format_BGRA8888_Premultiplied, "ARGB32", "RGB", 32},
    {QVideoFrameFormat::Format_ABGR8888, "ARGB32", "RGB", 32},
    {QVideoFrameFormat::Format_RGBA8888, "ARGB32", "RGB", 32},
};

}  // namespace

QString VideoInfoDescription(const TVideoInfo& Info) {
  // The two texts go in through one arg call, so a "%2" inside the first would not be replaced by
  // the second.
  return QStringLiteral("Major Type: Video - Sub Type: %1 Format: VideoInfo %2 %3X%4, %5 bits")
      .arg(Info.SubType, Info.Compression)
      .arg(Info.Width)
      .arg(Info.Height)
      .arg(Info.BitCount);
}

TVideoInfo VideoInfoOf(QVideoFrameFormat::PixelFormat Format, QSize Size) {
  // These values stay when no row matches; the size is taken over as given either way.
  TVideoInfo Info{QStringLiteral("UnKnown "), QStringLiteral("????"), Size.width(), Size.height(), 0};
  for (const TPixelFormatName& Name : PixelFormatNames) {
    // The loop runs on after a match. Each format has one row; with two, the later one would win.
    if (Name.Format != Format) continue;
    Info.SubType = QLatin1String(Name.SubType);
    Info.Compression = QLatin1String(Name.Compression);
    Info.BitCount = Name.BitCount;
  }
  return Info;
}
