#include "widgets/image.h"

#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QImage& Picture) {
  Shown = Picture;
  update();
}

void TImage::setProportional(bool On) {
  Proportional = On;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (Shown.isNull()) return;
  QPainter Painter(this);
  if (!Proportional) {
    Painter.drawImage(QPoint(0, 0), Shown);
    return;
  }
  // Smooth, so that the thin lines of a stamp stay whole at any zoom; only the drawing is scaled,
  // the picture itself stays as given.
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize Fitted = Shown.size().scaled(size(), Qt::KeepAspectRatio);
  Painter.drawImage(QRect(QPoint(0, 0), Fitted), Shown);
}
