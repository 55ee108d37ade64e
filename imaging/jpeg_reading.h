// Decoding one motion-JPEG frame (or a JPEG picture) into the 24-bit BGR picture the window
// works on, with libjpeg-turbo writing the rows straight into the picture.
#pragma once

#include <QImage>

#include <cstddef>

// Decodes into Picture, whose memory is written over when it already has the frame's size and
// format and is shared with no other QImage (a camera's frames, one after another, need no fresh
// pages from the system); otherwise Picture becomes a new picture. Throws std::runtime_error with
// libjpeg's reason when the bytes are not a JPEG it can decode, when they show damage (any
// warning of the decoder, a scan that does not end at the end, coefficients no picture has: see
// jpeg_damage.h), or when the picture has more pixels than any picture may have
// (FrameWithinPictureLimit); Picture's pixels are then undefined.
void DecodeJpegFrame(const unsigned char* Bytes, size_t Size, QImage& Picture);
