// How many raw hits each face of a search was built from, for users that drop thin groups (a
// face seen by one or two windows only is often a pattern in the background).
#pragma once

#include <cstdint>
#include <vector>

#include "pelmora/haar.h"

// The number of hits in each group that the grouping makes of Hits (THaar::LastHits()), in the
// order of the faces THaar::Cascade returns for them.
std::vector<int32_t> GroupSizes(const std::vector<THaarRect>& Hits);
