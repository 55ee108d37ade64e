#include "integral_images.h"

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

}  // namespace

TIntegralImages BuildIntegralImages(const TImageView& Img) {
  CheckView(Img);
  TIntegralImages images;
  if (Img.Width == 0 || Img.Height == 0) return images;

  const int32_t W = Img.Width;
  const int32_t H = Img.Height;
  images.Width = W;
  images.Height = H;
  const size_t count = static_cast<size_t>(W) * static_cast<size_t>(H);
  images.Grey.resize(count);
  images.Integ1.resize(count);
  images.Integ2.resize(count);

  for (int32_t y = 0; y < H; ++y) {
    const uint8_t* pixel = Img.Bits + static_cast<ptrdiff_t>(y) * Img.Stride;
    for (int32_t x = 0; x < W; ++x, pixel += 3)
      images.Grey[images.Index(x, y)] = GreyValue(pixel[0], pixel[1], pixel[2]);
  }

  // Column x of an integral image is column x - 1 plus the running sum down column x; modulo 2^32
  // this equals the four-term recurrence I[x-1][y] + I[x][y-1] - I[x-1][y-1] + g.
  for (int32_t x = 0; x < W; ++x) {
    const size_t column = images.Index(x, 0);
    const uint32_t* grey = &images.Grey[column];
    uint32_t* sum1 = &images.Integ1[column];
    uint32_t* sum2 = &images.Integ2[column];
    const uint32_t* left1 = x > 0 ? sum1 - H : nullptr;
    const uint32_t* left2 = x > 0 ? sum2 - H : nullptr;
    uint32_t run1 = 0;
    uint32_t run2 = 0;
    for (int32_t y = 0; y < H; ++y) {
      const uint32_t g = grey[y];
      run1 += g;
      run2 += g * g;
      sum1[y] = left1 ? left1[y] + run1 : run1;
      sum2[y] = left2 ? left2[y] + run2 : run2;
    }
  }
  return images;
}
