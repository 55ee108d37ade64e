#include "imaging/stamp_drawing.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "imaging/row_bands.h"

namespace {

// Below this many rows per thread, handing rows to other threads costs more than it saves.
constexpr int MinRowsPerThread = 64;

// The stamp pixel under the centre of target pixel Offset, for a stamp of SourceSize pixels
// stretched over TargetSize pixels: floor((Offset + 0.5) * SourceSize / TargetSize), in integers.
int NearestSource(int64_t Offset, int64_t SourceSize, int64_t TargetSize) {
  return static_cast<int>((2 * Offset + 1) * SourceSize / (2 * TargetSize));
}

uint8_t Over(uint8_t Source, uint8_t Destination, int Alpha) {
  // Source is premultiplied, so Source <= Alpha and the sum never passes 255.
  return static_cast<uint8_t>(Source + (Destination * (255 - Alpha) + 127) / 255);
}

}  // namespace

TRect StampRectAround(const TRect& Face) {
  const int32_t w = Face.Right - Face.Left;
  const int32_t h = Face.Bottom - Face.Top;
  return {Face.Left - w, Face.Top - h, Face.Left + 2 * w, Face.Top + 2 * h};
}

void DrawStamp(QImage& Frame, const TStampPicture& Stamp, const TRect& Target) {
  if (Frame.format() != QImage::Format_BGR888)
    throw std::invalid_argument("stamps are drawn only on 24-bit BGR frames");
  // Prepared stamps are already 32-bit; anything else is converted so the row reads below hold.
  const bool prepared = Stamp.Image.format() == QImage::Format_RGB32 ||
                        Stamp.Image.format() == QImage::Format_ARGB32_Premultiplied;
  const QImage source =
      prepared ? Stamp.Image : Stamp.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int64_t targetWidth = int64_t{Target.Right} - Target.Left;
  const int64_t targetHeight = int64_t{Target.Bottom} - Target.Top;
  if (targetWidth <= 0 || targetHeight <= 0 || source.isNull()) return;

  const int x0 = std::max(Target.Left, 0);
  const int x1 = std::min(Target.Right, Frame.width());
  const int y0 = std::max(Target.Top, 0);
  const int y1 = std::min(Target.Bottom, Frame.height());
  if (x0 >= x1 || y0 >= y1) return;

  std::vector<int> sourceColumn(x1 - x0);
  for (int x = x0; x < x1; ++x)
    sourceColumn[x - x0] = NearestSource(x - int64_t{Target.Left}, source.width(), targetWidth);

  // Rows are independent of one another, so a large stamp is drawn by several threads. The frame
  // is made its own copy here, once, and not by each thread's first write.
  uint8_t* const frameBits = Frame.bits();
  const qsizetype frameStride = Frame.bytesPerLine();
  // A stamp prepared at start-up knows its visible runs; any other picture has them found here.
  const bool knownRuns = Stamp.Runs.RowRuns.size() == static_cast<size_t>(source.height()) + 1;
  const TVisibleRuns foundRuns = knownRuns ? TVisibleRuns() : FindVisibleRuns(source);
  const TVisibleRuns& runs = knownRuns ? Stamp.Runs : foundRuns;
  ForEachRowBand(y1 - y0, MinRowsPerThread, [&](int First, int End) {
    for (int y = y0 + First; y < y0 + End; ++y) {
      const int sourceRow = NearestSource(y - int64_t{Target.Top}, source.height(), targetHeight);
      const auto* stampRow = reinterpret_cast<const QRgb*>(source.constScanLine(sourceRow));
      uint8_t* const row = frameBits + y * frameStride;
      for (uint32_t r = runs.RowRuns[sourceRow]; r < runs.RowRuns[sourceRow + 1]; ++r) {
        // The target columns whose stamp column lies in the run: sourceColumn never decreases.
        const TVisibleRun run = runs.VisibleRuns[r];
        const auto begin = std::lower_bound(sourceColumn.begin(), sourceColumn.end(), run.First);
        const auto end = std::lower_bound(begin, sourceColumn.end(), run.End);
        uint8_t* pixel = row + 3 * (x0 + (begin - sourceColumn.begin()));
        for (auto column = begin; column != end; ++column, pixel += 3) {
          const QRgb s = stampRow[*column];
          const int alpha = qAlpha(s);
          if (alpha == 255) {
            pixel[0] = static_cast<uint8_t>(qBlue(s));
            pixel[1] = static_cast<uint8_t>(qGreen(s));
            pixel[2] = static_cast<uint8_t>(qRed(s));
          } else if (alpha > 0) {
            pixel[0] = Over(static_cast<uint8_t>(qBlue(s)), pixel[0], alpha);
            pixel[1] = Over(static_cast<uint8_t>(qGreen(s)), pixel[1], alpha);
            pixel[2] = Over(static_cast<uint8_t>(qRed(s)), pixel[2], alpha);
          }
        }
      }
    }
  });
}
