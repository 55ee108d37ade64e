// Turning a video frame that a camera or player delivered into the 24-bit BGR picture the window
// works on.
#pragma once

#include <QImage>
#include <QVideoFrame>

#include <optional>

// The frame as Format_BGR888, or none when it holds no picture (invalid, or not convertible).
// Called on the user-interface thread, only when the window asks for a frame.
std::optional<QImage> BgrPictureOf(const QVideoFrame& Frame);
