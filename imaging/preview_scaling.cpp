#include "imaging/preview_scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "imaging/row_bands.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr int MinRowsPerThread = 64;

// Weights are fixed-point fractions of One. The frame's rows under a target row are weighed into
// sums of at most 255 x One, kept as 16-bit numbers of 1/128 of a colour step (SumShift); the
// columns' weights then multiply those by at most One again, in 32 bits.
constexpr int32_t One = 1 << 12;
constexpr int SumShift = 5;
constexpr int ColumnShift = 12 + 7;

// For each of Count target positions, the source positions its area covers (Source of them
// spread over Count), each weighted by the share of the area it covers, laid out flat: target
// position i covers source positions First[i] .. First[i] + Taps - 1 with the weights
// Weights[i * Taps ..], where Taps is the most any target position needs and the positions
// needing fewer have weights of 0 at the end. The weights of a target position add up to One
// exactly, so a plain area keeps its colour.
struct TTaps {
  int Taps = 0;
  std::vector<int> First;
  std::vector<int16_t> Weights;

  const int16_t* WeightsOf(int I) const {
    return &Weights[static_cast<size_t>(I) * static_cast<size_t>(Taps)];
  }
};

TTaps AreaTaps(int Source, int Count) {
  TTaps taps;
  // Target i spans [i x Source, (i + 1) x Source) in units of 1/Count of a source pixel.
  const auto firstOf = [&](int64_t I) { return I * Source / Count; };
  const auto endOf = [&](int64_t I) { return ((I + 1) * Source + Count - 1) / Count; };
  for (int i = 0; i < Count; ++i)
    taps.Taps = std::max(taps.Taps, static_cast<int>(endOf(i) - firstOf(i)));
  // An even number, so that the columns' taps go in pairs.
  taps.Taps += taps.Taps % 2;
  taps.First.resize(static_cast<size_t>(Count));
  taps.Weights.assign(static_cast<size_t>(Count) * static_cast<size_t>(taps.Taps), 0);
  for (int i = 0; i < Count; ++i) {
    const int64_t begin = int64_t{i} * Source;
    const int64_t end = begin + Source;
    const int64_t first = firstOf(i);
    taps.First[static_cast<size_t>(i)] = static_cast<int>(first);
    int16_t* weights = &taps.Weights[static_cast<size_t>(i) * static_cast<size_t>(taps.Taps)];
    int32_t given = 0;
    int last = 0;
    for (int64_t k = first; k * Count < end; ++k) {
      const int64_t overlap = std::min(end, (k + 1) * Count) - std::max(begin, k * Count);
      last = static_cast<int>(k - first);
      weights[last] = static_cast<int16_t>(overlap * One / Source);
      given += weights[last];
    }
    // What rounding left over goes to the last position.
    weights[last] = static_cast<int16_t>(weights[last] + One - given);
  }
  return taps;
}

// One frame row under a target row, with its weight.
struct TWeighedRow {
  const uchar* Bytes;
  int16_t Weight;
};

// Sums[i] for bytes From .. To - 1 of the frame's rows: the rows' weighed bytes added up, in
// 1/128 of a colour step, rounded.
void SumRowsPortably(const std::vector<TWeighedRow>& Rows, int From, int To, int16_t* Sums) {
  for (int i = From; i < To; ++i) {
    int32_t sum = 0;
    for (const TWeighedRow& row : Rows) sum += row.Weight * row.Bytes[i];
    Sums[i] = static_cast<int16_t>((sum + (1 << (SumShift - 1))) >> SumShift);
  }
}

#if defined(__SSE2__)
// The same sums, sixteen bytes at a time: two rows' bytes side by side, multiplied by their two
// weights and added in one instruction (pmaddwd). Returns where the portable code takes over.
int SumRowsWithVectors(const std::vector<TWeighedRow>& Rows, int From, int To, int16_t* Sums) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi32(1 << (SumShift - 1));
  int i = From;
  for (; i + 16 <= To; i += 16) {
    __m128i sums[4] = {zero, zero, zero, zero};
    for (size_t r = 0; r < Rows.size(); r += 2) {
      // An odd last row is paired with itself at weight 0.
      const TWeighedRow& a = Rows[r];
      const TWeighedRow& b = r + 1 < Rows.size() ? Rows[r + 1] : TWeighedRow{a.Bytes, 0};
      const __m128i weights = _mm_set1_epi32(static_cast<int32_t>(
          (uint32_t{static_cast<uint16_t>(b.Weight)} << 16) | static_cast<uint16_t>(a.Weight)));
      const __m128i bytesA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.Bytes + i));
      const __m128i bytesB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.Bytes + i));
      const __m128i lowA = _mm_unpacklo_epi8(bytesA, zero), highA = _mm_unpackhi_epi8(bytesA, zero);
      const __m128i lowB = _mm_unpacklo_epi8(bytesB, zero), highB = _mm_unpackhi_epi8(bytesB, zero);
      sums[0] = _mm_add_epi32(sums[0], _mm_madd_epi16(_mm_unpacklo_epi16(lowA, lowB), weights));
      sums[1] = _mm_add_epi32(sums[1], _mm_madd_epi16(_mm_unpackhi_epi16(lowA, lowB), weights));
      sums[2] = _mm_add_epi32(sums[2], _mm_madd_epi16(_mm_unpacklo_epi16(highA, highB), weights));
      sums[3] = _mm_add_epi32(sums[3], _mm_madd_epi16(_mm_unpackhi_epi16(highA, highB), weights));
    }
    for (__m128i& sum : sums) sum = _mm_srai_epi32(_mm_add_epi32(sum, half), SumShift);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Sums + i), _mm_packs_epi32(sums[0], sums[1]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Sums + i + 8), _mm_packs_epi32(sums[2], sums[3]));
  }
  return i;
}

// Target pixels From .. To - 1 of a row from the weighed rows' sums (three per frame pixel): each
// channel's sums under the pixel weighed by Columns, rounded to a colour step, as 0xffRRGGBB.
// Two taps at a time: eight sums from the tap's pixel on, shuffled so that each channel of the
// pair's two pixels lies side by side for one multiply-and-add.
void WeighColumns(const int16_t* Sums, const TTaps& Columns, const std::vector<int16_t>& Pairs,
                  uint32_t* Target, int From, int To) {
  const __m128i half = _mm_set1_epi32(1 << (ColumnShift - 1));
  const __m128i opaque = _mm_set1_epi32(static_cast<int32_t>(0xff000000u));
  const __m128i colours = _mm_set1_epi32(0xffffff);
  const int taps = Columns.Taps;
  const auto pixel = [&](int X) {
    const int16_t* sums = Sums + 3 * Columns.First[static_cast<size_t>(X)];
    const int16_t* weights = &Pairs[static_cast<size_t>(X) * static_cast<size_t>(taps) * 4];
    __m128i channels = half;
    for (int tap = 0; tap < taps; tap += 2, sums += 6, weights += 8) {
      const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums));
      // B0 G0 R0 B1 G1 R1 .. and B1 G1 R1 .. become B0 B1 G0 G1 R0 R1 (and two lanes unused).
      const __m128i pairs = _mm_unpacklo_epi16(pixels, _mm_srli_si128(pixels, 6));
      channels = _mm_add_epi32(
          channels,
          _mm_madd_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights))));
    }
    return _mm_srai_epi32(channels, ColumnShift);
  };
  int x = From;
  // Two pixels' channels packed into bytes together.
  for (; x + 2 <= To; x += 2) {
    const __m128i words = _mm_packs_epi32(pixel(x), pixel(x + 1));
    const __m128i bytes =
        _mm_or_si128(_mm_and_si128(_mm_packus_epi16(words, words), colours), opaque);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Target + x), bytes);
  }
  if (x < To) {
    const __m128i words = _mm_packs_epi32(pixel(x), pixel(x));
    const __m128i bytes =
        _mm_or_si128(_mm_and_si128(_mm_packus_epi16(words, words), colours), opaque);
    Target[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  }
}

// Each pair of a target position's weights as WeighColumns multiplies them, eight 16-bit numbers:
// the two weights three times, then 0 twice.
std::vector<int16_t> PairedWeights(const TTaps& Columns) {
  std::vector<int16_t> pairs(Columns.Weights.size() * 4);
  for (size_t tap = 0; tap < Columns.Weights.size(); tap += 2)
    for (size_t lane = 0; lane < 6; lane += 2) {
      pairs[4 * tap + lane] = Columns.Weights[tap];
      pairs[4 * tap + lane + 1] = Columns.Weights[tap + 1];
    }
  return pairs;
}
#else
// The same without vector instructions.
void WeighColumns(const int16_t* Sums, const TTaps& Columns, const std::vector<int16_t>&,
                  uint32_t* Target, int From, int To) {
  for (int x = From; x < To; ++x) {
    const int16_t* sums = Sums + 3 * Columns.First[static_cast<size_t>(x)];
    const int16_t* weights = Columns.WeightsOf(x);
    int32_t channels[3] = {};
    for (int tap = 0; tap < Columns.Taps; ++tap)
      for (int c = 0; c < 3; ++c) channels[c] += weights[tap] * sums[3 * tap + c];
    const auto step = [&](int C) {
      return static_cast<uint32_t>((channels[C] + (1 << (ColumnShift - 1))) >> ColumnShift);
    };
    Target[x] = 0xff000000u | (step(2) << 16) | (step(1) << 8) | step(0);
  }
}

std::vector<int16_t> PairedWeights(const TTaps&) { return {}; }
#endif

#if defined(__x86_64__)
// The 256-bit variants of the two passes, for processors with AVX2: the same integers, twice as
// many at a time.
__attribute__((target("avx2"))) int SumRowsWithWideVectors(const std::vector<TWeighedRow>& Rows,
                                                           int From, int To, int16_t* Sums) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi32(1 << (SumShift - 1));
  int i = From;
  for (; i + 32 <= To; i += 32) {
    __m256i sums[4] = {zero, zero, zero, zero};
    for (size_t r = 0; r < Rows.size(); r += 2) {
      const TWeighedRow& a = Rows[r];
      const TWeighedRow& b = r + 1 < Rows.size() ? Rows[r + 1] : TWeighedRow{a.Bytes, 0};
      const __m256i weights = _mm256_set1_epi32(static_cast<int32_t>(
          (uint32_t{static_cast<uint16_t>(b.Weight)} << 16) | static_cast<uint16_t>(a.Weight)));
      const __m256i bytesA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.Bytes + i));
      const __m256i bytesB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.Bytes + i));
      // Within each 128-bit half, as in the 128-bit variant.
      const __m256i lowA = _mm256_unpacklo_epi8(bytesA, zero),
                    highA = _mm256_unpackhi_epi8(bytesA, zero);
      const __m256i lowB = _mm256_unpacklo_epi8(bytesB, zero),
                    highB = _mm256_unpackhi_epi8(bytesB, zero);
      sums[0] =
          _mm256_add_epi32(sums[0], _mm256_madd_epi16(_mm256_unpacklo_epi16(lowA, lowB), weights));
      sums[1] =
          _mm256_add_epi32(sums[1], _mm256_madd_epi16(_mm256_unpackhi_epi16(lowA, lowB), weights));
      sums[2] = _mm256_add_epi32(sums[2],
                                 _mm256_madd_epi16(_mm256_unpacklo_epi16(highA, highB), weights));
      sums[3] = _mm256_add_epi32(sums[3],
                                 _mm256_madd_epi16(_mm256_unpackhi_epi16(highA, highB), weights));
    }
    for (__m256i& sum : sums) sum = _mm256_srai_epi32(_mm256_add_epi32(sum, half), SumShift);
    // Bytes 0-7 and 16-23, then 8-15 and 24-31: put back in order.
    const __m256i first = _mm256_packs_epi32(sums[0], sums[1]);
    const __m256i second = _mm256_packs_epi32(sums[2], sums[3]);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Sums + i),
                        _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Sums + i + 16),
                        _mm256_permute2x128_si256(first, second, 0x31));
  }
  return i;
}

// Eight 16-bit numbers from First in the first 128-bit half and eight from Second in the other.
__attribute__((target("avx2"))) __m256i LoadHalves(const int16_t* First, const int16_t* Second) {
  return _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(First))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(Second)), 1);
}

// Target pixels X and X + 1 as WeighColumns makes them, one in each 128-bit half, each channel
// in 32 bits.
__attribute__((target("avx2"))) __m256i WeighTwoPixels(const int16_t* Sums, const TTaps& Columns,
                                                       const std::vector<int16_t>& Pairs, int X) {
  const int taps = Columns.Taps;
  const int16_t* sums0 = Sums + 3 * Columns.First[static_cast<size_t>(X)];
  const int16_t* sums1 = Sums + 3 * Columns.First[static_cast<size_t>(X) + 1];
  const int16_t* weights0 = &Pairs[static_cast<size_t>(X) * static_cast<size_t>(taps) * 4];
  const int16_t* weights1 = weights0 + static_cast<size_t>(taps) * 4;
  __m256i channels = _mm256_set1_epi32(1 << (ColumnShift - 1));
  for (int tap = 0; tap < taps; tap += 2) {
    const __m256i pixels = LoadHalves(sums0 + 3 * tap, sums1 + 3 * tap);
    const __m256i pairs = _mm256_unpacklo_epi16(pixels, _mm256_srli_si256(pixels, 6));
    channels = _mm256_add_epi32(
        channels, _mm256_madd_epi16(pairs, LoadHalves(weights0 + 4 * tap, weights1 + 4 * tap)));
  }
  return _mm256_srai_epi32(channels, ColumnShift);
}

// Four target pixels at a time; returns where the 128-bit code takes over.
__attribute__((target("avx2"))) int WeighColumnsWithWideVectors(const int16_t* Sums,
                                                                const TTaps& Columns,
                                                                const std::vector<int16_t>& Pairs,
                                                                uint32_t* Target, int From,
                                                                int To) {
  const __m128i opaque = _mm_set1_epi32(static_cast<int32_t>(0xff000000u));
  const __m128i colours = _mm_set1_epi32(0xffffff);
  int x = From;
  for (; x + 4 <= To; x += 4) {
    // Halves: pixels x, x + 2 in the first and x + 1, x + 3 in the second; then in order.
    const __m256i words = _mm256_packs_epi32(WeighTwoPixels(Sums, Columns, Pairs, x),
                                             WeighTwoPixels(Sums, Columns, Pairs, x + 2));
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const __m128i ordered =
        _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Target + x),
                     _mm_or_si128(_mm_and_si128(ordered, colours), opaque));
  }
  return x;
}

// True when the processor has AVX2 and PELMORA_PORTABLE_CODE=1 does not keep it out, so that
// the tests can run the 128-bit code too.
bool WideVectorsInUse() {
  static const bool inUse = [] {
    const char* portable = std::getenv("PELMORA_PORTABLE_CODE");
    return __builtin_cpu_supports("avx2") && !(portable && std::strcmp(portable, "1") == 0);
  }();
  return inUse;
}
#else
bool WideVectorsInUse() { return false; }
#endif

// At the frame's own size each pixel is copied as it is.
void CopyRow(const uchar* Source, uint32_t* Target, int From, int To) {
  for (int x = From; x < To; ++x) {
    const uchar* pixel = Source + 3 * x;
    Target[x] = 0xff000000u | (uint32_t{pixel[2]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[0];
  }
}

}  // namespace

void ScaleToFit(const QImage& Frame, const QSize& Box, QImage& Out, const QRect& Part) {
  const QSize fitted = Frame.size().scaled(Box, Qt::KeepAspectRatio);
  if (Frame.isNull() || Box.isEmpty() || fitted.isEmpty()) {
    Out = QImage();
    return;
  }
  // Camera frames come as 24-bit BGR; anything else is converted first.
  const QImage source = Frame.format() == QImage::Format_BGR888
                            ? Frame
                            : Frame.convertToFormat(QImage::Format_BGR888);
  if (Out.size() != fitted || Out.format() != QImage::Format_RGB32 || !Out.isDetached())
    Out = QImage(fitted, QImage::Format_RGB32);
  if (Out.isNull() || source.isNull()) throw std::bad_alloc();
  const QRect written = Part.isNull() ? Out.rect() : Part.intersected(Out.rect());
  if (written.isEmpty()) return;

  uchar* const targetBits = Out.bits();
  const qsizetype targetStride = Out.bytesPerLine();
  const auto targetRow = [&](int Y) {
    return reinterpret_cast<uint32_t*>(targetBits + Y * targetStride);
  };
  const int left = written.left(), right = written.right() + 1;
  if (fitted == source.size()) {
    ForEachRowBand(written.height(), MinRowsPerThread, [&](int First, int End) {
      for (int y = written.top() + First; y < written.top() + End; ++y)
        CopyRow(source.constScanLine(y), targetRow(y), left, right);
    });
    return;
  }

  // Each target pixel is the average of the frame's area under it, so thin lines blend into
  // their neighbours instead of dropping out. The rows under a target row are weighed first,
  // then the columns of those sums.
  const TTaps columns = AreaTaps(source.width(), fitted.width());
  const TTaps rows = AreaTaps(source.height(), fitted.height());
  const std::vector<int16_t> pairs = PairedWeights(columns);
  const bool wide = WideVectorsInUse();
  // The frame's bytes under the target columns written.
  const int sourceFrom = 3 * columns.First[static_cast<size_t>(left)];
  const int sourceTo =
      3 * std::min(columns.First[static_cast<size_t>(right - 1)] + columns.Taps, source.width());
  ForEachRowBand(written.height(), MinRowsPerThread, [&](int First, int End) {
    // Room for the last pixels' unused taps, and for a whole vector read from the last pair.
    std::vector<int16_t> sums(3 * (static_cast<size_t>(source.width()) + columns.Taps) + 8, 0);
    std::vector<TWeighedRow> under;
    for (int y = written.top() + First; y < written.top() + End; ++y) {
      under.clear();
      const int16_t* weights = rows.WeightsOf(y);
      for (int tap = 0; tap < rows.Taps; ++tap) {
        // The taps a target row does not need weigh nothing, and may lie past the last row.
        if (weights[tap] != 0)
          under.push_back(
              {source.constScanLine(rows.First[static_cast<size_t>(y)] + tap), weights[tap]});
      }
      int summed = sourceFrom;
      int weighed = left;
#if defined(__x86_64__)
      if (wide) summed = SumRowsWithWideVectors(under, summed, sourceTo, sums.data());
#endif
#if defined(__SSE2__)
      summed = SumRowsWithVectors(under, summed, sourceTo, sums.data());
#endif
      SumRowsPortably(under, summed, sourceTo, sums.data());
#if defined(__x86_64__)
      if (wide)
        weighed =
            WeighColumnsWithWideVectors(sums.data(), columns, pairs, targetRow(y), left, right);
#endif
      WeighColumns(sums.data(), columns, pairs, targetRow(y), weighed, right);
    }
  });
}
