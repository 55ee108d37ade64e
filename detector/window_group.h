// Running a group of windows of one scale through the cascade together, stage by stage.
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
  static constexpr size_t Lanes = 8;

  // Makes room for Count windows; keeps the memory from one group to the next.
  void Reset(size_t Count);
  // Window i: its origin in Integ1, its normaliser e, and where it lies, which the group only
  // carries along for its caller.
  void Set(size_t i, const uint32_t* Origin, double e, int32_t Row, uint32_t Column = 0) {
    fOrigins[i] = Origin;
    fE[i] = e;
    fRows[i] = Row;
    fColumns[i] = Column;
  }
  int32_t Row(size_t i) const { return fRows[i]; }
  uint32_t Column(size_t i) const { return fColumns[i]; }

  // Runs windows 0 .. Count-1 through the cascade exactly as WindowPasses would, one stage at a
  // time across every window still in the race. The windows that pass every stage end up in
  // front, in their original order; returns their number.
  size_t Evaluate(const TScaledCascade& C, size_t Count);

  // The arrays, for the evaluation.
  struct TArrays {
    const uint32_t** Origins;
    double* E;
    double* EArea;  // e x the window's area, rounded
    int32_t* Rows;
    uint32_t* Columns;
  };

 private:
  TCacheLineVector<const uint32_t*> fOrigins;
  TCacheLineVector<double> fE;
  TCacheLineVector<double> fEArea;
  TCacheLineVector<int32_t> fRows;
  TCacheLineVector<uint32_t> fColumns;
};
