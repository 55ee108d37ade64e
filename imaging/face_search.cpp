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
std::runtime_error OutOfMemory(const QImage& Frame) {
  return std::runtime_error(
      ImagingText::FaceSearchOutOfMemory(Frame.width(), Frame.height()).toStdString());
}

}  // namespace

int64_t WorkHeight(int32_t FrameWidth, int32_t FrameHeight) {
  if (FrameWidth <= 0 || FrameHeight <= 0) return 0;
  // The product in 64 bits cannot overflow; the integer quotient equals the truncated real one.
  return (int64_t{DetectionWidth} * FrameHeight) / FrameWidth;
}

bool TooNarrowToSearch(int32_t FrameWidth, int32_t FrameHeight) {
  return WorkHeight(FrameWidth, FrameHeight) > MaxWorkHeight;
}

TWorkCopy MakeWorkCopy(const QImage& Frame) {
  TWorkCopy copy;
  if (TooNarrowToSearch(Frame.width(), Frame.height())) return copy;
  const auto height = static_cast<int32_t>(WorkHeight(Frame.width(), Frame.height()));
  if (height <= 0) return copy;

  copy.Image = QImage(DetectionWidth, height, QImage::Format_BGR888);
  if (copy.Image.isNull()) throw OutOfMemory(Frame);
  copy.Image.fill(Qt::white);
  copy.Factor = static_cast<double>(Frame.width()) / copy.Image.width();

  const QImage frame = Frame.format() == QImage::Format_BGR888
                           ? Frame
                           : Frame.convertToFormat(QImage::Format_BGR888);
  if (frame.isNull()) throw OutOfMemory(Frame);
  // The frame lands in the rectangle (0, 0)-(319, height - 1), right and bottom exclusive.
  const std::vector<int32_t> columns = NearestIndices(frame.width(), DetectionWidth - 1);
  const std::vector<int32_t> rows = NearestIndices(frame.height(), height - 1);
  for (int32_t y = 0; y < height - 1; ++y) {
    const uchar* source = frame.constScanLine(rows[y]);
    uchar* target = copy.Image.scanLine(y);
    for (int32_t x = 0; x < DetectionWidth - 1; ++x)
      std::memcpy(target + 3 * x, source + 3 * static_cast<ptrdiff_t>(columns[x]), 3);
  }
  return copy;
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
