/*
 * Draws the remaining seconds as outlined digits. The widget keeps the number given to Show and
 * paints it through PaintCountdownDigits, which the full-screen view also calls with its own
 * painter.
 */
#include "countdown_digits.h"

#include <QPainter>
#include <QPainterPath>

TCountdownDigits::TCountdownDigits(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("CountdownDigits"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TCountdownDigits::Show(int Remaining) {
  fRemaining = Remaining;
  setVisible(Remaining > 0);
  if (Remaining > 0) raise();
  update();
}

void TCountdownDigits::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintCountdownDigits(painter, rect(), fRemaining);
}

void PaintCountdownDigits(QPainter& Painter, const QRect& Area, int Remaining) {
  if (Remaining <= 0 || Area.isEmpty()) return;
  QFont font = Painter.font();
  // An area 900 high gives a font of 300 pixels; below a height of 72 the floor of 24 applies.
  font.setPixelSize(std::max(24, Area.height() / 3));
  font.setBold(true);
  QPainterPath digits;
  digits.addText(0, 0, font, QString::number(Remaining));
  // Centred on the area, readable on light and dark pictures alike: white with a dark edge.
  const QRectF bounds = digits.boundingRect();
  // addText starts on a baseline at the origin, so the shift uses the outline's real bounds.
  digits.translate(QRectF(Area).center() - bounds.center());
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setPen(QPen(QColor(0, 0, 0, 200), std::max(2, Area.height() / 80)));
  Painter.setBrush(Qt::white);
  Painter.drawPath(digits);
}
