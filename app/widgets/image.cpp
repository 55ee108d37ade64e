#include "widgets/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "imaging/preview_scaling.h"

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QImage& Picture) {
  fShown = Picture;
  fScaled = QRect();
  update();
}

void TImage::setProportional(bool On) {
  fProportional = On;
  fScaled = QRect();
  update();
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  fScaled = QRect();
}

void TImage::paintEvent(QPaintEvent* Event) {
  if (fShown.isNull()) return;
  const QRect painted = Event->rect();
  if (fProportional && !fScaled.contains(painted)) {
    // Scaled when first painted, once per picture and box: the part to paint and what was
    // scaled before, so that the scaled part stays one rectangle.
    const QRect part = fScaled.isNull() ? painted : fScaled.united(painted);
    ScaleToFit(fShown, size(), fFitted, part);
    fScaled = fFitted.isNull() ? QRect() : part;
  }
  const QImage& drawn = fProportional ? fFitted : fShown;
  if (drawn.isNull()) return;
  QPainter painter(this);
  painter.drawImage(painted.topLeft(), drawn, painted);
}
