// The end of a test program that used GStreamer: gst_deinit() lets GStreamer's leaks tracer
// (GST_TRACERS=leaks, set by the tests' environment) list every GStreamer object still alive;
// the tracer then warns, and the program fails. The objects are listed in the log under
// GST_DEBUG=GST_TRACER:7.
#pragma once

#include <gst/gst.h>

#include <cstdio>
#include <cstring>

namespace GstreamerLeakCheck {

inline bool LeaksFound = false;

inline void Watch(const gchar* Domain, GLogLevelFlags Level, const gchar* Message, gpointer) {
  if (Message && std::strstr(Message, "Leaks detected")) LeaksFound = true;
  g_log_default_handler(Domain, Level, Message, nullptr);
}

// Status unless the leaks tracer found GStreamer objects alive; then 1.
inline int AtExit(int Status) {
  if (!gst_is_initialized()) return Status;
  g_log_set_default_handler(Watch, nullptr);
  gst_deinit();
  if (!LeaksFound) return Status;
  std::fprintf(stderr, "GStreamer objects were left alive (see the leaks tracer's list above)\n");
  return 1;
}

}  // namespace GstreamerLeakCheck
