/*
 * Shrinks a frame to a small copy, runs the detector on it and scales the faces back.
 * TWorkCopyRows fills the copy from frame rows given in ascending order, following a layout worked
 * out beforehand, and MakeWorkCopy drives it for a frame already in memory. The optional neighbour
 * filter reads the hits the detector kept from that same search, so no other search with it may
 * come between.
 */
#include "imaging/face_search.h"
#include "imaging/imaging_messages.h"

#include <cstring>
#include <stdexcept>

#include "pelmora/group_sizes.h"
#include "pelmora/trunc_product.h"

namespace {

// Said instead of a bare "std::bad_alloc", which would not tell the user what failed.
std::runtime_error OutOfMemory(int32_t FrameWidth, int32_t FrameHeight) {
  return std::runtime_error(
      ImagingText::FaceSearchOutOfMemory(FrameWidth, FrameHeight).toStdString());
}

}  // namespace

TWorkCopyRows::TWorkCopyRows(int32_t FrameWidth, int32_t FrameHeight, int32_t Width)
    : fLayout(WorkCopyLayout(FrameWidth, FrameHeight, Width)) {
  // A layout of width 0 means there is nothing to search; the image stays null, and callers test
  // for that.
  if (fLayout.Width == 0) return;
  fCopy.Image = QImage(fLayout.Width, fLayout.Height, QImage::Format_BGR888);
  if (fCopy.Image.isNull()) throw OutOfMemory(FrameWidth, FrameHeight);
  fCopy.Image.fill(Qt::white);
  fCopy.Factor = fLayout.Factor;
}

bool TWorkCopyRows::Takes(int32_t Row) const {
  // Only the next unfilled copy row is compared, so a needed frame row that is skipped stops the
  // filling for good. The bounds test makes this false once the copy is full.
  return fNextRow < fLayout.Rows.size() && fLayout.Rows[fNextRow] == Row;
}

void TWorkCopyRows::Take(int32_t Row, const uchar* Bgr) noexcept {
  // A frame lower than the copy gives one row to several copy rows in a row.
  for (; Takes(Row); ++fNextRow) {
    uchar* target = fCopy.Image.scanLine(static_cast<int>(fNextRow));
    for (size_t x = 0; x < fLayout.Columns.size(); ++x)
      std::memcpy(target + 3 * x, Bgr + 3 * static_cast<ptrdiff_t>(fLayout.Columns[x]), 3);
  }
}

TWorkCopy MakeWorkCopy(const QImage& Frame, int32_t Width) {
  TWorkCopyRows rows(Frame.width(), Frame.height(), Width);
  if (rows.Copy().Image.isNull()) return rows.Copy();
  const bool bgr = Frame.format() == QImage::Format_BGR888;
  for (int32_t y = 0; y < Frame.height(); ++y) {
    // Passing over unused rows here also spares their conversion below.
    if (!rows.Takes(y)) continue;
    if (bgr) {
      rows.Take(y, Frame.constScanLine(y));
      continue;
    }
    // Only the rows the copy takes are converted, not a whole 24-bit copy of a large picture.
    const QImage row = Frame.copy(0, y, Frame.width(), 1).convertToFormat(QImage::Format_BGR888);
    if (row.isNull()) throw OutOfMemory(Frame.width(), Frame.height());
    rows.Take(y, row.constScanLine(0));
  }
  return rows.Copy();
}

TRect ScaleToFrame(const TRect& Face, double Factor) {
  // The corners are scaled one by one, not as a corner and a size, so two faces sharing an edge in
  // the copy still share it in the frame.
  return {TruncProduct(Face.Left, Factor), TruncProduct(Face.Top, Factor),
          TruncProduct(Face.Right, Factor), TruncProduct(Face.Bottom, Factor)};
}

TImageView ViewOf(const QImage& Bgr888) {
  if (Bgr888.format() != QImage::Format_BGR888)
    throw std::invalid_argument("the detector reads 24-bit pictures with bytes blue, green, red");
  // The stride is passed apart from the width because QImage pads rows to four bytes: 319 pixels
  // take 957 bytes but a stride of 960.
  return {Bgr888.width(), Bgr888.height(), static_cast<int32_t>(Bgr888.bytesPerLine()),
          Bgr888.constBits()};
}

std::vector<TRect> FindFacesInFrame(const QImage& Frame, THaar& Haar) {
  std::vector<TRect> faces;
  const TWorkCopy work = MakeWorkCopy(Frame);
  if (work.Image.isNull()) return faces;
  Haar.Cascade(ViewOf(work.Image), faces, DetectionScaleFactor, DetectionMinScale,
               DetectionWindowMoveRate);
  for (TRect& face : faces) face = ScaleToFrame(face, work.Factor);
  return faces;
}

std::vector<TRect> FindFacesInFrame(const QImage& Frame, THaar& Haar, int32_t MinNeighbours) {
  std::vector<TRect> faces = FindFacesInFrame(Frame, Haar);
  if (MinNeighbours <= 1 || faces.empty()) return faces;
  // The sizes are matched to the faces by index, which works because scaling changed the faces in
  // place and kept their order. With sizes 5, 2, 3 and MinNeighbours 3, the first and third faces
  // stay.
  const std::vector<int32_t> sizes = GroupSizes(Haar.LastHits());
  std::vector<TRect> kept;
  for (size_t i = 0; i < faces.size() && i < sizes.size(); ++i)
    if (sizes[i] >= MinNeighbours) kept.push_back(faces[i]);
  return kept;
}
