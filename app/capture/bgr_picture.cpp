/*
 * Converts when asked; an invalid frame and a failed conversion both give none.
 */
#include "capture/bgr_picture.h"

std::optional<QImage> BgrPictureOf(const QVideoFrame& Frame) {
  if (!Frame.isValid()) return std::nullopt;
  const QImage Picture = Frame.toImage();
  if (Picture.isNull()) return std::nullopt;
  return Picture.convertToFormat(QImage::Format_BGR888);
}
