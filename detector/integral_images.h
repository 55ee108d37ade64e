// The grey image and the two integral images of one detection call.
#pragma once

#include <cstdint>
#include <vector>

#include "pelmora/haar.h"

class TWorkerPool;

// The grey image and two integral images of Width x Height entries each. Integ1 and Integ2 hold
// inclusive running sums of the grey values and of their squares, modulo 2^32, in unsigned 32-bit
// entries stored column after column, so that entry [x][y] sits at x * Height + y; there is no
// extra leading row or column of zeros. The grey values (0 to 255) are kept row after row, the
// order in which the picture is read.
struct TIntegralImages {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> GreyRows;
  std::vector<uint32_t> Integ1;
  std::vector<uint32_t> Integ2;

  uint32_t Grey(int32_t x, int32_t y) const {
    return GreyRows[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
  }

  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(Height) + static_cast<size_t>(y);
  }
};

// Luminance of one pixel from its blue, green and red bytes.
inline uint32_t GreyValue(uint8_t Blue, uint8_t Green, uint8_t Red) {
  return (uint32_t{Red} * 30 + uint32_t{Green} * 59 + uint32_t{Blue} * 11) / 100;
}

// Builds all three arrays from a 24-bit picture. A picture without pixels (width or height 0)
// gives empty arrays. Throws std::invalid_argument for a negative size, missing pixel bytes or a
// stride shorter than a row, and std::length_error when the arrays could not be indexed in 32 bits.
TIntegralImages BuildIntegralImages(const TImageView& Img);
// The same into Out, whose memory is reused when it is large enough (the detector keeps one
// TIntegralImages from frame to frame, so that no call allocates and clears a megabyte anew).
// With a Pool, bands of rows are built on its workers; the arrays come out the same.
void BuildIntegralImages(const TImageView& Img, TIntegralImages& Out, TWorkerPool* Pool = nullptr);

// The build cut into bands of rows, for workers that take the bands as they come: first every
// band's grey rows and the totals of its columns (SumBand, in any order and at the same time),
// then, once all are summed, every band's integral images, whose columns begin at the totals of
// the bands above (BuildBand, likewise). The arrays come out the same for any number of bands.
class TIntegralBands {
 public:
  // Checks Img, sizes Out's arrays for it and cuts its rows into about Bands bands of at least
  // MinBandRows rows (one band at least). Throws as BuildIntegralImages does. Img's pixels and
  // Out must stay in place until the last band is built.
  void Start(const TImageView& Img, TIntegralImages& Out, int32_t Bands);
  int32_t Bands() const { return fBands; }
  void SumBand(int32_t Band);
  void BuildBand(int32_t Band);

  // Fewer rows are not worth a band of their own.
  static constexpr int32_t MinBandRows = 32;

 private:
  int32_t FirstRow(int32_t Band) const;

  TImageView fImg;
  TIntegralImages* fOut = nullptr;
  int32_t fBands = 0;
  // Per band, one entry per column: the sums of the band's grey values and of their squares ...
  std::vector<uint32_t> fColumnSums1;
  std::vector<uint32_t> fColumnSums2;
  // ... and of those of the bands above it, where its columns begin.
  std::vector<uint32_t> fStarts1;
  std::vector<uint32_t> fStarts2;
};
