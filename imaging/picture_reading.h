// Reading pictures (camera files, pictures for the detector) of any sensible size.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// The memory one decoded picture may take: 768 MB, what a 24-bit picture of 16384 x 12288
// pixels (201 megapixels, more than any camera takes) needs once Qt's readers have decoded it to
// 4 bytes a pixel. Qt's own limit of 128 MB refuses an 8000 x 6000 photo.
inline constexpr int PictureMemoryLimitMB = 768;

// Whether a 24-bit picture of Width x Height pixels (a camera frame) stays within that limit.
inline bool FrameWithinPictureLimit(uint64_t Width, uint64_t Height) {
  return ((Width * Height * 3) >> 20) <= uint64_t{PictureMemoryLimitMB};
}

// Raises Qt's limit for every picture read from now on to PictureMemoryLimitMB; called once at
// the start of a program.
void AllowLargePictures();

// Reads the picture file Path (any format Qt reads). Throws std::runtime_error with the reason
// when it cannot be read; for a picture over the limit the reason gives its size and the limit.
QImage ReadPicture(const QString& Path);

// Throws, with the same reason as ReadPicture, when Path is a picture whose header gives a size
// over PictureMemoryLimitMB; reads the header only. Anything that is no picture Qt knows (a video)
// passes.
void RequirePictureWithinLimit(const QString& Path);
