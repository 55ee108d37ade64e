// The reduced copy of a frame that the face search looks at, and the largest picture read: the
// parts of both that need no picture library, shared by the window's picture code and by
// pelmora-detect, so that both reduce a picture pixel for pixel the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The frame processing's fixed search settings.
inline constexpr int32_t DetectionWidth = 320;
inline constexpr double DetectionScaleFactor = 1.2;
inline constexpr double DetectionMinScale = 2.0;
inline constexpr double DetectionWindowMoveRate = 0.1;

// The tallest reduced copy that is searched: 8192 rows, the copy of a frame 25.6 times as high as
// it is wide. No camera format and no photo comes near that (a tall panorama is about 1 : 8);
// a narrower frame is shown and saved but not searched, since its copy would cost 320 rows for
// every column of the frame (a 1 x 20000 picture: 320 x 6,400,000 pixels, 6 GB).
inline constexpr int64_t MaxWorkHeight = 8192;

// Trunc((Width x frame height) / frame width); 0 when the frame has no width. Width is 320 for
// the frame processing's copy; the careful search asks for a wider one.
int64_t WorkHeight(int32_t FrameWidth, int32_t FrameHeight, int32_t Width = DetectionWidth);

// True when the frame's reduced copy would be taller than MaxWorkHeight.
bool TooNarrowToSearch(int32_t FrameWidth, int32_t FrameHeight);

// Which frame pixel goes where in the copy: a white bitmap of Width x WorkHeight pixels with the
// whole frame stretched by nearest pixel into its first Width - 1 columns and first (height - 1)
// rows; the last column and the last row stay white. A frame too narrow to be searched by the
// frame processing has no copy of any width.
struct TWorkCopyLayout {
  int32_t Width = 0;  // 0 when there is no copy (no pixels, or too narrow)
  int32_t Height = 0;
  double Factor = 0.0;           // frame width / copy width
  std::vector<int32_t> Columns;  // the frame column of each copy column but the last
  std::vector<int32_t> Rows;     // the frame row of each copy row but the last, in order
};
TWorkCopyLayout WorkCopyLayout(int32_t FrameWidth, int32_t FrameHeight,
                               int32_t Width = DetectionWidth);

// The largest picture read, shown or searched: 16384 x 12288 pixels (201 megapixels, more than any
// camera takes), whatever its shape.
inline constexpr int64_t MaxPictureWidth = 16384;
inline constexpr int64_t MaxPictureHeight = 12288;
inline constexpr uint64_t MaxPicturePixels = uint64_t{MaxPictureWidth} * MaxPictureHeight;

// Whether a picture or a camera frame of Width x Height pixels is within that limit.
inline bool FrameWithinPictureLimit(uint64_t Width, uint64_t Height) {
  return Width <= MaxPicturePixels && Height <= MaxPicturePixels &&
         Width * Height <= MaxPicturePixels;
}

// Why a picture of Width x Height pixels is refused, in English, for the detector's users.
std::string PictureTooLargeReason(int64_t Width, int64_t Height);
