/*
 * Starts GStreamer, makes and links elements, and extracts the reason from bus messages. Failures
 * to start, make or link become a TCaptureError, while ErrorTextOf returns its text instead.
 * MakeElement does not start the library itself, so EnsureGstreamer has to run earlier.
 */
#include "capture/gst_support.h"
#include "capture/capture_fault.h"
#include "capture/gst_error_text.h"

#include <gst/pbutils/pbutils.h>

#include <mutex>

void EnsureGstreamer() {
  // A failed start also uses up the flag, because the lambda returns normally: it is not tried
  // again, and later calls throw the same stored reason.
  static std::once_flag once;
  static QString startFailure;
  std::call_once(once, [] {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
      // The substitute text keeps startFailure from being empty when no GError is given, as the
      // test below relies on that.
      startFailure = QString::fromUtf8(error ? error->message : "unknown reason");
      g_clear_error(&error);
      return;
    }
    // The missing-plug-in messages; once, since pipelines are also made off the window's thread.
    gst_pb_utils_init();
  });
  if (!startFailure.isEmpty())
    throw TCaptureError({TCaptureFaultKind::GstreamerCannotStart, {}, startFailure});
}

GstElement* MakeElement(const char* Factory, const char* Package) {
  GstElement* element = gst_element_factory_make(Factory, nullptr);
  if (!element) {
    throw TCaptureError({TCaptureFaultKind::GstreamerElementMissing, QLatin1String(Factory),
                         QLatin1String(Package)});
  }
  // The reference is still floating; a bin that takes the element sinks it.
  return element;
}

void LinkElements(GstElement* Upstream, GstElement* Downstream) {
  if (gst_element_link(Upstream, Downstream)) return;
  throw TCaptureError({TCaptureFaultKind::ElementsNotLinked,
                       QString::fromUtf8(GST_ELEMENT_NAME(Upstream)),
                       QString::fromUtf8(GST_ELEMENT_NAME(Downstream))});
}

QString ErrorTextOf(GstMessage* Message) {
  // Both stay null for other message types, which then yield an empty string and no log line.
  GError* error = nullptr;
  gchar* debug = nullptr;
  if (GST_MESSAGE_TYPE(Message) == GST_MESSAGE_ERROR)
    gst_message_parse_error(Message, &error, &debug);
  else if (GST_MESSAGE_TYPE(Message) == GST_MESSAGE_WARNING)
    gst_message_parse_warning(Message, &error, &debug);
  const QString text = error ? ReasonOf(*error) : QString();
  // The library's own words, and its details for a developer, go to the log: the user's sentence
  // is in the user's language only.
  if (error) {
    const gchar* source = GST_MESSAGE_SRC_NAME(Message);
    qWarning("pelmora: GStreamer %s from %s: %s (%s)",
             GST_MESSAGE_TYPE(Message) == GST_MESSAGE_ERROR ? "error" : "warning",
             source ? source : "?", error->message ? error->message : "",
             debug ? debug : "no details");
  }
  // Both calls accept null, and text holds its own copy.
  g_clear_error(&error);
  g_free(debug);
  return text;
}
