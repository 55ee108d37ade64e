// A camera format as people say it, for the format list's rows: "MJPEG 1280 × 720, 30 fps",
// translated. The format's description, which the camera session and the remembered choices go
// by, stays as it is (the list shows it in each row's tooltip).
#pragma once

#include <QString>

#include "capture/capture_device.h"

// The picture format's common name for the subtype a description names ("MJPG" is "MJPEG",
// "H264" "H.264"); an unnamed subtype is an unknown format, in the user's words.
QString FormatName(const QString& SubType);

// The row's words for Type: its format's name, its size and, when known, its frame rate.
QString FormatWords(const TMediaType& Type);
