// A clock of the booth's tests: time stands still until the test moves it on, and then every
// alarm due rings in the order of its moment, as the event loop would ring timers.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "booth/booth_clock.h"

class TManualClock : public TBoothClock {
 public:
  qint64 Now() const override { return fNow; }
  std::unique_ptr<TBoothAlarm> MakeAlarm(std::function<void()> Due) override {
    auto alarm = std::make_unique<TAlarm>(*this, std::move(Due));
    fAlarms.push_back(alarm.get());
    return alarm;
  }

  // Moves time on by Milliseconds, ringing each alarm due on the way at its own moment.
  void Advance(qint64 Milliseconds) {
    const qint64 end = fNow + Milliseconds;
    for (;;) {
      TAlarm* next = nullptr;
      for (TAlarm* alarm : fAlarms)
        if (alarm->fActive && alarm->fDue <= end && (!next || alarm->fDue < next->fDue))
          next = alarm;
      if (!next) break;
      fNow = next->fDue;
      if (next->fRepeating)
        next->fDue += next->fInterval;
      else
        next->fActive = false;
      next->fRing();
    }
    fNow = end;
  }

 private:
  class TAlarm : public TBoothAlarm {
   public:
    TAlarm(TManualClock& Clock, std::function<void()> Due) : fClock(Clock), fRing(std::move(Due)) {}
    ~TAlarm() override { std::erase(fClock.fAlarms, this); }
    void Start(int Milliseconds, bool Repeating) override {
      fInterval = std::max(Milliseconds, 1);
      fDue = fClock.fNow + fInterval;
      fRepeating = Repeating;
      fActive = true;
    }
    void Stop() override { fActive = false; }
    bool Active() const override { return fActive; }

    TManualClock& fClock;
    std::function<void()> fRing;
    qint64 fDue = 0;
    int fInterval = 1;
    bool fRepeating = false;
    bool fActive = false;
  };

  qint64 fNow = 0;
  std::vector<TAlarm*> fAlarms;
};
