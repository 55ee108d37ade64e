#include "booth/countdown.h"

namespace {
constexpr int SecondMilliseconds = 1000;
}  // namespace

TCountdown::TCountdown(TBoothClock& Clock, QObject* Parent)
    : QObject(Parent), fAlarm(Clock.MakeAlarm([this] { Tick(); })) {}

void TCountdown::StartMilliseconds(int Milliseconds) {
  fRemaining = (Milliseconds + SecondMilliseconds - 1) / SecondMilliseconds;
  // The part of a second first, so that the later digits each last a whole second.
  const int part = Milliseconds % SecondMilliseconds;
  fAlarm->Start(part > 0 ? part : SecondMilliseconds, false);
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
    fAlarm->Start(SecondMilliseconds, false);
    emit Changed(fRemaining);
    return;
  }
  fRemaining = 0;
  emit Changed(0);
  emit Finished();
}
