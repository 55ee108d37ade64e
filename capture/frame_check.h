// The check a camera frame passes as it arrives, before any memory is taken for its picture:
// real cameras send damaged frames (cut short at stream start, bytes lost on a weak USB link, a
// header that claims another size), and those are dropped here so that the frame kept is always
// one that can be shown.
#pragma once

#include <gst/gst.h>

#include <QSize>

#include <cstddef>
#include <optional>

// The picture size a JPEG's frame header (SOF) gives, or none when the bytes hold no JPEG header
// before the first scan or are cut short inside it.
std::optional<QSize> JpegHeaderSize(const unsigned char* Bytes, size_t Size);

// Whether the frame in Buffer can stand for a picture of its negotiated format Caps: a
// motion-JPEG frame must carry a header of the negotiated size (or, without one negotiated, any
// size within the picture limit); a raw frame must hold all the bytes its format needs.
bool FrameIsWhole(GstCaps* Caps, GstBuffer* Buffer);
