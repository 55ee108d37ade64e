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
  auto* relay = static_cast<TBusWatch::TRelay*>(Data);
  std::lock_guard hold(relay->Lock);
  if (relay->Target)
    QMetaObject::invokeMethod(relay->Target, &TBusWatch::Drain, Qt::QueuedConnection);
  // The message stays on the bus for Drain.
  return GST_BUS_PASS;
}

}  // namespace

TBusWatch::TBusWatch(GstBus* Bus, THandler Handler)
    : fBus(GST_BUS(gst_object_ref(Bus))), fHandler(std::move(Handler)), fRelay(new TRelay) {
  fRelay->Target = this;
  gst_bus_set_sync_handler(this->fBus, AskForDrain, fRelay,
                           [](gpointer Data) { delete static_cast<TRelay*>(Data); });
  // Messages posted before the watch began wait on the bus too.
  QMetaObject::invokeMethod(this, &TBusWatch::Drain, Qt::QueuedConnection);
}

TBusWatch::~TBusWatch() {
  {
    std::lock_guard hold(fRelay->Lock);
    fRelay->Target = nullptr;
  }
  gst_bus_set_sync_handler(fBus, nullptr, nullptr, nullptr);
  gst_object_unref(fBus);
}

void TBusWatch::Drain() {
  // A handler may end the watch's owner, and with it the watch.
  const QPointer<TBusWatch> alive(this);
  // The handler runs from a copy, so that it outlives the watch if it ends it.
  const THandler handle = fHandler;
  while (alive) {
    TMessageRef message(gst_bus_pop(fBus));
    if (!message) return;
    handle(message.get());
  }
}
