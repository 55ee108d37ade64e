// Hands the messages of a GStreamer bus to a handler on the thread that made the watch (the
// window's thread), whatever event loop Qt runs: the bus's own handler, on the posting thread,
// only asks the watch to drain the bus later.
#pragma once

#include <gst/gst.h>

#include <QObject>

#include <functional>
#include <memory>

class TBusWatch : public QObject {
  Q_OBJECT

 public:
  using THandler = std::function<void(GstMessage*)>;

  TBusWatch(GstBus* Bus, THandler Handler);
  ~TBusWatch() override;

  // Handles every message waiting on the bus now, in order.
  void Drain();

  // What the bus's handler holds of the watch.
  struct TRelay;

 private:
  GstBus* fBus;
  THandler fHandler;
  // Shared with the bus's handler, which may still run on a streaming thread while this watch
  // goes; the bus frees it when it lets its handler go.
  TRelay* fRelay;
};
