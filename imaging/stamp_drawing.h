// Placing a stamp around a face and drawing it over a camera frame.
#pragma once

#include <QImage>

#include "imaging/stamp_picture.h"
#include "pelmora/haar.h"

// The stamp's rectangle for a face: three times the face's width and height, with the face in
// its middle ninth. Right and Bottom are exclusive, as in Face.
TRect StampRectAround(const TRect& Face);

// Draws the whole stamp stretched into Target (width and height independently, nearest pixel,
// no smoothing) over Frame, which must be Format_BGR888; the parts of Target outside the frame
// are clipped. Pixels are blended source-over with the stamp's premultiplied alpha. An empty
// Target draws nothing. Throws std::invalid_argument for a frame of another format.
//
// Written out by hand on purpose: QPainter::drawImage without smooth transformation also samples
// the nearest pixel, but its rasteriser rounds its way, and for about half of random stretches
// it takes a neighbouring stamp pixel somewhere instead of the one under the target pixel's
// centre. Here each target pixel takes exactly floor((offset + 0.5) x stamp size / target size).
void DrawStamp(QImage& Frame, const TStampPicture& Stamp, const TRect& Target);
