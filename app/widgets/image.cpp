#include "widgets/image.h"

#include <QPainter>

#include "imaging/preview_scaling.h"

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QImage& Picture) {
  fShown = Picture;
  FitToBox();
  update();
}

void TImage::setProportional(bool On) {
  fProportional = On;
  FitToBox();
  update();
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FitToBox();
}

void TImage::FitToBox() {
  // Scaled here, once per picture and box, and not on every paint.
  if (fProportional)
    ScaleToFit(fShown, size(), fFitted);
  else
    fFitted = QImage();
}

void TImage::paintEvent(QPaintEvent*) {
  const QImage& drawn = fProportional ? fFitted : fShown;
  if (drawn.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), drawn);
}
