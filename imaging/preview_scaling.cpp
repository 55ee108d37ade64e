#include "imaging/preview_scaling.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "imaging/row_bands.h"

namespace {

constexpr int MinRowsPerThread = 64;

// Weights are fixed-point fractions of One; a pixel's two weights multiply to at most One * One.
constexpr uint32_t One = 1u << 12;
constexpr int ProductShift = 24;

// One source position under a target position, and the part of the target it covers.
struct TTap {
  int Source;
  uint32_t Weight;
};

// For each of Count target positions, the source positions its area covers (Source of them
// spread over Count), each weighted by the share of the area it covers. The weights of a target
// position add up to One exactly, so a plain area keeps its colour.
std::vector<std::vector<TTap>> AreaTaps(int Source, int Count) {
  std::vector<std::vector<TTap>> taps(static_cast<size_t>(Count));
  for (int i = 0; i < Count; ++i) {
    // In units of 1/Count of a source pixel, target i spans [Begin, End), Source units long.
    const int64_t begin = int64_t{i} * Source;
    const int64_t end = begin + Source;
    uint32_t given = 0;
    for (int64_t k = begin / Count; k * Count < end; ++k) {
      const int64_t overlap = std::min(end, (k + 1) * Count) - std::max(begin, k * Count);
      const auto weight = static_cast<uint32_t>(overlap * One / Source);
      taps[static_cast<size_t>(i)].push_back({static_cast<int>(k), weight});
      given += weight;
    }
    // What rounding left over goes to the last position.
    taps[static_cast<size_t>(i)].back().Weight += One - given;
  }
  return taps;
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

  // Each target pixel is the average of the frame's area under it, so thin lines blend into
  // their neighbours instead of dropping out; at the frame's own size it is a plain copy.
  const std::vector<std::vector<TTap>> columns = AreaTaps(source.width(), fitted.width());
  const std::vector<std::vector<TTap>> rows = AreaTaps(source.height(), fitted.height());
  uchar* const targetBits = Out.bits();
  const qsizetype targetStride = Out.bytesPerLine();
  ForEachRowBand(fitted.height(), MinRowsPerThread, [&](int First, int End) {
    for (int y = First; y < End; ++y) {
      auto* target = reinterpret_cast<uint32_t*>(targetBits + y * targetStride);
      for (const std::vector<TTap>& column : columns) {
        uint64_t blue = 0, green = 0, red = 0;
        for (const TTap& row : rows[static_cast<size_t>(y)]) {
          const uchar* sourceRow = source.constScanLine(row.Source);
          for (const TTap& tap : column) {
            const uint64_t weight = uint64_t{row.Weight} * tap.Weight;
            const uchar* pixel = sourceRow + 3 * static_cast<ptrdiff_t>(tap.Source);
            blue += weight * pixel[0];
            green += weight * pixel[1];
            red += weight * pixel[2];
          }
        }
        const auto channel = [](uint64_t Sum) {
          return static_cast<uint32_t>((Sum + (uint64_t{1} << (ProductShift - 1))) >> ProductShift);
        };
        // Bytes blue, green, red become 0xffRRGGBB.
        *target++ = 0xff000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
      }
    }
  });
}
