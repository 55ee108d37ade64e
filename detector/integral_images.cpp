#include "integral_images.h"

#include <algorithm>
#include <stdexcept>

#include "phased_work.h"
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

// Where the running sums of each column begin: the sums of its grey values and of their squares
// over the rows above, one entry per column; null pointers for zeros.
struct TColumnStarts {
  const uint32_t* Sums1 = nullptr;
  const uint32_t* Sums2 = nullptr;
};

// The running sums of columns FirstColumn .. W-1 (each column on its own) of the grey values of
// rows FirstRow .. EndRow-1 and of their squares, each begun at its column's entry of Starts,
// into the integral images. Columns are handled a
// strip at a time, so that the entries written for one row fall into a few cache lines per
// array, which the next rows fill further.
constexpr int32_t StripWidth = 16;

void ColumnSumsPortable(TIntegralImages& Out, int32_t FirstColumn, int32_t FirstRow, int32_t EndRow,
                        const TColumnStarts& Starts) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  for (int32_t x0 = FirstColumn; x0 < W; x0 += StripWidth) {
    const int32_t columns = std::min(StripWidth, W - x0);
    uint32_t run1[StripWidth] = {};
    uint32_t run2[StripWidth] = {};
    if (Starts.Sums1 != nullptr) {
      for (int32_t c = 0; c < columns; ++c) {
        run1[c] = Starts.Sums1[x0 + c];
        run2[c] = Starts.Sums2[x0 + c];
      }
    }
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
                                                          int32_t EndRow,
                                                          const TColumnStarts& Starts) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  int32_t x0 = 0;
  for (; x0 + 8 <= W; x0 += 8) {
    __m256i run1 = _mm256_setzero_si256();
    __m256i run2 = _mm256_setzero_si256();
    if (Starts.Sums1 != nullptr) {
      run1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Starts.Sums1 + x0));
      run2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Starts.Sums2 + x0));
    }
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

// Fills rows FirstRow .. EndRow-1 of both integral images from the grey rows, which are there
// already; Starts holds the sums of every column over the rows above (none: zeros).
void IntegralBand(TIntegralImages& Out, int32_t FirstRow, int32_t EndRow,
                  const TColumnStarts& Starts) {
  const int32_t W = Out.Width;
  const auto H = static_cast<size_t>(Out.Height);
  if (EndRow <= FirstRow) return;
  // Modulo 2^32, Integ[x][y] = Integ[x-1][y] + the sum of column x down to row y, the same as the
  // recurrence Integ[x-1][y] + Integ[x][y-1] - Integ[x-1][y-1] + g. First every column's own
  // running sums ...
  int32_t firstColumn = 0;
#if defined(__x86_64__)
  if (VectorCodeInUse()) firstColumn = ColumnSumsByEight(Out, FirstRow, EndRow, Starts);
#endif
  ColumnSumsPortable(Out, firstColumn, FirstRow, EndRow, Starts);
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

}  // namespace

void TIntegralBands::Start(const TImageView& Img, TIntegralImages& Out, int32_t Bands) {
  SizeIntegralImages(Img, Out);
  fImg = Img;
  fOut = &Out;
  fBands = std::clamp(Out.Height / MinBandRows, 1, std::max(Bands, 1));
  const size_t sums = static_cast<size_t>(fBands) * static_cast<size_t>(Out.Width);
  fColumnSums1.resize(sums);
  fColumnSums2.resize(sums);
  fStarts1.resize(sums);
  fStarts2.resize(sums);
}

int32_t TIntegralBands::FirstRow(int32_t Band) const {
  return static_cast<int32_t>(int64_t{fOut->Height} * Band / fBands);
}

void TIntegralBands::SumBand(int32_t Band) {
  TIntegralImages& out = *fOut;
  const int32_t first = FirstRow(Band);
  const int32_t end = FirstRow(Band + 1);
  GreyRows(fImg, out, first, end);
  // The last band's totals are nobody's start.
  if (Band == fBands - 1) return;
  const auto W = static_cast<size_t>(out.Width);
  uint32_t* sums1 = fColumnSums1.data() + static_cast<size_t>(Band) * W;
  uint32_t* sums2 = fColumnSums2.data() + static_cast<size_t>(Band) * W;
  std::fill_n(sums1, W, 0u);
  std::fill_n(sums2, W, 0u);
  for (int32_t y = first; y < end; ++y) {
    const uint8_t* grey = out.GreyRows.data() + static_cast<size_t>(y) * W;
    for (size_t x = 0; x < W; ++x) {
      const uint32_t g = grey[x];
      sums1[x] += g;
      sums2[x] += g * g;
    }
  }
}

void TIntegralBands::BuildBand(int32_t Band) {
  TIntegralImages& out = *fOut;
  const int32_t first = FirstRow(Band);
  const int32_t end = FirstRow(Band + 1);
  if (Band == 0) {
    IntegralBand(out, first, end, {});
    return;
  }
  // Each column begins at the totals of the bands above, added up in a row of its own.
  const auto W = static_cast<size_t>(out.Width);
  uint32_t* starts1 = fStarts1.data() + static_cast<size_t>(Band) * W;
  uint32_t* starts2 = fStarts2.data() + static_cast<size_t>(Band) * W;
  std::copy_n(fColumnSums1.data(), W, starts1);
  std::copy_n(fColumnSums2.data(), W, starts2);
  for (size_t b = 1; b < static_cast<size_t>(Band); ++b) {
    const uint32_t* sums1 = fColumnSums1.data() + b * W;
    const uint32_t* sums2 = fColumnSums2.data() + b * W;
    for (size_t x = 0; x < W; ++x) {
      starts1[x] += sums1[x];
      starts2[x] += sums2[x];
    }
  }
  IntegralBand(out, first, end, {starts1, starts2});
}

void BuildIntegralImages(const TImageView& Img, TIntegralImages& Out, TWorkerPool* Pool) {
  // Several bands per thread, handed out as the threads come, so that a thread the system keeps
  // waiting leaves its share to the others.
  TIntegralBands bands;
  bands.Start(Img, Out, Pool != nullptr ? 4 * Pool->Threads() : 1);
  TPhasedWork work;
  const auto count = static_cast<uint32_t>(bands.Bands());
  work.Reset({count, count});
  auto job = [&](int32_t) {
    work.Work([&](uint32_t Phase, uint32_t Band) {
      if (Phase == 0)
        bands.SumBand(static_cast<int32_t>(Band));
      else
        bands.BuildBand(static_cast<int32_t>(Band));
    });
  };
  if (Pool != nullptr)
    Pool->Run(job);
  else
    job(0);
}

TIntegralImages BuildIntegralImages(const TImageView& Img) {
  TIntegralImages images;
  BuildIntegralImages(Img, images);
  return images;
}
