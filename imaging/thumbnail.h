// Small pictures of photos for a list of them, read cheaply and with a bound on memory: a file
// named like a photo may be anything (a picture whose header claims 16384 x 12288 pixels in a few
// kilobytes, a photo cut short, an empty file).
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// The most memory one thumbnail takes while it is decoded, whatever the file: 128 MB. Decoding
// is reduced where the format allows (a baseline JPEG at an eighth of its size in each direction
// costs at most a sixty-fourth of the picture); what would take more is refused from the header,
// before anything is decoded. A progressive JPEG keeps all its coefficients while it is decoded
// (2 bytes for each of its samples), so one of up to about 44 megapixels (22 in full colour
// resolution, 4:4:4) is shown; a picture that cannot be reduced while decoded (a PNG) is decoded
// whole, so one of up to 32 megapixels at 8 bits a channel.
inline constexpr int ThumbnailMemoryLimitMB = 128;

// Why a file has no thumbnail.
enum class TThumbnailFault {
  None,
  Unreadable,   // cannot be opened: missing, no permission, no regular file
  Empty,        // 0 bytes
  NotAPicture,  // no picture this program can read, or too damaged to show
  CutShort,     // a JPEG that ends before its picture does
  TooLarge,     // would take more memory than ThumbnailMemoryLimitMB, or over the picture limit
};

struct TThumbnail {
  QImage Picture;  // null unless Fault is None
  TThumbnailFault Fault = TThumbnailFault::None;
  // For Unreadable, the system's reason; for TooLarge, the size the header gives.
  QString Reason;
  int Width = 0;
  int Height = 0;
};

// The picture of the file Path scaled to fit a Side x Side box with its aspect kept, decoded at
// the smallest scale that still fills the box where the format allows it (a JPEG at an eighth,
// a quarter or a half of its size). It may take long (a large photo on a slow disk), so it is
// read off the window's thread.
TThumbnail ReadThumbnail(const QString& Path, int Side);

// Why Thumbnail has no picture, in the user's language; empty when it has one.
QString ThumbnailFaultText(const TThumbnail& Thumbnail);
