// Small helpers for driving GStreamer from the window's thread: start-up of the library, owning
// references, making and linking elements, and the text of a bus message.
#pragma once

#include <gst/gst.h>

#include <QString>

#include <memory>

// Initialises GStreamer once per process; throws TCaptureError when it cannot start.
void EnsureGstreamer();

struct TGstObjectUnref {
  void operator()(gpointer Object) const { gst_object_unref(Object); }
};
struct TGstCapsUnref {
  void operator()(GstCaps* Caps) const { gst_caps_unref(Caps); }
};
struct TGstSampleUnref {
  void operator()(GstSample* Sample) const { gst_sample_unref(Sample); }
};
struct TGstMessageUnref {
  void operator()(GstMessage* Message) const { gst_message_unref(Message); }
};

template <class T>
using TGstRef = std::unique_ptr<T, TGstObjectUnref>;
using TCapsRef = std::unique_ptr<GstCaps, TGstCapsUnref>;
using TSampleRef = std::unique_ptr<GstSample, TGstSampleUnref>;
using TMessageRef = std::unique_ptr<GstMessage, TGstMessageUnref>;

// An element from the installed plug-ins; throws TCaptureError naming the plug-in package when it
// is missing.
GstElement* MakeElement(const char* Factory, const char* Package);

// Links Upstream to Downstream; throws TCaptureError naming both when they do not link.
void LinkElements(GstElement* Upstream, GstElement* Downstream);

// The system's reason in an ERROR or WARNING message, in the user's language (ReasonOf);
// GStreamer's own English words and its details for a developer go to the log (qWarning).
QString ErrorTextOf(GstMessage* Message);
