// Where the booth's time comes from: the countdown, the burst's pauses and the clip's length ask a
// clock for the time and for alarms. The program runs on the system's clock; tests drive a clock
// of their own forward by hand, so that a countdown of ten seconds takes no time at all.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// An alarm that rings on the thread that set it, once or every Interval; it is silent once
// stopped or gone.
class TBoothAlarm {
 public:
  virtual ~TBoothAlarm() = default;
  // Rings Due after Milliseconds, and again every Milliseconds when Repeating, until stopped;
  // an alarm that was set already starts over.
  virtual void Start(int Milliseconds, bool Repeating) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
};

class TBoothClock {
 public:
  virtual ~TBoothClock() = default;
  // Milliseconds since a fixed moment of this clock (monotonic).
  virtual qint64 Now() const = 0;
  // An alarm, not yet set, that calls Due when it rings.
  virtual std::unique_ptr<TBoothAlarm> MakeAlarm(std::function<void()> Due) = 0;

  // The system's clock, with the event loop's timers.
  static TBoothClock& System();
};
