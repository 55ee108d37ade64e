// The bus watch hands every message to the window's thread, the last one too: a stream's end, its
// error or a camera plugged in is often the last message for a long time, and one left waiting
// freezes a looping video or loses a replugged camera for good.
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>

#include "capture/bus_watch.h"
#include "capture/gst_support.h"
#include "test_main.h"

class TBusWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { EnsureGstreamer(); }

  // Messages posted one at a time from another thread, each waited for before the next, while
  // the window's thread keeps draining: every one arrives, in order.
  void EveryMessageArrivesTheLastToo() {
    TGstRef<GstBus> bus(gst_bus_new());
    std::vector<int> handled;
    TBusWatch watch(bus.get(), [&](GstMessage* Message) {
      int number = 0;
      gst_structure_get_int(gst_message_get_structure(Message), "number", &number);
      handled.push_back(number);
    });
    constexpr int Messages = 3000;
    std::atomic<int> acknowledged{0};
    std::atomic<bool> stop{false};
    std::thread poster([&] {
      for (int number = 1; number <= Messages && !stop; ++number) {
        gst_bus_post(bus.get(), gst_message_new_application(
                                    nullptr, gst_structure_new("test", "number", G_TYPE_INT, number,
                                                               nullptr)));
        // The next one only once this one was handled: each is the last for a moment.
        while (!stop && acknowledged.load() < number) std::this_thread::yield();
      }
    });
    // Each message must come without another one behind it, within two seconds.
    QElapsedTimer sinceLast;
    sinceLast.start();
    while (static_cast<int>(handled.size()) < Messages && !sinceLast.hasExpired(2000)) {
      QCoreApplication::processEvents();
      if (static_cast<int>(handled.size()) > acknowledged.load()) {
        acknowledged = static_cast<int>(handled.size());
        sinceLast.start();
      }
    }
    stop = true;
    poster.join();
    QCOMPARE(static_cast<int>(handled.size()), Messages);
    for (int i = 0; i < Messages; ++i) QCOMPARE(handled[i], i + 1);
  }
};

PELMORA_TEST_MAIN(TBusWatchTest)
#include "bus_watch_test.moc"
