#include "widgets/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "imaging/preview_scaling.h"

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::SetPicture(const QImage& Picture) {
  fShown = Picture;
  fScaled = QRect();
  MarkOpaque();
  update();
}

void TImage::setProportional(bool On) {
  fProportional = On;
  fScaled = QRect();
  MarkOpaque();
  update();
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  fScaled = QRect();
  MarkOpaque();
}

void TImage::MarkOpaque() {
  // A picture without transparency that covers the whole box paints every pixel, so that what
  // lies under it need not be painted first.
  const QSize drawn =
      fProportional ? fShown.size().scaled(size(), Qt::KeepAspectRatio) : fShown.size();
  setAttribute(Qt::WA_OpaquePaintEvent, !fShown.isNull() && !fShown.hasAlphaChannel() &&
                                            drawn.width() >= width() && drawn.height() >= height());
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
