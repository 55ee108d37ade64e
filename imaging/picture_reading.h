// The one limit on the size of a picture (camera files and frames, pictures for the detector),
// checked from the picture's header before anything is decoded.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "pelmora/work_copy.h"

// The largest picture read, shown or searched (pelmora/work_copy.h: 16384 x 12288 pixels,
// whatever its shape). Decoded it takes at most 768 MB: 4 bytes a pixel, as Qt's readers decode
// colour pictures (a camera frame or a JPEG decoded here takes 3 bytes a pixel).
inline constexpr int PictureMemoryLimitMB = static_cast<int>((MaxPicturePixels * 4) >> 20);

// Raises Qt's own limit (128 MB, which refuses an 8000 x 6000 photo) for every picture read from
// now on, so that it never refuses a picture within the limit: 1536 MB, what Qt's readers take for
// one of 16 bits a channel (8 bytes a pixel); called once at the start of a program.
void AllowLargePictures();

// Throws std::runtime_error with the reason in Japanese, for the window, when Path is no regular
// file (a FIFO, a device, a folder), a picture whose header gives a size over the limit, or a
// progressive JPEG whose coefficients and decoded picture together would take more than
// PictureMemoryLimitMB (a few kilobytes can claim 16384 x 12288 pixels); reads the header only.
// Anything that is no picture Qt knows (a video) passes.
void RequirePictureWithinLimit(const QString& Path);
