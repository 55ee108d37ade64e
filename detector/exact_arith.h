// Arithmetic whose rounding the detector's results depend on.
#pragma once

#include <cmath>
#include <cstdint>

#include "pelmora/trunc_product.h"

// Value >= Threshold x e, where the product is held to 64 significant bits (an x87 80-bit
// extended product) and not rounded to double. The double product decides whenever it differs
// from Value: rounding to nearest is monotonic, so the extended product then lies on the same
// side of Value. Only a tie needs the extended product, and then only the direction in which it
// leaves the double product; keeping the usual case free of a data-dependent jump matters, since
// the outcome is as good as random from one window to the next.
inline bool AtOrAbove(double Value, double Threshold, double e) {
  const double product = Threshold * e;
  bool above = Value >= product;
  if (Value == product) [[unlikely]]
    above = ExtendedRoundingDirection(product, std::fma(Threshold, e, -product)) <= 0;
  return above;
}
