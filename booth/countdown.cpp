#include "booth/countdown.h"

namespace {
constexpr int SecondMilliseconds = 1000;
}  // namespace

TCountdown::TCountdown(TBoothClock& Clock, QObject* Parent)
    : QObject(Parent), fAlarm(Clock.MakeAlarm([this] { Tick(); })) {}

void TCountdown::Start(int Seconds) {
  fRemaining = Seconds;
  fAlarm->Start(SecondMilliseconds, true);
  emit Changed(fRemaining);
}

void TCountdown::Cancel() {
  if (!Running()) return;
  fAlarm->Stop();
  fRemaining = 0;
  emit Changed(0);
}

void TCountdown::Tick() {
  if (--fRemaining > 0) {
    emit Changed(fRemaining);
    return;
  }
  fAlarm->Stop();
  fRemaining = 0;
  emit Changed(0);
  emit Finished();
}
