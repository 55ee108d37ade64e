#include "pelmora/group_sizes.h"

#include "hit_grouping.h"

std::vector<int32_t> GroupSizes(const std::vector<THaarRect>& Hits) {
  // The same labelling as GroupHits: each hit joins the group of the last earlier hit it is
  // similar to, or opens a new one.
  std::vector<size_t> labels(Hits.size(), 0);
  std::vector<int32_t> sizes;
  for (size_t j = 0; j < Hits.size(); ++j) {
    bool matched = false;
    for (size_t i = 0; i < j; ++i) {
      if (HitsSimilar(Hits[i], Hits[j])) {
        labels[j] = labels[i];
        matched = true;
      }
    }
    if (!matched) {
      labels[j] = sizes.size();
      sizes.push_back(0);
    }
    ++sizes[labels[j]];
  }
  return sizes;
}
