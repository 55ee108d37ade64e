#include "integral_images.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "vector_code.h"
#include "worker_pool.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The grey values of Count pixels from their bytes, one pixel after the other.
void GreyPixels(const uint8_t* Pixels, int32_t Count, uint8_t* Grey) {
  for (int32_t x = 0; x < Count; ++x, Pixels += 3)
    Grey[x] = static_cast<uint8_t>(GreyValue(Pixels[0], Pixels[1], Pixels[2]));
}

#if defined(__x86_64__)
// The same, four pixels at a time: the bytes blue, green, red of each pixel are weighed with
// 11, 59, 30 and added up in 32 bits, and (sum x 5243) >> 19 equals sum div 100 for every sum up
// to 25,500. Reads 16 bytes for every 12 it uses, so the last pixels of a picture, where that
// would read past its end, are left to GreyPixels.
__attribute__((target("avx2"))) void GreyPixelsByFour(const uint8_t* Pixels, int32_t Count,
                                                      uint8_t* Grey, bool LastRow) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i weights = _mm_setr_epi8(11, 59, 30, 0, 11, 59, 30, 0, 11, 59, 30, 0, 11, 59, 30, 0);
  const __m128i ones = _mm_set1_epi16(1);
  const __m128i magic = _mm_set1_epi32(5243);
  const __m128i toBytes =
      _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const int32_t safe = LastRow ? std::max(Count - 2, 0) / 4 * 4 : Count / 4 * 4;
  int32_t x = 0;
  for (; x < safe; x += 4) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Pixels + 3 * x));
    const __m128i pairs = _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, spread), weights);
    const __m128i sums = _mm_madd_epi16(pairs, ones);
    const __m128i grey = _mm_srli_epi32(_mm_mullo_epi32(sums, magic), 19);
    const int32_t packed = _mm_cvtsi128_si32(_mm_shuffle_epi8(grey, toBytes));
    __builtin_memcpy(Grey + x, &packed, 4);
  }
  GreyPixels(Pixels + 3 * x, Count - x, Grey + x);
}
#endif

// The grey values of rows FirstRow .. EndRow-1 into Out.GreyRows.
void GreyRows(const TImageView& Img, TIntegralImages& Out, int32_t FirstRow, int32_t EndRow) {
#if defined(__x86_64__)
  const bool vectors = VectorCodeInUse();
#endif
  for (int32_t y = FirstRow; y < EndRow; ++y) {
    const uint8_t* pixels = Img.Bits + static_cast<ptrdiff_t>(y) * Img.Stride;
    uint8_t* grey = Out.GreyRows.data() + static_cast<size_t>(y) * static_cast<size_t>(Out.Width);
#if defined(__x86_64__)
    if (vectors) {
      // Reads past the end of a row land in the next row of the picture, except after the last.
      const bool lastRow = y == Img.Height - 1;
      GreyPixelsByFour(pixels, Out.Width, grey, lastRow);
      continue;
    }
#endif
    GreyPixels(pixels, Out.Width, grey);
  }
}

// Checks Img and sizes Out's arrays for it.
void SizeIntegralImages(const TImageView& Img, TIntegralImages& Out) {
  CheckView(Img);
  const bool empty = Img.Width == 0 || Img.Height == 0;
  Out.Width = empty ? 0 : Img.Width;
  Out.Height = empty ? 0 : Img.Height;
  const size_t count = static_cast<size_t>(Out.Width) * static_cast<size_t>(Out.Height);
  Out.Integ1.resize(count);
  Out.Integ2.resize(count);
  Out.GreyRows.resize(count);
}

// The running sums of columns FirstColumn .. W-1 (each column on its own) of the grey values of
// rows FirstRow .. EndRow-1 and of their squares, into the integral images. Columns are handled a
// strip at a time, so that the entries written for one row fall into a few cache lines per
// array, which the next rows fill further.
constexpr int32_t StripWidth = 16;

void ColumnSumsPortable(TIntegralImages& Out, int32_t FirstColumn, int32_t FirstRow,
                        int32_t EndRow) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  for (int32_t x0 = FirstColumn; x0 < W; x0 += StripWidth) {
    const int32_t columns = std::min(StripWidth, W - x0);
    uint32_t run1[StripWidth] = {};
    uint32_t run2[StripWidth] = {};
    for (int32_t y = FirstRow; y < EndRow; ++y) {
      const uint8_t* grey =
          Out.GreyRows.data() + static_cast<size_t>(y) * static_cast<size_t>(W) + x0;
      uint32_t* sum1 = Out.Integ1.data() + Out.Index(x0, y);
      uint32_t* sum2 = Out.Integ2.data() + Out.Index(x0, y);
      for (int32_t c = 0; c < columns; ++c) {
        const uint32_t g = grey[c];
        run1[c] += g;
        run2[c] += g * g;
        sum1[static_cast<size_t>(c) * H] = run1[c];
        sum2[static_cast<size_t>(c) * H] = run2[c];
      }
    }
  }
}

#if defined(__x86_64__)
// The same, eight columns side by side in vectors; returns the first column left undone (fewer
// than eight remain).
__attribute__((target("avx2"))) int32_t ColumnSumsByEight(TIntegralImages& Out, int32_t FirstRow,
                                                          int32_t EndRow) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  int32_t x0 = 0;
  for (; x0 + 8 <= W; x0 += 8) {
    __m256i run1 = _mm256_setzero_si256();
    __m256i run2 = _mm256_setzero_si256();
    for (int32_t y = FirstRow; y < EndRow; ++y) {
      const uint8_t* grey =
          Out.GreyRows.data() + static_cast<size_t>(y) * static_cast<size_t>(W) + x0;
      const __m256i g =
          _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(grey)));
      run1 = _mm256_add_epi32(run1, g);
      run2 = _mm256_add_epi32(run2, _mm256_mullo_epi32(g, g));
      alignas(32) uint32_t sums1[8];
      alignas(32) uint32_t sums2[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(sums1), run1);
      _mm256_store_si256(reinterpret_cast<__m256i*>(sums2), run2);
      uint32_t* sum1 = Out.Integ1.data() + Out.Index(x0, y);
      uint32_t* sum2 = Out.Integ2.data() + Out.Index(x0, y);
      for (size_t c = 0; c < 8; ++c) {
        sum1[c * H] = sums1[c];
        sum2[c * H] = sums2[c];
      }
    }
  }
  return x0;
}
#endif

// Fills rows FirstRow .. EndRow-1 of all three arrays, with the integral images' sums taken over
// the band's own rows only, as if the picture began at FirstRow.
void BuildIntegralBand(const TImageView& Img, TIntegralImages& Out, int32_t FirstRow,
                       int32_t EndRow) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  GreyRows(Img, Out, FirstRow, EndRow);
  if (EndRow <= FirstRow) return;
  // Modulo 2^32, Integ[x][y] = Integ[x-1][y] + the sum of column x down to row y, the same as the
  // recurrence Integ[x-1][y] + Integ[x][y-1] - Integ[x-1][y-1] + g. First every column's own
  // running sums ...
  int32_t firstColumn = 0;
#if defined(__x86_64__)
  if (VectorCodeInUse()) firstColumn = ColumnSumsByEight(Out, FirstRow, EndRow);
#endif
  ColumnSumsPortable(Out, firstColumn, FirstRow, EndRow);
  // ... then each column adds the one before it, whose entries lie next to each other.
  for (int32_t x = 1; x < W; ++x) {
    uint32_t* sum1 = Out.Integ1.data() + Out.Index(x, FirstRow);
    uint32_t* sum2 = Out.Integ2.data() + Out.Index(x, FirstRow);
    const uint32_t* left1 = sum1 - H;
    const uint32_t* left2 = sum2 - H;
    for (int32_t i = 0; i < EndRow - FirstRow; ++i) {
      sum1[i] += left1[i];
      sum2[i] += left2[i];
    }
  }
}

// Adds to every entry of the band's column x the sums Above1[x], Above2[x] of all rows above the
// band (the band-only sums of every band above, added up).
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

// The whole build cut into bands of rows on the pool's workers: every band is built on its own,
// then the sums of the bands above are added to it. Bands may be built, and then completed, at
// the same time.
void BuildBandsOnPool(const TImageView& Img, TIntegralImages& Out, TWorkerPool& Pool) {
  const int32_t W = Out.Width;
  const int32_t H = Out.Height;
  // Several bands per thread, handed out as the threads come, so that a thread the system keeps
  // waiting leaves its share to the others; bands of fewer than 32 rows are not worth it.
  const int32_t bands = std::min(4 * Pool.Threads(), std::max(H / 32, 1));
  if (bands < 2) {
    BuildIntegralBand(Img, Out, 0, H);
    return;
  }
  const auto firstRow = [&](int32_t Band) {
    return static_cast<int32_t>(int64_t{H} * Band / bands);
  };
  const auto band = [&](int32_t Band) {
    return static_cast<size_t>(Band) * static_cast<size_t>(W);
  };
  std::vector<uint32_t> bandSums1(band(bands));
  std::vector<uint32_t> bandSums2(band(bands));

  // Every band with sums over its own rows; its last row is kept.
  std::atomic<int32_t> next{0};
  auto build = [&](int32_t) {
    for (int32_t b = next.fetch_add(1, std::memory_order_relaxed); b < bands;
         b = next.fetch_add(1, std::memory_order_relaxed)) {
      const int32_t end = firstRow(b + 1);
      BuildIntegralBand(Img, Out, firstRow(b), end);
      for (int32_t x = 0; x < W; ++x) {
        bandSums1[band(b) + x] = Out.Integ1[Out.Index(x, end - 1)];
        bandSums2[band(b) + x] = Out.Integ2[Out.Index(x, end - 1)];
      }
    }
  };
  Pool.Run(build);

  // What lies above each band: the last rows of the bands above it, added up from the top band
  // down; each band's own last row joins the running sums as it is replaced by them.
  for (int32_t x = 0; x < W; ++x) {
    uint32_t above1 = 0;
    uint32_t above2 = 0;
    for (int32_t b = 0; b < bands; ++b) {
      const uint32_t own1 = bandSums1[band(b) + x];
      const uint32_t own2 = bandSums2[band(b) + x];
      bandSums1[band(b) + x] = above1;
      bandSums2[band(b) + x] = above2;
      above1 += own1;
      above2 += own2;
    }
  }

  // Every band but the first gets what lies above it.
  next.store(1, std::memory_order_relaxed);
  auto complete = [&](int32_t) {
    for (int32_t b = next.fetch_add(1, std::memory_order_relaxed); b < bands;
         b = next.fetch_add(1, std::memory_order_relaxed))
      AddAboveBand(Out, firstRow(b), firstRow(b + 1), &bandSums1[band(b)], &bandSums2[band(b)]);
  };
  Pool.Run(complete);
}

}  // namespace

void BuildIntegralImages(const TImageView& Img, TIntegralImages& Out, TWorkerPool* Pool) {
  SizeIntegralImages(Img, Out);
  if (Pool != nullptr)
    BuildBandsOnPool(Img, Out, *Pool);
  else
    BuildIntegralBand(Img, Out, 0, Out.Height);
}

TIntegralImages BuildIntegralImages(const TImageView& Img) {
  TIntegralImages images;
  BuildIntegralImages(Img, images);
  return images;
}
