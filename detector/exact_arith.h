// Arithmetic whose rounding the detector's results depend on.
#pragma once

#include <cmath>
#include <cstdint>

#include "pelmora/trunc_product.h"

// At a tie of Value with the double product Threshold x e: whether the product held to 64
// significant bits is at or below Value, that is whether it does not round up from the double
// product. Out of line and cold, so that the window loops that inline AtOrAbove keep their
// registers for the usual case.
[[gnu::noinline, gnu::cold]] inline bool TieAtOrAbove(double Product, double Threshold, double e) {
  return ExtendedRoundingDirection(Product, ProductError(Threshold, e, Product)) <= 0;
}

// Value >= Threshold x e, where the product is held to 64 significant bits (an x87 80-bit
// extended product) and not rounded to double. The double product decides whenever it differs
// from Value: rounding to nearest is monotonic, so the extended product then lies on the same
// side of Value. Only a tie needs the extended product; keeping the usual case free of a
// data-dependent jump matters, since the outcome is as good as random from one window to the next.
inline bool AtOrAbove(double Value, double Threshold, double e) {
  const double product = Threshold * e;
  bool above = Value >= product;
  if (Value == product) [[unlikely]]
    above = TieAtOrAbove(product, Threshold, e);
  return above;
}
