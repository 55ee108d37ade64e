#include "imaging/face_search.h"
#include "imaging/imaging_messages.h"

#include <cstring>
#include <stdexcept>

#include "pelmora/group_sizes.h"
#include "pelmora/trunc_product.h"

namespace {

// Source index for each of Count target positions when Source pixels are stretched onto Count:
// the source pixel under the target pixel's centre.
std::vector<int32_t> NearestIndices(int32_t Source, int32_t Count) {
  std::vector<int32_t> indices(static_cast<size_t>(Count));
  for (int32_t i = 0; i < Count; ++i)
    indices[i] = static_cast<int32_t>(((2 * int64_t{i} + 1) * Source) / (2 * int64_t{Count}));
  return indices;
}

// Said instead of a bare "std::bad_alloc", which would not tell the user what failed.
std::runtime_error OutOfMemory(int32_t FrameWidth, int32_t FrameHeight) {
  return std::runtime_error(
      ImagingText::FaceSearchOutOfMemory(FrameWidth, FrameHeight).toStdString());
}

}  // namespace

int64_t WorkHeight(int32_t FrameWidth, int32_t FrameHeight, int32_t Width) {
  if (FrameWidth <= 0 || FrameHeight <= 0 || Width <= 0) return 0;
  // The product in 64 bits cannot overflow; the integer quotient equals the truncated real one.
  return (int64_t{Width} * FrameHeight) / FrameWidth;
}

bool TooNarrowToSearch(int32_t FrameWidth, int32_t FrameHeight) {
  return WorkHeight(FrameWidth, FrameHeight) > MaxWorkHeight;
}

TWorkCopyRows::TWorkCopyRows(int32_t FrameWidth, int32_t FrameHeight, int32_t Width) {
  if (TooNarrowToSearch(FrameWidth, FrameHeight) || Width < 2) return;
  const auto height = static_cast<int32_t>(WorkHeight(FrameWidth, FrameHeight, Width));
  if (height <= 0) return;

  fCopy.Image = QImage(Width, height, QImage::Format_BGR888);
  if (fCopy.Image.isNull()) throw OutOfMemory(FrameWidth, FrameHeight);
  fCopy.Image.fill(Qt::white);
  fCopy.Factor = static_cast<double>(FrameWidth) / fCopy.Image.width();
  // The frame lands in the rectangle (0, 0)-(Width - 1, height - 1), right and bottom exclusive.
  fColumns = NearestIndices(FrameWidth, Width - 1);
  fRows = NearestIndices(FrameHeight, height - 1);
}

bool TWorkCopyRows::Takes(int32_t Row) const {
  return fNextRow < fRows.size() && fRows[fNextRow] == Row;
}

void TWorkCopyRows::Take(int32_t Row, const uchar* Bgr) noexcept {
  // A frame lower than the copy gives one row to several copy rows in a row.
  for (; Takes(Row); ++fNextRow) {
    uchar* target = fCopy.Image.scanLine(static_cast<int>(fNextRow));
    for (size_t x = 0; x < fColumns.size(); ++x)
      std::memcpy(target + 3 * x, Bgr + 3 * static_cast<ptrdiff_t>(fColumns[x]), 3);
  }
}

TWorkCopy MakeWorkCopy(const QImage& Frame) { return MakeWorkCopy(Frame, DetectionWidth); }

TWorkCopy MakeWorkCopy(const QImage& Frame, int32_t Width) {
  TWorkCopyRows rows(Frame.width(), Frame.height(), Width);
  if (rows.Copy().Image.isNull()) return rows.Copy();
  const bool bgr = Frame.format() == QImage::Format_BGR888;
  for (int32_t y = 0; y < Frame.height(); ++y) {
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
  return {TruncProduct(Face.Left, Factor), TruncProduct(Face.Top, Factor),
          TruncProduct(Face.Right, Factor), TruncProduct(Face.Bottom, Factor)};
}

TImageView ViewOf(const QImage& Bgr888) {
  if (Bgr888.format() != QImage::Format_BGR888)
    throw std::invalid_argument("the detector reads 24-bit pictures with bytes blue, green, red");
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
  const std::vector<int32_t> sizes = GroupSizes(Haar.LastHits());
  std::vector<TRect> kept;
  for (size_t i = 0; i < faces.size() && i < sizes.size(); ++i)
    if (sizes[i] >= MinNeighbours) kept.push_back(faces[i]);
  return kept;
}
