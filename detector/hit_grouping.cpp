/*
 * Sorts raw hits into groups and averages each group. GroupHits first labels every hit by
 * comparing it with all earlier ones through HitsSimilar, so the work grows with the square of the
 * number of hits and the result depends on their order. It then adds up the fields per label and
 * divides by the count.
 */
#include "hit_grouping.h"

#include <cstdint>

namespace {

// Trunc(Width x 1.2) in integers: the double nearest 1.2 lies just below it and would make
// Trunc(5 x 1.2) come out as 5.
int64_t WidenedWidth(int32_t Width) { return (int64_t{6} * Width) / 5; }

bool Within(int64_t Value, int64_t Centre, int64_t Tolerance) {
  return Centre - Tolerance <= Value && Value <= Centre + Tolerance;
}

// Shared edges count as inside. The sums are made in 64 bits because Left + Width could overflow
// 32.
bool Inside(const THaarRect& Inner, const THaarRect& Outer) {
  return Outer.Left <= Inner.Left &&
         int64_t{Inner.Left} + Inner.Width <= int64_t{Outer.Left} + Outer.Width &&
         Outer.Top <= Inner.Top &&
         int64_t{Inner.Top} + Inner.Height <= int64_t{Outer.Top} + Outer.Height;
}

struct TGroupSums {
  int64_t Count = 0;
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Width = 0;
  int64_t Height = 0;
};

// Adds half of Count before dividing, in whole numbers: for a Sum of 0 or more, 5 over 2 hits
// gives 12 / 4 = 3, and 7 over 3 gives 17 / 6 = 2. Count must not be 0.
int32_t RoundedMean(int64_t Sum, int64_t Count) {
  return static_cast<int32_t>((2 * Sum + Count) / (2 * Count));
}

}  // namespace

bool HitsSimilar(const THaarRect& A, const THaarRect& B) {
  // A width of 24 allows the corner to be off by 4 pixels each way, and B to be up to 28 wide.
  const int64_t tolerance = A.Width / 5;
  if (Within(B.Left, A.Left, tolerance) && Within(B.Top, A.Top, tolerance) &&
      B.Width <= WidenedWidth(A.Width) && A.Width <= WidenedWidth(B.Width))
    return true;
  return Inside(A, B);
}

void GroupHits(const std::vector<THaarRect>& Hits, std::vector<THaarRect>& Groups) {
  std::vector<size_t> labels(Hits.size(), 0);
  size_t groupCount = 0;
  for (size_t j = 0; j < Hits.size(); ++j) {
    bool matched = false;
    // No early exit: among the similar earlier hits the last one decides.
    for (size_t i = 0; i < j; ++i) {
      if (HitsSimilar(Hits[i], Hits[j])) {
        // A hit similar to hits of two groups takes the later hit's label, and the groups stay
        // apart.
        labels[j] = labels[i];
        matched = true;
      }
    }
    if (!matched) labels[j] = groupCount++;
  }

  // Each label was opened by a hit that carries it, so no group's Count stays 0.
  std::vector<TGroupSums> sums(groupCount);
  for (size_t j = 0; j < Hits.size(); ++j) {
    TGroupSums& group = sums[labels[j]];
    ++group.Count;
    group.Left += Hits[j].Left;
    group.Top += Hits[j].Top;
    group.Width += Hits[j].Width;
    group.Height += Hits[j].Height;
  }

  for (const TGroupSums& group : sums)
    Groups.push_back({RoundedMean(group.Left, group.Count), RoundedMean(group.Top, group.Count),
                      RoundedMean(group.Width, group.Count),
                      RoundedMean(group.Height, group.Count)});
}
