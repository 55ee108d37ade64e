// A decoded stamp, prepared once for drawing over camera frames.
#pragma once

#include <QImage>

// A PNG gives its transparency in one of three ways: none (the stamp covers its whole
// rectangle), one transparent colour (one palette entry or grey level is left out, the rest is
// opaque), or an opacity for every pixel.
struct StampPicture {
  // Format_RGB32 when opaque; otherwise Format_ARGB32_Premultiplied, where the pixels of a
  // transparent colour have alpha 0 and every other pixel alpha 255, so that one source-over
  // blend draws all three kinds.
  QImage Image;
};

// Prepares a picture as decoded by Qt's PNG reader. Qt keeps palette and transparent-grey PNGs
// as indexed images with the transparency in the colour table, and turns the single transparent
// colour of an RGB PNG into alpha 0 (leaving all other pixels at 255), which blends to exactly
// the pixels that masking that colour gives.
StampPicture PrepareStampPicture(const QImage& Decoded);
