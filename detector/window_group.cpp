#include "window_group.h"

#include "vector_code.h"
#include "window_classifier.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The helpers below pass vectors of reals by value. All of them end up inside the two evaluation
// functions (see EvaluateWithVectors), so the calling convention the warning is about never
// applies.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr size_t Lanes = TWindowGroup::Lanes;

// The code the evaluation is compiled to: for any processor, or for processors with 256-bit
// vectors (AVX2).
enum class TCode { Portable, Vectors };

// The reals of Lanes windows are worked in vectors of Width, the widest that processors with
// 256-bit vectors hold: wider vectors the compiler splits badly.
template <TCode Code>
constexpr size_t Width = 4;

template <TCode Code>
struct TVectors {
  static constexpr size_t Parts = Lanes / Width<Code>;
  typedef double TReals __attribute__((vector_size(Width<Code> * sizeof(double))));
  typedef int32_t TInts __attribute__((vector_size(Width<Code> * sizeof(int32_t))));
  typedef int64_t TMask __attribute__((vector_size(Width<Code> * sizeof(int64_t))));
};

// Keeps a window's sum in an ordinary register, so that the compiler works each window's corners
// out one after the other, instead of gathering every corner of all lanes into a vector register
// one read at a time, which costs a shuffle per read.
inline void InOrdinaryRegister(uint32_t& Value) {
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__)
  __asm__("" : "+r"(Value));
#endif
}

// The integral image's value at Offset bytes from Origin.
inline uint32_t At(const uint32_t* Origin, uint32_t Offset) {
  return *reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(Origin) + Offset);
}

// A rectangle's sum from its corner offsets in bytes.
inline uint32_t RectSum32(const uint32_t* Origin, const TScaledRect& Bytes) {
  return At(Origin, Bytes.x2y2) - At(Origin, Bytes.x1y2) - At(Origin, Bytes.x2y1) +
         At(Origin, Bytes.x1y1);
}

// The stump's weighted rectangle sum in every lane, for integer weights: the sum of the products
// taken in 32 bits equals the sum of reals that FeatureValue forms, since every product and
// partial sum of those reals is a whole number below 2^31 (SetIntegerWeights). One window after
// the other, with the corner offsets held in registers throughout. A first rectangle of weight 1
// (after RectBytes has turned a weight of -1 into 1) needs no product; six corners (SixCorners)
// need one product and six reads.
template <TScaledClassifier::TIntegerSum Sum>
inline void IntegerTotals(const TScaledClassifier& Wc, const uint32_t* const* Origins,
                          int32_t* Totals) {
  constexpr bool unitFirst = Sum != TScaledClassifier::AnyThreeRects;
  constexpr bool threeRects = Sum != TScaledClassifier::UnitFirstTwoRects;
  const TScaledRect r0 = Wc.RectBytes[0];
  const TScaledRect r1 = Wc.RectBytes[1];
  const TScaledRect r2 = Wc.RectBytes[2];
  const auto w0 = static_cast<uint32_t>(Wc.Node1.IntWeights[0]);
  const auto w1 = static_cast<uint32_t>(Wc.Node1.IntWeights[1]);
  const auto w2 = static_cast<uint32_t>(Wc.Node1.IntWeights[2]);
  const uint32_t pair = Wc.PairWeight;
#pragma GCC unroll 1
  for (size_t k = 0; k < Lanes; ++k) {
    const uint32_t* o = Origins[k];
    uint32_t t = 0;
    if constexpr (Sum == TScaledClassifier::SixCorners) {
      t = (At(o, r1.x2y2) - At(o, r1.x1y2)) * pair;
      t += RectSum32(o, r0);
    } else {
      t = RectSum32(o, r1) * w1;
      if constexpr (unitFirst)
        t += RectSum32(o, r0);
      else
        t += RectSum32(o, r0) * w0;
      if constexpr (threeRects) t += RectSum32(o, r2) * w2;
    }
    InOrdinaryRegister(t);
    Totals[k] = static_cast<int32_t>(t);
  }
}

template <TCode Code>
inline typename TVectors<Code>::TReals Load(const double* Values) {
  typename TVectors<Code>::TReals v;
  __builtin_memcpy(&v, Values, sizeof v);
  return v;
}

template <TCode Code>
inline typename TVectors<Code>::TReals Splat(double Value) {
  static_assert(Width<Code> == 4);
  return typename TVectors<Code>::TReals{Value, Value, Value, Value};
}

#if defined(__x86_64__)
// Single instructions where the compiler makes several of the generic code below.
__attribute__((target("avx2"))) inline __m256d RealsWithVectors(const int32_t* Values) {
  return _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Values)));
}
__attribute__((target("avx2"))) inline __m256d BroadcastWithVectors(const double* Value) {
  return _mm256_broadcast_sd(Value);
}
__attribute__((target("avx2"))) inline bool AllSetWithVectors(__m256i Mask) {
  return _mm256_movemask_pd(_mm256_castsi256_pd(Mask)) == 0xF;
}
#endif

// The real at Value in every lane, read straight into the vector.
template <TCode Code>
inline typename TVectors<Code>::TReals SplatAt(const double* Value) {
#if defined(__x86_64__)
  if constexpr (Code == TCode::Vectors)
    return typename TVectors<Code>::TReals(BroadcastWithVectors(Value));
#endif
  return Splat<Code>(*Value);
}

// Width integers converted to reals.
template <TCode Code>
inline typename TVectors<Code>::TReals RealsOf(const int32_t* Values) {
  using TV = TVectors<Code>;
#if defined(__x86_64__)
  if constexpr (Code == TCode::Vectors) return typename TV::TReals(RealsWithVectors(Values));
#endif
  typename TV::TInts v;
  __builtin_memcpy(&v, Values, sizeof v);
  return __builtin_convertvector(v, typename TV::TReals);
}

// Whether every lane of Mask is set.
template <TCode Code>
inline bool AllSet(typename TVectors<Code>::TMask Mask) {
#if defined(__x86_64__)
  if constexpr (Code == TCode::Vectors) return AllSetWithVectors(__m256i(Mask));
#endif
  int64_t all = -1;
  for (size_t k = 0; k < Width<Code>; ++k) all &= Mask[k];
  return all != 0;
}

template <TCode Code>
inline typename TVectors<Code>::TReals Magnitude(typename TVectors<Code>::TReals Value) {
  typename TVectors<Code>::TMask bits;
  __builtin_memcpy(&bits, &Value, sizeof bits);
  bits &= INT64_MAX;
  __builtin_memcpy(&Value, &bits, sizeof bits);
  return Value;
}

// The per-window figures of Width lanes that the stump's comparison reads.
template <TCode Code>
struct TLaneFigures {
  typename TVectors<Code>::TReals Total;  // the weighted rectangle sum
  typename TVectors<Code>::TReals EArea;  // e x the area, rounded
  const double* E;
};

// The lanes where the stump's sum is clearly on one side of Threshold x e x the area: apart
// from it by more than the node's ClearMargin x e x the area. There, the sum's side decides
// (Above); elsewhere, also where a comparison is unordered, the exact comparison must.
template <TCode Code>
inline void ClearSide(const TScaledNode& Node, const TLaneFigures<Code>& L,
                      typename TVectors<Code>::TMask& Apart,
                      typename TVectors<Code>::TMask& Above) {
  const auto difference = L.Total - SplatAt<Code>(&Node.Threshold) * L.EArea;
  Apart = Magnitude<Code>(difference) > L.EArea * SplatAt<Code>(&Node.ClearMargin);
  Above = difference > 0.0;
}

// The lanes at or above the threshold by the exact comparison, as the one-window path decides:
// the feature value Total / area against Threshold x e held to 64 bits.
template <TCode Code>
inline typename TVectors<Code>::TMask ExactSide(const TScaledNode& Node, double AreaReal,
                                                const TLaneFigures<Code>& L,
                                                typename TVectors<Code>::TMask Apart,
                                                typename TVectors<Code>::TMask Above) {
  for (size_t k = 0; k < Width<Code>; ++k) {
    if (Apart[k] == 0) Above[k] = AtOrAbove(L.Total[k] / AreaReal, Node.Threshold, L.E[k]) ? -1 : 0;
  }
  return Above;
}

// Adds a one-node classifier's contribution to the stage sums of Lanes windows, each lane
// getting what Contribution gives for its window. The comparison needs no division where the
// sum lies clearly on one side of the threshold, which is nearly always.
template <TCode Code>
inline void AddStump(const TScaledClassifier& Wc, double AreaReal, const uint32_t* const* Origins,
                     const double* E, const double* EArea, typename TVectors<Code>::TReals* Sums) {
  using TV = TVectors<Code>;
  constexpr size_t width = Width<Code>;
  const TScaledNode& node = Wc.Node1;
  int32_t totals[Lanes];
  switch (Wc.IntegerSum) {
    case TScaledClassifier::UnitFirstTwoRects:
      IntegerTotals<TScaledClassifier::UnitFirstTwoRects>(Wc, Origins, totals);
      break;
    case TScaledClassifier::SixCorners:
      IntegerTotals<TScaledClassifier::SixCorners>(Wc, Origins, totals);
      break;
    case TScaledClassifier::UnitFirstThreeRects:
      IntegerTotals<TScaledClassifier::UnitFirstThreeRects>(Wc, Origins, totals);
      break;
    default:
      IntegerTotals<TScaledClassifier::AnyThreeRects>(Wc, Origins, totals);
      break;
  }
  TLaneFigures<Code> figures[TV::Parts];
  typename TV::TMask apart[TV::Parts];
  typename TV::TMask above[TV::Parts];
  typename TV::TMask allApart = ~typename TV::TMask{};
  for (size_t p = 0; p < TV::Parts; ++p) {
    figures[p] = {RealsOf<Code>(totals + p * width), Load<Code>(EArea + p * width), E + p * width};
    ClearSide<Code>(node, figures[p], apart[p], above[p]);
    allApart &= apart[p];
  }
  if (!AllSet<Code>(allApart)) [[unlikely]] {
    for (size_t p = 0; p < TV::Parts; ++p)
      above[p] = ExactSide<Code>(node, AreaReal, figures[p], apart[p], above[p]);
  }
  const auto below = SplatAt<Code>(&Wc.Leaf1[0]);
  const auto atOrAbove = SplatAt<Code>(&Wc.Leaf1[1]);
  for (size_t p = 0; p < TV::Parts; ++p) Sums[p] += above[p] ? atOrAbove : below;
}

size_t Padded(size_t Count) { return (Count + Lanes - 1) / Lanes * Lanes; }

// Runs the windows through the stages: Lanes windows go through a whole stage together, their
// stage sums kept in registers; then the windows that passed move to the front.
template <TCode Code>
inline size_t EvaluateStages(const TScaledCascade& C, const TWindowGroup::TArrays& A,
                             size_t Count) {
  for (size_t i = 0; i < Count; ++i) A.EArea[i] = A.E[i] * C.AreaReal;
  const TScaledClassifier* classifiers = C.Classifiers.data();
  for (const TScaledStage& stage : C.Stages) {
    // Lanes past Count compute on a copy of the first window and are never kept.
    for (size_t i = Count; i < Padded(Count); ++i) {
      A.Origins[i] = A.Origins[0];
      A.E[i] = A.E[0];
      A.EArea[i] = A.EArea[0];
    }
    size_t kept = 0;
    for (size_t first = 0; first < Count; first += Lanes) {
      const uint32_t* const* origins = A.Origins + first;
      const double* e = A.E + first;
      using TV = TVectors<Code>;
      constexpr size_t width = Width<Code>;
      typename TV::TReals sums[TV::Parts] = {};
      const TScaledClassifier* wc = classifiers + stage.FirstClassifier;
      for (uint32_t n = 0; n < stage.ClassifierCount; ++n, ++wc) {
        if (wc->IntegerSum != TScaledClassifier::NotInteger) [[likely]] {
          AddStump<Code>(*wc, C.AreaReal, origins, e, A.EArea + first, sums);
        } else {
          // Through memory apart from the sums, so that the sums can stay in registers.
          double contributions[Lanes];
          for (size_t k = 0; k < Lanes; ++k)
            contributions[k] = Contribution(C, *wc, origins[k], e[k]);
          for (size_t p = 0; p < TV::Parts; ++p) sums[p] += Load<Code>(contributions + p * width);
        }
      }
      // Windows that passed move to the front, in order; the places they move to were read
      // already (kept never passes first + k).
      typename TV::TMask passed[TV::Parts];
      for (size_t p = 0; p < TV::Parts; ++p) passed[p] = sums[p] >= stage.Threshold;
      const size_t live = Count - first < Lanes ? Count - first : Lanes;
      for (size_t k = 0; k < live; ++k) {
        const size_t from = first + k;
        A.Origins[kept] = A.Origins[from];
        A.E[kept] = A.E[from];
        A.EArea[kept] = A.EArea[from];
        A.Rows[kept] = A.Rows[from];
        A.Columns[kept] = A.Columns[from];
        kept += passed[k / width][k % width] != 0 ? 1 : 0;
      }
    }
    Count = kept;
    if (Count == 0) break;
  }
  return Count;
}

using TEvaluate = size_t (*)(const TScaledCascade&, const TWindowGroup::TArrays&, size_t);

// The evaluation is compiled once for every kind of processor that has code of its own; the
// choice is made for each group of windows, so that tests can switch the vectors off. Every
// helper is inlined into each (flatten), so each gets code of its own for its processors.
__attribute__((flatten)) size_t EvaluatePortable(const TScaledCascade& C,
                                                 const TWindowGroup::TArrays& A, size_t Count) {
  return EvaluateStages<TCode::Portable>(C, A, Count);
}

#if defined(__x86_64__)
__attribute__((target("avx2"), flatten)) size_t EvaluateWithVectors(const TScaledCascade& C,
                                                                    const TWindowGroup::TArrays& A,
                                                                    size_t Count) {
  return EvaluateStages<TCode::Vectors>(C, A, Count);
}

#endif

TEvaluate ChosenEvaluate() {
#if defined(__x86_64__)
  if (VectorCodeInUse()) return EvaluateWithVectors;
#endif
  return EvaluatePortable;
}

}  // namespace

void TWindowGroup::Reset(size_t Count) {
  const size_t padded = Padded(Count);
  if (fOrigins.size() < padded) {
    fOrigins.resize(padded);
    fE.resize(padded);
    fEArea.resize(padded);
    fRows.resize(padded);
    fColumns.resize(padded);
  }
}

size_t TWindowGroup::Evaluate(const TScaledCascade& C, size_t Count) {
  if (Count == 0) return 0;
  const TArrays arrays{fOrigins.data(), fE.data(), fEArea.data(), fRows.data(), fColumns.data()};
  return ChosenEvaluate()(C, arrays, Count);
}
