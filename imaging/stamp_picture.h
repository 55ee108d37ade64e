// A decoded stamp, prepared once for drawing over camera frames.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include <cstdint>

// The largest stamp read: 4096 pixels wide and high at most (64 MB prepared). A stamp is drawn
// over three times a face's size, so even a face filling a 4K frame needs no more; a wider or
// higher file is refused before it is decoded, so that one stamp cannot take gigabytes and
// seconds.
inline constexpr int64_t MaxStampSide = 4096;

#include <cstdint>
#include <vector>

// Runs of columns [First, End) of a 32-bit picture whose pixels have an alpha above 0.
struct TVisibleRun {
  int32_t First = 0;
  int32_t End = 0;
};
struct TVisibleRuns {
  std::vector<TVisibleRun> VisibleRuns;
  std::vector<uint32_t> RowRuns;  // one entry per row and one more
};

// The visible runs of a Format_RGB32 or Format_ARGB32_Premultiplied picture (all of every row
// for RGB32).
TVisibleRuns FindVisibleRuns(const QImage& Picture);

// A PNG gives its transparency in one of three ways: none (the stamp covers its whole
// rectangle), one transparent colour (one palette entry or grey level is left out, the rest is
// opaque), or an opacity for every pixel.
struct TStampPicture {
  // Format_RGB32 when opaque; otherwise Format_ARGB32_Premultiplied, where the pixels of a
  // transparent colour have alpha 0 and every other pixel alpha 255, so that one source-over
  // blend draws all three kinds.
  QImage Image;
  // The runs of pixels that are not wholly transparent, row by row, so that drawing skips the
  // rest: row y's runs are VisibleRuns[RowRuns[y]] .. VisibleRuns[RowRuns[y + 1] - 1].
  TVisibleRuns Runs;
};

// Prepares a picture as decoded by Qt's PNG reader. Qt keeps palette and transparent-grey PNGs
// as indexed images with the transparency in the colour table, and turns the single transparent
// colour of an RGB PNG into alpha 0 (leaving all other pixels at 255), which blends to exactly
// the pixels that masking that colour gives.
TStampPicture PrepareStampPicture(const QImage& Decoded);

// Reads the PNG header Reader stands before and throws std::runtime_error with the reason when
// it cannot be read (an empty file, no PNG, a cut or broken header) or the stamp is wider or
// higher than MaxStampSide; nothing is decoded.
void CheckStampHeader(QImageReader& Reader);

// Decodes the PNG stamp that Device holds and prepares it; throws std::runtime_error with the
// reason when it cannot be decoded or is too large (CheckStampHeader).
TStampPicture DecodeStampPicture(QIODevice& Device);
