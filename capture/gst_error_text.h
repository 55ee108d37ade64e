// The reason in a GStreamer error, in the language of the system's messages
// (imaging/message_catalogue.h). In Japanese: GStreamer's own Japanese catalogue where it has the
// text, else a Japanese sentence for the kind of failure, without GStreamer's English text (which
// ErrorTextOf writes to the log, for a bug report). In English: GStreamer's own text.
#pragma once

#include <gst/gst.h>

#include <QString>

QString ReasonOf(const GError& Error);
