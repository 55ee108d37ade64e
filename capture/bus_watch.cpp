#include "capture/bus_watch.h"

#include <QPointer>

#include <mutex>

#include "capture/gst_support.h"

struct TBusWatch::TRelay {
  std::mutex Lock;
  TBusWatch* Target = nullptr;
};

namespace {

GstBusSyncReply AskForDrain(GstBus*, GstMessage*, gpointer Data) {
  auto* Relay = static_cast<TBusWatch::TRelay*>(Data);
  std::lock_guard Hold(Relay->Lock);
  if (Relay->Target)
    QMetaObject::invokeMethod(Relay->Target, &TBusWatch::Drain, Qt::QueuedConnection);
  // The message stays on the bus for Drain.
  return GST_BUS_PASS;
}

}  // namespace

TBusWatch::TBusWatch(GstBus* Bus, THandler Handler)
    : Bus(GST_BUS(gst_object_ref(Bus))), Handler(std::move(Handler)), Relay(new TRelay) {
  Relay->Target = this;
  gst_bus_set_sync_handler(this->Bus, AskForDrain, Relay,
                           [](gpointer Data) { delete static_cast<TRelay*>(Data); });
  // Messages posted before the watch began wait on the bus too.
  QMetaObject::invokeMethod(this, &TBusWatch::Drain, Qt::QueuedConnection);
}

TBusWatch::~TBusWatch() {
  {
    std::lock_guard Hold(Relay->Lock);
    Relay->Target = nullptr;
  }
  gst_bus_set_sync_handler(Bus, nullptr, nullptr, nullptr);
  gst_object_unref(Bus);
}

void TBusWatch::Drain() {
  // A handler may end the watch's owner, and with it the watch.
  const QPointer<TBusWatch> Alive(this);
  while (Alive) {
    TMessageRef Message(gst_bus_pop(Bus));
    if (!Message) return;
    Handler(Message.get());
  }
}
