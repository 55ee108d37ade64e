// The description text of a picture format, in the form the format list shows:
// "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits".
#pragma once

#include <QString>
#include <QVideoFrameFormat>

#include <cstdint>

// The pieces of a format's bitmap header that its description names.
struct TVideoInfo {
  QString SubType;      // "YUY2", "MJPG"...; "UnKnown " for a subtype without a name
  QString Compression;  // "RGB", "BITFIELDS" or the four characters of the FOURCC code
  int32_t Width = 0;
  int32_t Height = 0;
  int BitCount = 0;
};

QString VideoInfoDescription(const TVideoInfo& Info);

// The subtype, compression and bit count of one of Qt's pixel formats at the given size.
TVideoInfo VideoInfoOf(QVideoFrameFormat::PixelFormat Format, QSize Size);
