// The countdown's large digits, shown over the preview while the shutter counts down.
#pragma once

#include <QWidget>

// Large digits centred over the widget below it; clicks go through.
class TCountdownDigits : public QWidget {
  Q_OBJECT

 public:
  explicit TCountdownDigits(QWidget* Parent);
  // Shows Remaining, or hides at 0.
  void Show(int Remaining);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  int fRemaining = 0;
};

// Paints Remaining in large outlined digits centred in Area (a third of its height high).
void PaintCountdownDigits(QPainter& Painter, const QRect& Area, int Remaining);
