// The shutter's countdown: the seconds left counted down once a second, the shot at zero.
#pragma once

#include <QObject>

#include <memory>

#include "booth/booth_clock.h"

class TCountdown : public QObject {
  Q_OBJECT

 public:
  // Counts the seconds of Clock, which must outlive the countdown.
  explicit TCountdown(TBoothClock& Clock, QObject* Parent = nullptr);

  // Counts down from Seconds (more than 0); a countdown that runs already starts again.
  void Start(int Seconds) { StartMilliseconds(Seconds * 1000); }
  // Counts down Milliseconds (more than 0): the seconds shown are those begun, so 1500 shows 2
  // for half a second, then 1 for a second.
  void StartMilliseconds(int Milliseconds);
  // Stops a running countdown without a shot.
  void Cancel();
  bool Running() const { return fAlarm->Active(); }
  // The seconds left while running, else 0.
  int Remaining() const { return fRemaining; }

 signals:
  // The seconds left changed (0 when the countdown ended or was cancelled).
  void Changed(int Remaining);
  // Zero is reached: time for the shot.
  void Finished();

 private:
  void Tick();

  std::unique_ptr<TBoothAlarm> fAlarm;
  int fRemaining = 0;
};
