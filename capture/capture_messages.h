// Every text the capture layer shows the user, in one place: ready for a change of wording or a
// translation. A fault's Subject is a camera's name or a camera file's path as the user knows it;
// its Detail the underlying cause, already in words.
#pragma once

#include <QString>

#include "capture/capture_fault.h"

// The sentence for Fault; empty for no fault.
QString CaptureMessage(const TCaptureFault& Fault);
