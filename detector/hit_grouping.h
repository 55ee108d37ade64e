// Merging the raw hits of a detection into one averaged rectangle per group of similar hits.
#pragma once

#include <vector>

#include "pelmora/haar.h"

// True when the later hit B belongs with the earlier hit A: B's corner lies within A.Width div 5
// of A's and neither width exceeds Trunc(1.2 x the other), or else A lies inside B. Not symmetric.
bool HitsSimilar(const THaarRect& A, const THaarRect& B);

// Appends one rectangle per group to Groups, in the order the groups were opened. Each hit joins
// the group of the last earlier hit it is similar to, or opens a new group; groups never merge.
// Each field of a group is the mean of its hits', rounded with halves going up.
void GroupHits(const std::vector<THaarRect>& Hits, std::vector<THaarRect>& Groups);
