// The reason in a GStreamer error, in Japanese: GStreamer's own Japanese catalogue where it has
// the text, else a Japanese sentence for the kind of failure followed by GStreamer's English text,
// for a bug report.
#pragma once

#include <gst/gst.h>

#include <QString>

QString JapaneseReasonOf(const GError& Error);
