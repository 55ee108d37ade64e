#include "booth/countdown.h"

namespace {
constexpr int SecondMilliseconds = 1000;
}  // namespace

TCountdown::TCountdown(QObject* Parent) : QObject(Parent) {
  fTimer.setInterval(SecondMilliseconds);
  // A coarse timer may tick a little early; a second is a second here.
  fTimer.setTimerType(Qt::PreciseTimer);
  connect(&fTimer, &QTimer::timeout, this, &TCountdown::Tick);
}

void TCountdown::Start(int Seconds) {
  fRemaining = Seconds;
  fTimer.start();
  emit Changed(fRemaining);
}

void TCountdown::Cancel() {
  if (!Running()) return;
  fTimer.stop();
  fRemaining = 0;
  emit Changed(0);
}

void TCountdown::Tick() {
  if (--fRemaining > 0) {
    emit Changed(fRemaining);
    return;
  }
  fTimer.stop();
  fRemaining = 0;
  emit Changed(0);
  emit Finished();
}
