#include "imaging/photo_strip.h"

#include <QFileInfo>
#include <QPainter>

QRect PhotoStripCell(int Index, int Count) {
  if (Count <= 0) return {};
  const int width = PhotoStripWidth - 2 * PhotoStripMargin;
  const int height = (PhotoStripHeight - (Count + 1) * PhotoStripMargin) / Count;
  return {PhotoStripMargin, PhotoStripMargin + Index * (height + PhotoStripMargin), width, height};
}

QRect PhotoStripPlace(QSize Photo, int Index, int Count) {
  if (Photo.isEmpty()) return {};
  const QRect cell = PhotoStripCell(Index, Count);
  const QSize fitted = Photo.scaled(cell.size(), Qt::KeepAspectRatio);
  return {cell.topLeft() +
              QPoint((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2),
          fitted};
}

QImage ComposePhotoStrip(const std::vector<QImage>& Photos) {
  QImage strip(PhotoStripWidth, PhotoStripHeight, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  const int count = static_cast<int>(Photos.size());
  for (int i = 0; i < count; ++i) {
    const QImage& photo = Photos[static_cast<size_t>(i)];
    const QRect place = PhotoStripPlace(photo.size(), i, count);
    if (place.isEmpty()) continue;
    // Scaled once, smoothly (QPainter's own scaling of a large photo is coarser).
    painter.drawImage(place.topLeft(),
                      photo.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  painter.end();
  return strip.convertToFormat(QImage::Format_BGR888);
}

QString PhotoStripFileName(const QString& FirstPhoto) {
  return QFileInfo(FirstPhoto).completeBaseName() + QStringLiteral("-strip.jpg");
}
