#include "imaging/picture_reading.h"
#include "imaging/imaging_messages.h"

#include <QFile>
#include <QImageReader>

#include <stdexcept>

#include "imaging/regular_file.h"

void AllowLargePictures() {
  QImageReader::setAllocationLimit(static_cast<int>((MaxPicturePixels * 8) >> 20));
}

void RequirePictureWithinLimit(const QString& Path) {
  QFile file;
  if (const QString reason = OpenRegularFile(Path, file); !reason.isEmpty())
    throw std::runtime_error(reason.toStdString());
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (size.isValid() && !FrameWithinPictureLimit(size.width(), size.height()))
    throw std::runtime_error(
        ImagingText::PictureTooLarge(size.width(), size.height(), MaxPictureWidth, MaxPictureHeight)
            .toStdString());
}
