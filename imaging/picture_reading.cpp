#include "imaging/picture_reading.h"

#include <QImageReader>

#include <cstdint>
#include <stdexcept>

void AllowLargePictures() { QImageReader::setAllocationLimit(PictureMemoryLimitMB); }

namespace {

// Qt refuses a picture over its limit with a general "unable to read" and says why only in its
// log; the size is known from the header, so the reason can be given before anything is decoded.
void RequireWithinLimit(QImageReader& Reader, int LimitMB) {
  const QSize size = Reader.size();
  if (!size.isValid() || LimitMB <= 0) return;
  const int bitsPerPixel = QImage::toPixelFormat(Reader.imageFormat()).bitsPerPixel();
  const int64_t bytes =
      int64_t{size.width()} * size.height() * (bitsPerPixel > 0 ? bitsPerPixel : 32) / 8;
  if ((bytes >> 20) > LimitMB)
    throw std::runtime_error(
        QStringLiteral("%1 x %2 pixels would take %3 MB once decoded, more than "
                       "the %4 MB a picture may take")
            .arg(size.width())
            .arg(size.height())
            .arg(bytes >> 20)
            .arg(LimitMB)
            .toStdString());
}

}  // namespace

void RequirePictureWithinLimit(const QString& Path) {
  QImageReader reader(Path);
  RequireWithinLimit(reader, PictureMemoryLimitMB);
}

QImage ReadPicture(const QString& Path) {
  QImageReader reader(Path);
  RequireWithinLimit(reader, QImageReader::allocationLimit());
  const QImage picture = reader.read();
  if (picture.isNull()) throw std::runtime_error(reader.errorString().toStdString());
  return picture;
}
