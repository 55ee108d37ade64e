/*
 * Qt timekeeping for the booth: one elapsed timer gives the time, and each alarm owns a QTimer,
 * which rings only while its thread runs an event loop.
 */
#include "booth/booth_clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class TTimerAlarm : public TBoothAlarm {
 public:
  explicit TTimerAlarm(std::function<void()> Due) {
    // A coarse timer may ring a little early; a second is a second here.
    fTimer.setTimerType(Qt::PreciseTimer);
    // The connection ends with fTimer, so destroying the alarm also silences Due.
    QObject::connect(&fTimer, &QTimer::timeout, [due = std::move(Due)] { due(); });
  }
  void Start(int Milliseconds, bool Repeating) override {
    fTimer.setSingleShot(!Repeating);
    fTimer.start(Milliseconds);
  }
  void Stop() override { fTimer.stop(); }
  bool Active() const override { return fTimer.isActive(); }

 private:
  QTimer fTimer;
};

class TSystemClock : public TBoothClock {
 public:
  TSystemClock() { fStart.start(); }
  qint64 Now() const override { return fStart.elapsed(); }
  std::unique_ptr<TBoothAlarm> MakeAlarm(std::function<void()> Due) override {
    return std::make_unique<TTimerAlarm>(std::move(Due));
  }

 private:
  QElapsedTimer fStart;
};

}  // namespace

TBoothClock& TBoothClock::System() {
  // Built at the first call, the moment from which Now counts.
  static TSystemClock clock;
  return clock;
}
