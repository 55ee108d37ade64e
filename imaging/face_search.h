// The face search on a camera frame: a reduced work copy 320 pixels wide is searched, and the
// faces found are scaled back to the frame's own pixels.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

#include "pelmora/haar.h"

// The frame processing's fixed search settings.
inline constexpr int32_t DetectionWidth = 320;
inline constexpr double DetectionScaleFactor = 1.2;
inline constexpr double DetectionMinScale = 2.0;
inline constexpr double DetectionWindowMoveRate = 0.1;

struct TWorkCopy {
  QImage Image;         // Format_BGR888, DetectionWidth wide; null when the frame has no pixels
  double Factor = 0.0;  // frame width / work width: multiplies work coordinates into the frame
};

// Trunc((320 x frame height) / frame width); 0 when the frame has no width.
int32_t WorkHeight(int32_t FrameWidth, int32_t FrameHeight);

// A new white bitmap of DetectionWidth x WorkHeight pixels with the whole frame stretched by
// nearest pixel into its first 319 columns and first (height - 1) rows: the last column and the
// last row stay white. Frames of any format are read as 24-bit colour.
TWorkCopy MakeWorkCopy(const QImage& Frame);

// Each of Left, Top, Right, Bottom becomes Trunc(coordinate x Factor) of the exact product.
TRect ScaleToFrame(const TRect& Face, double Factor);

// A view of a Format_BGR888 picture's pixels for the detector; valid while Bgr888 lives unchanged.
TImageView ViewOf(const QImage& Bgr888);

// Searches the frame's work copy with the frame processing's settings and returns the faces in
// frame pixels, in the detector's order. A frame without pixels has no faces.
std::vector<TRect> FindFacesInFrame(const QImage& Frame, THaar& Haar);
