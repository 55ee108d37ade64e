// Feeds arbitrary bytes as a stamp's PNG file through Qt's reader, the preparation and the
// drawing: a stamp may be refused with std::runtime_error, but a prepared one must hold
// premultiplied pixels (which the drawing's blend relies on) and must draw anywhere, clipped,
// without a fault.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "imaging/stamp_drawing.h"
#include "imaging/stamp_picture.h"

namespace {

[[noreturn]] void Broken(const char* What) {
  std::fprintf(stderr, "stamp_picture_fuzz: %s\n", What);
  std::abort();
}

void CheckPrepared(const StampPicture& Picture) {
  const QImage& image = Picture.Image;
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
    Broken("a prepared stamp is neither RGB32 nor premultiplied ARGB32");
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = row[x];
      const int alpha = image.format() == QImage::Format_RGB32 ? 255 : qAlpha(pixel);
      if (qRed(pixel) > alpha || qGreen(pixel) > alpha || qBlue(pixel) > alpha)
        Broken("a colour above its alpha in a prepared stamp");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  StampPicture picture;
  try {
    picture = DecodeStampPicture(device);
  } catch (const std::runtime_error&) {
    return 0;  // a refused stamp is a correct answer
  }
  CheckPrepared(picture);

  // Around a face inside the frame, over its corner, wholly outside, and smaller than the stamp.
  QImage frame(37, 23, QImage::Format_BGR888);
  frame.fill(Qt::gray);
  const TRect faces[] = {{12, 8, 24, 16}, {-5, -3, 4, 2}, {30, 20, 45, 31}, {40, 30, 50, 40}, {1, 1, 2, 2}};
  for (const TRect& face : faces) DrawStamp(frame, picture, StampRectAround(face));
  return 0;
}
