// Running the windows of one column through the cascade together, stage by stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cache_aligned.h"
#include "scaled_cascade.h"

// The windows of one group, one array per field, so that several windows' values sit side by
// side. Arrays are padded to a multiple of TWindowGroup::Lanes. Each worker thread has its own
// group, on cache lines of its own.
class alignas(CacheLineSize) TWindowGroup {
 public:
  static constexpr size_t Lanes = 4;

  // Makes room for Count windows; keeps the memory from one column to the next.
  void Reset(size_t Count);
  void Set(size_t i, const uint32_t* Origin, double e, int32_t Row) {
    fOrigins[i] = Origin;
    fE[i] = e;
    fRows[i] = Row;
  }
  int32_t Row(size_t i) const { return fRows[i]; }

  // Runs windows 0 .. Count-1 through the cascade exactly as WindowPasses would, one classifier
  // at a time across every window still in the race. The windows that pass every stage end up
  // in front, in their original order; returns their number.
  size_t Evaluate(const TScaledCascade& C, size_t Count);

 private:
  size_t KeepPassing(double Threshold, size_t Count);

  TCacheLineVector<const uint32_t*> fOrigins;
  TCacheLineVector<double> fE;
  TCacheLineVector<double> fSums;
  TCacheLineVector<int32_t> fRows;
};
