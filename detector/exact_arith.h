// Arithmetic whose rounding the detector's results depend on.
#pragma once

#include <cstdint>

// Trunc(n x Factor) of the exact product. A product rounded to double first can land on the next
// integer (5 x 2.3999999999999999 rounds to 12.0, where the exact product truncates to 11); an
// 80-bit extended product is exact for an integer below 2^11 times a double.
inline int32_t TruncProduct(int32_t n, double Factor) {
  return static_cast<int32_t>(static_cast<long double>(n) * static_cast<long double>(Factor));
}

// Value >= Threshold x e, where the product is held in extended precision and not rounded to
// double. The double product decides whenever it differs from Value: rounding to nearest is
// monotonic, so the extended product then lies on the same side of Value. Only a tie needs the
// extended product itself; keeping the usual case free of a data-dependent jump matters, since
// the outcome is as good as random from one window to the next.
inline bool AtOrAbove(double Value, double Threshold, double e) {
  const double product = Threshold * e;
  bool above = Value >= product;
  if (Value == product) [[unlikely]]
    above = static_cast<long double>(Value) >=
            static_cast<long double>(Threshold) * static_cast<long double>(e);
  return above;
}
