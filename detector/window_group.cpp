#include "window_group.h"

#include "vector_code.h"
#include "window_classifier.h"

namespace {

typedef double TReals __attribute__((vector_size(TWindowGroup::Lanes * sizeof(double))));
typedef int32_t TSums __attribute__((vector_size(TWindowGroup::Lanes * sizeof(int32_t))));
typedef int64_t TMask __attribute__((vector_size(TWindowGroup::Lanes * sizeof(int64_t))));

// Adds a one-node classifier's contribution to Lanes windows at once, each lane computing exactly
// what the one-window path computes: the same products and sums in the same order, the same
// division, and the threshold product compared in extended precision where the double product
// ties with the feature value.
[[gnu::always_inline]] inline void AddStumpToLanes(const TScaledClassifier& Wc, double AreaReal,
                                                   const uint32_t* const* Origins, const double* E,
                                                   double* Sums, size_t Count) {
  // The rectangle's sum in each lane's window, converted to a real exactly (a stump's sums fit in
  // 31 bits).
  const auto rectSums = [](const uint32_t* const* Lanes, const TScaledRect& Rect) {
    TSums sums;
    for (size_t i = 0; i < TWindowGroup::Lanes; ++i) {
      const uint32_t* o = Lanes[i];
      sums[i] = static_cast<int32_t>(o[Rect.x2y2] - o[Rect.x1y2] - o[Rect.x2y1] + o[Rect.x1y1]);
    }
    return sums;
  };
  const TScaledNode& node = Wc.Node1;
  const TReals area = TReals{} + AreaReal;  // a scalar operand is spread over all lanes
  const TReals threshold = TReals{} + node.Threshold;
  const TReals w0 = TReals{} + node.Weights[0];
  const TReals w1 = TReals{} + node.Weights[1];
  const TReals w2 = TReals{} + node.Weights[2];
  const TReals below = TReals{} + Wc.Leaf1[0];
  const TReals atOrAbove = TReals{} + Wc.Leaf1[1];
  const bool third = node.RectCount > 2;
  for (size_t first = 0; first < Count; first += TWindowGroup::Lanes) {
    const uint32_t* const* lanes = Origins + first;
    TReals total = __builtin_convertvector(rectSums(lanes, node.Rects[0]), TReals) * w0 +
                   __builtin_convertvector(rectSums(lanes, node.Rects[1]), TReals) * w1;
    if (third) total += __builtin_convertvector(rectSums(lanes, node.Rects[2]), TReals) * w2;
    const TReals value = total / area;
    TReals e;
    __builtin_memcpy(&e, E + first, sizeof e);
    const TReals product = threshold * e;
    TMask right = value >= product;
    const TMask tie = value == product;
    bool anyTie = false;
    for (size_t i = 0; i < TWindowGroup::Lanes; ++i) anyTie |= tie[i] != 0;
    if (anyTie) [[unlikely]] {
      for (size_t i = 0; i < TWindowGroup::Lanes; ++i)
        right[i] = AtOrAbove(value[i], node.Threshold, e[i]) ? -1 : 0;
    }
    TReals sums;
    __builtin_memcpy(&sums, Sums + first, sizeof sums);
    sums += right ? atOrAbove : below;
    __builtin_memcpy(Sums + first, &sums, sizeof sums);
  }
}

// Adds every classifier of the stage to the windows' sums, in the stage's order. On x86-64 the
// body is compiled twice, for processors with 256-bit vectors and for any other; the choice is
// made for each group of windows, so that tests can switch the vectors off.
[[gnu::always_inline]] inline void AddStageBody(const TScaledCascade& C, const TScaledStage& Stage,
                                                const uint32_t* const* Origins, const double* E,
                                                double* Sums, size_t Count) {
  const TScaledClassifier* wc = C.Classifiers.data() + Stage.FirstClassifier;
  for (uint32_t k = 0; k < Stage.ClassifierCount; ++k, ++wc) {
    if (wc->Stump && C.SignedRectSums) {
      AddStumpToLanes(*wc, C.AreaReal, Origins, E, Sums, Count);
    } else {
      for (size_t i = 0; i < Count; ++i) Sums[i] += Contribution(C, *wc, Origins[i], E[i]);
    }
  }
}

using TAddStage = void (*)(const TScaledCascade&, const TScaledStage&, const uint32_t* const*,
                           const double*, double*, size_t);

void AddStagePortable(const TScaledCascade& C, const TScaledStage& Stage,
                      const uint32_t* const* Origins, const double* E, double* Sums, size_t Count) {
  AddStageBody(C, Stage, Origins, E, Sums, Count);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void AddStageWithVectors(const TScaledCascade& C,
                                                         const TScaledStage& Stage,
                                                         const uint32_t* const* Origins,
                                                         const double* E, double* Sums,
                                                         size_t Count) {
  AddStageBody(C, Stage, Origins, E, Sums, Count);
}
#endif

TAddStage ChosenAddStage() {
#if defined(__x86_64__)
  if (VectorCodeInUse()) return AddStageWithVectors;
#endif
  return AddStagePortable;
}

size_t Padded(size_t Count) {
  return (Count + TWindowGroup::Lanes - 1) / TWindowGroup::Lanes * TWindowGroup::Lanes;
}

}  // namespace

void TWindowGroup::Reset(size_t Count) {
  const size_t padded = Padded(Count);
  if (fOrigins.size() < padded) {
    fOrigins.resize(padded);
    fE.resize(padded);
    fSums.resize(padded);
    fRows.resize(padded);
  }
}

size_t TWindowGroup::KeepPassing(double Threshold, size_t Count) {
  size_t kept = 0;
  for (size_t i = 0; i < Count; ++i) {
    if (!(fSums[i] >= Threshold)) continue;
    fOrigins[kept] = fOrigins[i];
    fE[kept] = fE[i];
    fRows[kept] = fRows[i];
    ++kept;
  }
  return kept;
}

size_t TWindowGroup::Evaluate(const TScaledCascade& C, size_t Count) {
  const TAddStage addStage = ChosenAddStage();
  for (const TScaledStage& stage : C.Stages) {
    // Lanes past Count compute on a copy of the first window and are never read; their sums
    // are cleared too, so that they never hold stale values that might be slow to add.
    for (size_t i = Count; i < Padded(Count); ++i) {
      fOrigins[i] = fOrigins[0];
      fE[i] = fE[0];
    }
    for (size_t i = 0; i < Padded(Count); ++i) fSums[i] = 0.0;
    addStage(C, stage, fOrigins.data(), fE.data(), fSums.data(), Count);
    Count = KeepPassing(stage.Threshold, Count);
    if (Count == 0) break;
  }
  return Count;
}
