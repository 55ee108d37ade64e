/*
 * Checks that GroupSizes counts hits per group in the order GroupHits makes the groups, by running
 * both on the same hits and comparing how many groups each finds.
 */
#include "pelmora/group_sizes.h"

#include <gtest/gtest.h>

#include "detector/hit_grouping.h"

namespace {

using Hits = std::vector<THaarRect>;

TEST(GroupSizes, CountsTheHitsOfEachGroupInGroupOrder) {
  struct Case {
    const char* What;
    Hits In;
    std::vector<int32_t> Sizes;
  };
  // In the second case the third hit lies 10 from both others and joins the later one, hence sizes
  // 1 and 2.
  const Case cases[] = {
      {"two join the first, one apart",
       {{100, 100, 48, 48}, {104, 100, 48, 48}, {300, 50, 48, 48}, {98, 102, 57, 57}},
       {3, 1}},
      {"the last similar earlier hit decides; groups never merge",
       {{0, 0, 50, 50}, {20, 0, 50, 50}, {10, 0, 50, 50}},
       {1, 2}},
      {"big before small stays apart", {{100, 100, 60, 60}, {110, 110, 30, 30}}, {1, 1}},
      {"no hits", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupSizes(c.In), c.Sizes) << c.What;
    // One size for each group the grouping makes, whatever the hits.
    Hits groups;
    GroupHits(c.In, groups);
    EXPECT_EQ(GroupSizes(c.In).size(), groups.size()) << c.What;
  }
}

}  // namespace
