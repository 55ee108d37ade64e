// The microphone a clip's sound comes from: the desktop's default sound source, as GStreamer's
// device monitor lists it ("Audio/Source"). PELMORA_MICROPHONE, when set, is a pipeline
// description of the source to use instead ("audiotestsrc is-live=true"), as for a machine
// without one or a test.
#pragma once

#include <gst/gst.h>

// A new source element of the microphone, with a floating reference, or none when the machine
// has no sound source.
GstElement* MakeMicrophone();
