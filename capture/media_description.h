// The description text of a picture format, in the form the format list shows:
// "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits".
#pragma once

#include <gst/gst.h>

#include <QString>

#include <cstdint>
#include <optional>

// The pieces of a format's bitmap header that its description names.
struct TVideoInfo {
  QString SubType;      // "YUY2", "MJPG"...; "UnKnown " for a subtype without a name
  QString Compression;  // "RGB", "BITFIELDS" or the four characters of the FOURCC code
  int32_t Width = 0;
  int32_t Height = 0;
  int BitCount = 0;
};

QString VideoInfoDescription(const TVideoInfo& Info);

// The header pieces of one structure of a device's caps ("video/x-raw, format=YUY2, width=640,
// height=480", "image/jpeg, ..."), or none when its width or height is not one fixed number.
std::optional<TVideoInfo> VideoInfoOf(const GstStructure* Structure);
