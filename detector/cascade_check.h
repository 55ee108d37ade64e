// The ranges that window evaluation relies on, checked once when a cascade is loaded.
#pragma once

#include "pelmora/haar.h"

// Throws THaarError naming the stage, classifier or feature at fault when a feature
// index, a leaf number, a rectangle or the base window size is out of range.
void CheckCascadeModel(const TCascadeModel& Model);
