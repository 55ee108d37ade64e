/*
 * Keeps decoding within the picture limits in two ways: a process-wide ceiling on Qt's memory, and
 * a check of one path that tests the dimensions first and a progressive JPEG's memory after.
 */
#include "imaging/picture_reading.h"
#include "imaging/imaging_messages.h"

#include <QFile>
#include <QImageReader>

#include <stdexcept>

#include "imaging/jpeg_cost.h"
#include "imaging/regular_file.h"

void AllowLargePictures() {
  QImageReader::setAllocationLimit(static_cast<int>((MaxPicturePixels * 8) >> 20));
}

void RequirePictureWithinLimit(const QString& Path) {
  QFile file;
  if (QString reason; !OpenRegularFile(Path, file, &reason))
    throw std::runtime_error(reason.toStdString());
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (size.isValid() && !FrameWithinPictureLimit(size.width(), size.height()))
    throw std::runtime_error(
        ImagingText::PictureTooLarge(size.width(), size.height(), MaxPictureWidth, MaxPictureHeight)
            .toStdString());
  // A progressive JPEG keeps its coefficients beside the decoded picture.
  TJpegCost cost;
  // The limit is 805306368 bytes. An 8000 x 6000 picture takes 192000000 of them decoded, leaving
  // 613306368 for coefficients; at 16384 x 12288 nothing is left for them.
  if (ReadJpegCost(Path, cost) && cost.Progressive &&
      cost.CoefficientBytes + uint64_t(cost.Width) * uint64_t(cost.Height) * 4 >
          (uint64_t{PictureMemoryLimitMB} << 20))
    throw std::runtime_error(
        ImagingText::ProgressivePictureTooLarge(cost.Width, cost.Height, PictureMemoryLimitMB)
            .toStdString());
}
