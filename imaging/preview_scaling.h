// The camera picture made ready for the preview: scaled once to the preview's box.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Frame scaled to the largest size that fits in Box with its aspect ratio kept (as
// QSize::scaled with Qt::KeepAspectRatio), as a Format_RGB32 picture that the screen draws
// without converting it. Each pixel is the average of the frame's area under it (a frame of the
// box's size is copied as it is). A null frame or an empty box gives a null picture. Large pictures
// are scaled by several threads. Out's memory is written over when it already has the size and
// format and is shared with no other QImage, so that a preview refreshed three times a second does
// not ask the system for fresh pages each time.
//
// With Part given, only Out's pixels inside Part are written (the part of a large preview that
// can be seen); the others keep what they had.
void ScaleToFit(const QImage& Frame, const QSize& Box, QImage& Out, const QRect& Part = QRect());
