// The face search on a camera frame: a reduced work copy 320 pixels wide is searched, and the
// faces found are scaled back to the frame's own pixels.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pelmora/haar.h"
#include "pelmora/work_copy.h"

struct TWorkCopy {
  QImage Image;         // Format_BGR888, DetectionWidth wide (unless asked for another width);
                        // null when the frame has no pixels or is too narrow to be searched
  double Factor = 0.0;  // frame width / work width: multiplies work coordinates into the frame
};

// A new white bitmap of DetectionWidth x WorkHeight pixels with the whole frame stretched by
// nearest pixel into its first 319 columns and first (height - 1) rows: the last column and the
// last row stay white. Frames of any format are read as 24-bit colour (only the rows the copy
// takes are converted). A frame too narrow to be searched gives no copy. The careful search
// (careful_search.h) asks for a wider copy, Width pixels wide, made the same way.
TWorkCopy MakeWorkCopy(const QImage& Frame, int32_t Width = DetectionWidth);

// The same copy built from the frame's rows as they come, top to bottom, so that a frame decoded
// row by row never has to be held whole.
class TWorkCopyRows {
 public:
  // The copy of a frame of FrameWidth x FrameHeight pixels; none (Copy's Image null) for a frame
  // without pixels or too narrow to be searched. Throws std::runtime_error when there is no
  // memory for the copy.
  TWorkCopyRows(int32_t FrameWidth, int32_t FrameHeight, int32_t Width = DetectionWidth);

  // Whether the copy takes any pixel of frame row Row.
  bool Takes(int32_t Row) const;
  // Frame row Row, FrameWidth pixels of 3 bytes, blue, green, red; rows the copy does not take
  // are passed over. noexcept: it is called between libjpeg's calls.
  void Take(int32_t Row, const uchar* Bgr) noexcept;

  const TWorkCopy& Copy() const { return fCopy; }

 private:
  TWorkCopy fCopy;
  TWorkCopyLayout fLayout;
  size_t fNextRow = 0;  // the first copy row not yet filled
};

// Each of Left, Top, Right, Bottom becomes Trunc(coordinate x Factor) of the exact product.
TRect ScaleToFrame(const TRect& Face, double Factor);

// A view of a Format_BGR888 picture's pixels for the detector; valid while Bgr888 lives unchanged.
TImageView ViewOf(const QImage& Bgr888);

// Searches the frame's work copy with the frame processing's settings and returns the faces in
// frame pixels, in the detector's order. A frame without pixels, or too narrow to be searched,
// has no faces.
std::vector<TRect> FindFacesInFrame(const QImage& Frame, THaar& Haar);
// The same search, keeping only the faces built from at least MinNeighbours raw hits; 0 or 1
// keeps every face.
std::vector<TRect> FindFacesInFrame(const QImage& Frame, THaar& Haar, int32_t MinNeighbours);
