#include "integral_images.h"

#include <algorithm>
#include <stdexcept>

namespace {

void CheckView(const TImageView& Img) {
  if (Img.Width < 0 || Img.Height < 0) throw std::invalid_argument("picture size is negative");
  if (Img.Width == 0 || Img.Height == 0) return;
  if (Img.Bits == nullptr) throw std::invalid_argument("picture has no pixel bytes");
  if (int64_t{Img.Stride} < int64_t{Img.Width} * 3)
    throw std::invalid_argument("picture stride is shorter than a row of 24-bit pixels");
  // Window evaluation keeps corner offsets in 32 bits.
  if (int64_t{Img.Width} * Img.Height > int64_t{UINT32_MAX})
    throw std::length_error("picture has too many pixels for the detector");
}

// Columns handled together: the writes of one row then fall into a few cache lines per array,
// which the next rows fill further, instead of a new line for every pixel of a whole row.
constexpr int32_t StripWidth = 16;

}  // namespace

void SizeIntegralImages(const TImageView& Img, TIntegralImages& Out) {
  CheckView(Img);
  const bool empty = Img.Width == 0 || Img.Height == 0;
  Out.Width = empty ? 0 : Img.Width;
  Out.Height = empty ? 0 : Img.Height;
  const size_t count = static_cast<size_t>(Out.Width) * static_cast<size_t>(Out.Height);
  Out.Grey.resize(count);
  Out.Integ1.resize(count);
  Out.Integ2.resize(count);
}

void BuildIntegralBand(const TImageView& Img, TIntegralImages& Out, int32_t FirstRow, int32_t EndRow) {
  const int32_t W = Out.Width;
  const int32_t H = Out.Height;
  // Integ[x][y] = Integ[x][y - 1] + the sum of row y up to column x: modulo 2^32 the same as the
  // recurrence Integ[x-1][y] + Integ[x][y-1] - Integ[x-1][y-1] + g. The row sums left of the
  // current strip are carried from one strip to the next.
  const auto rows = static_cast<size_t>(std::max(EndRow - FirstRow, 0));
  std::vector<uint32_t> carry1(rows, 0);
  std::vector<uint32_t> carry2(rows, 0);
  for (int32_t x0 = 0; x0 < W; x0 += StripWidth) {
    const int32_t columns = std::min(StripWidth, W - x0);
    for (int32_t y = FirstRow; y < EndRow; ++y) {
      const uint8_t* pixel = Img.Bits + static_cast<ptrdiff_t>(y) * Img.Stride + 3 * x0;
      const size_t first = Out.Index(x0, y);
      uint32_t* grey = Out.Grey.data() + first;
      uint32_t* sum1 = Out.Integ1.data() + first;
      uint32_t* sum2 = Out.Integ2.data() + first;
      uint32_t& run1 = carry1[static_cast<size_t>(y - FirstRow)];
      uint32_t& run2 = carry2[static_cast<size_t>(y - FirstRow)];
      // The band's first row has no row above it within the band.
      const ptrdiff_t above = y > FirstRow ? -1 : 0;
      const uint32_t keepAbove = y > FirstRow ? ~0u : 0u;
      for (int32_t c = 0; c < columns; ++c, pixel += 3) {
        const ptrdiff_t i = static_cast<ptrdiff_t>(c) * H;
        const uint32_t g = GreyValue(pixel[0], pixel[1], pixel[2]);
        grey[i] = g;
        run1 += g;
        run2 += g * g;
        sum1[i] = (sum1[i + above] & keepAbove) + run1;
        sum2[i] = (sum2[i + above] & keepAbove) + run2;
      }
    }
  }
}

void AddAboveBand(TIntegralImages& Out, int32_t FirstRow, int32_t EndRow, const uint32_t* Above1,
                  const uint32_t* Above2) {
  for (int32_t x = 0; x < Out.Width; ++x) {
    uint32_t* sum1 = Out.Integ1.data() + Out.Index(x, 0);
    uint32_t* sum2 = Out.Integ2.data() + Out.Index(x, 0);
    for (int32_t y = FirstRow; y < EndRow; ++y) {
      sum1[y] += Above1[x];
      sum2[y] += Above2[x];
    }
  }
}

void BuildIntegralImages(const TImageView& Img, TIntegralImages& Out) {
  SizeIntegralImages(Img, Out);
  BuildIntegralBand(Img, Out, 0, Out.Height);
}

TIntegralImages BuildIntegralImages(const TImageView& Img) {
  TIntegralImages images;
  BuildIntegralImages(Img, images);
  return images;
}
