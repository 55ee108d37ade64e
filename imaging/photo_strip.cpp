#include "imaging/photo_strip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {
// The caption's letters: a third of its band high.
constexpr int CaptionPixelSize = 30;
}  // namespace

int PhotoStripHeight(int Count) {
  return PhotoStripMargin + std::max(Count, 0) * (PhotoStripCellHeight + PhotoStripMargin) +
         PhotoStripCaptionHeight;
}

QRect PhotoStripCell(int Index, int Count) {
  if (Index < 0 || Index >= Count) return {};
  return {PhotoStripMargin, PhotoStripMargin + Index * (PhotoStripCellHeight + PhotoStripMargin),
          PhotoStripWidth - 2 * PhotoStripMargin, PhotoStripCellHeight};
}

QRect PhotoStripCaptionBand(int Count) {
  const int top = PhotoStripHeight(Count) - PhotoStripCaptionHeight;
  return {PhotoStripMargin, top, PhotoStripWidth - 2 * PhotoStripMargin, PhotoStripCaptionHeight};
}

QRect PhotoStripCrop(QSize Photo, QSize Cell, const std::vector<QRect>& Faces) {
  if (Photo.isEmpty() || Cell.isEmpty()) return {};
  // The largest part of the photo with the cell's aspect.
  const QSize part = Cell.scaled(Photo, Qt::KeepAspectRatio).boundedTo(Photo);
  QPoint centre(Photo.width() / 2, Photo.height() / 2);
  QRect faces;
  for (const QRect& face : Faces) faces |= face.normalized();
  if (!faces.isEmpty()) centre = faces.center();
  // Kept inside the photo: a face near an edge is as near the cell's edge as the photo allows.
  const int left = std::clamp(centre.x() - part.width() / 2, 0, Photo.width() - part.width());
  const int top = std::clamp(centre.y() - part.height() / 2, 0, Photo.height() - part.height());
  return {QPoint(left, top), part};
}

QString PhotoStripCaptionText(const TStripCaption& Caption) {
  // The date as digits, which read the same in every language.
  QString text = Caption.Date.toString(Qt::ISODate);
  const QString words = Caption.Text.simplified();
  if (!words.isEmpty()) text += QStringLiteral("  ") + words;
  return text;
}

namespace {

void DrawCaption(QPainter& Painter, QRect Band, const QString& Text) {
  // Letters need the fonts of a graphical application; a program without one (a command-line
  // tool) gets the strip without its caption rather than a crash.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QFont font;
  font.setPixelSize(CaptionPixelSize);
  Painter.setFont(font);
  Painter.setPen(PhotoStripCaptionColour);
  // A long text is cut short with an ellipsis rather than running off the paper.
  const QString shown = QFontMetrics(font).elidedText(Text, Qt::ElideRight, Band.width());
  Painter.drawText(Band, Qt::AlignCenter, shown);
}

}  // namespace

QImage ComposePhotoStrip(const std::vector<TStripPhoto>& Photos, const TStripCaption& Caption) {
  const int count = static_cast<int>(Photos.size());
  QImage strip(PhotoStripWidth, PhotoStripHeight(count), QImage::Format_RGB32);
  strip.fill(PhotoStripBorderColour);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (int i = 0; i < count; ++i) {
    const TStripPhoto& photo = Photos[static_cast<size_t>(i)];
    const QRect cell = PhotoStripCell(i, count);
    const QRect crop = PhotoStripCrop(photo.Picture.size(), cell.size(), photo.Faces);
    if (crop.isEmpty()) continue;
    // Scaled once, smoothly (QPainter's own scaling of a large photo is coarser), to the cell
    // exactly: the crop has its aspect, so nothing is stretched and no band is left.
    painter.drawImage(cell.topLeft(),
                      photo.Picture.copy(crop).scaled(cell.size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
  }
  DrawCaption(painter, PhotoStripCaptionBand(count), PhotoStripCaptionText(Caption));
  painter.end();
  return strip.convertToFormat(QImage::Format_BGR888);
}

QString PhotoStripFileName(const QString& FirstPhoto) {
  return QFileInfo(FirstPhoto).completeBaseName() + QStringLiteral("-strip.jpg");
}
