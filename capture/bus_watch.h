// Hands the messages of a GStreamer bus to a handler on the thread that made the watch (the
// window's thread), whatever event loop Qt runs. The bus's own handler, on the posting thread,
// takes each message off the bus into the watch's queue and asks the watch to drain it later:
// a message left on the bus for the drain could arrive after the drain had looked, and the last
// message of a stream (its end, its error, a camera plugged in) would then wait for good.
#pragma once

#include <gst/gst.h>

#include <QObject>

#include <functional>
#include <memory>

#include "capture/gst_support.h"

class TBusWatch : public QObject {
  Q_OBJECT

 public:
  using THandler = std::function<void(GstMessage*)>;

  TBusWatch(GstBus* Bus, THandler Handler);
  ~TBusWatch() override;

  // Handles every message waiting now, in order.
  void Drain();
  // The oldest message waiting, taken, or none.
  TMessageRef Pop();

  // What the bus's handler holds of the watch.
  struct TRelay;

 private:
  GstBus* fBus;
  THandler fHandler;
  // Shared with the bus's handler, which may still run on a streaming thread while this watch
  // goes; the bus frees it when it lets its handler go.
  TRelay* fRelay;
};
