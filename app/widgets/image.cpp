#include "widgets/image.h"

#include <QPainter>

#include "imaging/preview_scaling.h"

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QImage& Picture) {
  Shown = Picture;
  FitToBox();
  update();
}

void TImage::setProportional(bool On) {
  Proportional = On;
  FitToBox();
  update();
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FitToBox();
}

void TImage::FitToBox() {
  // Scaled here, once per picture and box, and not on every paint.
  if (Proportional)
    ScaleToFit(Shown, size(), Fitted);
  else
    Fitted = QImage();
}

void TImage::paintEvent(QPaintEvent*) {
  const QImage& Drawn = Proportional ? Fitted : Shown;
  if (Drawn.isNull()) return;
  QPainter Painter(this);
  Painter.drawImage(QPoint(0, 0), Drawn);
}
