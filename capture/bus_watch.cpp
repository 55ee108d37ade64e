#include "capture/bus_watch.h"

#include <QPointer>
#include <QtGlobal>

#include <deque>
#include <exception>
#include <mutex>

#include "capture/owner_thread.h"

struct TBusWatch::TRelay {
  std::mutex Lock;
  TBusWatch* Target = nullptr;
  // Messages taken off the bus, oldest first.
  std::deque<TMessageRef> Waiting;
};

namespace {

GstBusSyncReply TakeForDrain(GstBus*, GstMessage* Message, gpointer Data) {
  auto* relay = static_cast<TBusWatch::TRelay*>(Data);
  std::lock_guard hold(relay->Lock);
  if (!relay->Target) return GST_BUS_PASS;
  // The message is queued before the drain is asked for, so the drain always finds it. A handler
  // that drops a message owns it.
  relay->Waiting.emplace_back(Message);
  PostToOwnerThread(relay->Target, [target = relay->Target] { target->Drain(); });
  return GST_BUS_DROP;
}

}  // namespace

TBusWatch::TBusWatch(GstBus* Bus, THandler Handler)
    : fBus(GST_BUS(gst_object_ref(Bus))), fHandler(std::move(Handler)), fRelay(new TRelay) {
  fRelay->Target = this;
  gst_bus_set_sync_handler(this->fBus, TakeForDrain, fRelay,
                           [](gpointer Data) { delete static_cast<TRelay*>(Data); });
  // Messages posted before the watch began wait on the bus.
  QMetaObject::invokeMethod(this, &TBusWatch::Drain, Qt::QueuedConnection);
}

TBusWatch::~TBusWatch() {
  {
    std::lock_guard hold(fRelay->Lock);
    fRelay->Target = nullptr;
    fRelay->Waiting.clear();
  }
  gst_bus_set_sync_handler(fBus, nullptr, nullptr, nullptr);
  gst_object_unref(fBus);
}

TMessageRef TBusWatch::Pop() {
  // Those on the bus came before the watch began, so before any in the queue.
  if (TMessageRef early{gst_bus_pop(fBus)}) return early;
  std::lock_guard hold(fRelay->Lock);
  if (fRelay->Waiting.empty()) return {};
  TMessageRef oldest = std::move(fRelay->Waiting.front());
  fRelay->Waiting.pop_front();
  return oldest;
}

void TBusWatch::Drain() {
  // A handler may end the watch's owner, and with it the watch.
  const QPointer<TBusWatch> alive(this);
  // The handler runs from a copy, so that it outlives the watch if it ends it.
  const THandler handle = fHandler;
  while (alive) {
    TMessageRef message = Pop();
    if (!message) return;
    // Called from the event loop, which no exception may cross; the handlers report what goes
    // wrong with the stream themselves, so anything thrown here is a fault of this program's
    // own, said on stderr, and the next message is still handled.
    try {
      handle(message.get());
    } catch (const std::exception& failure) {
      qWarning("pelmora: a stream message could not be handled: %s", failure.what());
    } catch (...) {
      qWarning("pelmora: a stream message could not be handled");
    }
  }
}
