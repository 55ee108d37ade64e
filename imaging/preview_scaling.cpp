#include "imaging/preview_scaling.h"

#include <cstdint>
#include <new>
#include <vector>

#include "imaging/row_bands.h"

namespace {

constexpr int MinRowsPerThread = 64;

// The source position under the centre of each of Count target positions.
std::vector<int> NearestSources(int Source, int Count) {
  std::vector<int> sources(static_cast<size_t>(Count));
  for (int i = 0; i < Count; ++i)
    sources[i] = static_cast<int>(((2 * int64_t{i} + 1) * Source) / (2 * int64_t{Count}));
  return sources;
}

}  // namespace

void ScaleToFit(const QImage& Frame, const QSize& Box, QImage& Out) {
  const QSize fitted = Frame.size().scaled(Box, Qt::KeepAspectRatio);
  if (Frame.isNull() || Box.isEmpty() || fitted.isEmpty()) {
    Out = QImage();
    return;
  }
  // Camera frames come as 24-bit BGR; anything else is converted first.
  const QImage source = Frame.format() == QImage::Format_BGR888
                            ? Frame
                            : Frame.convertToFormat(QImage::Format_BGR888);
  if (Out.size() != fitted || Out.format() != QImage::Format_RGB32 || !Out.isDetached())
    Out = QImage(fitted, QImage::Format_RGB32);
  if (Out.isNull() || source.isNull()) throw std::bad_alloc();

  const std::vector<int> columns = NearestSources(source.width(), fitted.width());
  const std::vector<int> rows = NearestSources(source.height(), fitted.height());
  uchar* const targetBits = Out.bits();
  const qsizetype targetStride = Out.bytesPerLine();
  ForEachRowBand(fitted.height(), MinRowsPerThread, [&](int First, int End) {
    for (int y = First; y < End; ++y) {
      const uchar* sourceRow = source.constScanLine(rows[y]);
      auto* target = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
      for (const int x : columns) {
        const uchar* pixel = sourceRow + 3 * static_cast<ptrdiff_t>(x);
        // Bytes blue, green, red become 0xffRRGGBB.
        *target++ = 0xff000000u | (uint32_t{pixel[2]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[0];
      }
    }
  });
}
