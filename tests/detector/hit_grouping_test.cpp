/*
 * Checks how overlapping hits are merged into mean rectangles, and the pairwise test of similarity
 * behind it. Whole lists go through GroupHits and are compared in order, so both the means and the
 * sequence of groups count; single pairs then go to HitsSimilar to pin the exact bounds on shift
 * and size.
 */
#include "detector/hit_grouping.h"

#include <gtest/gtest.h>

namespace {

using Hits = std::vector<THaarRect>;

Hits Grouped(const Hits& hits) {
  Hits groups;
  GroupHits(hits, groups);
  return groups;
}

TEST(HitGrouping, GroupsInOrderOfTheirFirstHit) {
  struct Case {
    const char* What;
    Hits In;
    Hits Out;
  };
  // Each group becomes the mean of its hits, side by side: in the first case the lefts 100, 104
  // and 98 average 100.67 and round to 101, and the widths 48, 48 and 57 give 51.
  const Case cases[] = {
      {"two join the first, one apart",
       {{100, 100, 48, 48}, {104, 100, 48, 48}, {300, 50, 48, 48}, {98, 102, 57, 57}},
       {{101, 101, 51, 51}, {300, 50, 48, 48}}},
      {"the last similar earlier hit decides; groups never merge",
       {{0, 0, 50, 50}, {20, 0, 50, 50}, {10, 0, 50, 50}},
       {{0, 0, 50, 50}, {15, 0, 50, 50}}},
      {"small inside big joins", {{110, 110, 30, 30}, {100, 100, 60, 60}}, {{105, 105, 45, 45}}},
      {"big before small stays apart",
       {{100, 100, 60, 60}, {110, 110, 30, 30}},
       {{100, 100, 60, 60}, {110, 110, 30, 30}}},
      {"means round halves up", {{10, 0, 40, 40}, {11, 0, 40, 40}}, {{11, 0, 40, 40}}},
      {"a single hit unchanged", {{7, 8, 30, 31}}, {{7, 8, 30, 31}}},
      {"no hits", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Grouped(c.In), c.Out) << c.What;
}

// Similarity depends on the order of the pair: the last two rows hold the same rectangles swapped
// and expect opposite answers, just as small before big joins above while big before small stays
// apart.
TEST(HitGrouping, SimilarityBounds) {
  struct Case {
    THaarRect A, B;
    bool Similar;
  };
  const Case cases[] = {
      {{100, 100, 49, 49}, {109, 100, 49, 49}, true},  // d = 49 div 5 = 9
      {{100, 100, 49, 49}, {110, 100, 49, 49}, false},
      {{100, 100, 49, 49}, {91, 91, 49, 49}, true},
      {{100, 100, 49, 49}, {100, 90, 49, 49}, false},
      {{100, 100, 50, 50}, {101, 100, 60, 60}, true},  // Trunc(50 x 1.2) = 60
      {{100, 100, 50, 50}, {101, 100, 61, 61}, false},
      {{100, 100, 60, 60}, {100, 100, 50, 50}, true},   // 60 <= Trunc(50 x 1.2)
      {{100, 100, 5, 5}, {101, 100, 6, 6}, true},       // Trunc(5 x 1.2) is 6, not 5
      {{100, 100, 48, 20}, {101, 100, 48, 90}, true},   // heights are not compared
      {{100, 100, 60, 60}, {110, 110, 30, 30}, false},  // B inside A is not tested
      {{110, 110, 30, 30}, {100, 100, 60, 60}, true},   // A inside B
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitsSimilar(c.A, c.B), c.Similar)
        << c.A.Left << "," << c.A.Top << "," << c.A.Width << " vs " << c.B.Left << "," << c.B.Top
        << "," << c.B.Width;
}

}  // namespace
