// The shutter's countdown: whole seconds counted down once a second, the shot at zero, and the
// large digits shown over the preview meanwhile.
#pragma once

#include <QTimer>
#include <QWidget>

class TCountdown : public QObject {
  Q_OBJECT

 public:
  explicit TCountdown(QObject* Parent = nullptr);

  // Counts down from Seconds (more than 0); a countdown that runs already starts again.
  void Start(int Seconds);
  // Stops a running countdown without a shot.
  void Cancel();
  bool Running() const { return fTimer.isActive(); }
  // The seconds left while running, else 0.
  int Remaining() const { return fRemaining; }

 signals:
  // The seconds left changed (0 when the countdown ended or was cancelled).
  void Changed(int Remaining);
  // Zero is reached: time for the shot.
  void Finished();

 private:
  void Tick();

  QTimer fTimer;
  int fRemaining = 0;
};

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
