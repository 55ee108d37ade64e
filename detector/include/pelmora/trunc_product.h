// The detector's products of an integer and a real, which its users need as well.
#pragma once

#include <cmath>
#include <cstdint>

// The direction in which Product + Error moves when rounded to 64 significant bits: -1 down, 0
// when it rounds to Product itself, +1 up. Product is a double product rounded to nearest and
// Error what that rounding dropped (|Error| <= half a unit in the last place of Product), so
// Product + Error is the exact product. Product's 64-bit significand ends in 11 zero bits, so a
// tie rounds to it (ties to even).
inline int ExtendedRoundingDirection(double Product, double Error) {
  if (Error == 0.0) return 0;
  if (Product == 0.0) return Error > 0.0 ? 1 : -1;
  // One unit in the 64th significant bit, on the side of Product the error points to: towards
  // zero from a power of two the values are twice as close.
  int exponent = 0;
  const bool powerOfTwo = std::fabs(std::frexp(Product, &exponent)) == 0.5;
  const bool towardZero = (Error > 0.0) != (Product > 0.0);
  const double unit = std::ldexp(1.0, exponent - 64 - (powerOfTwo && towardZero ? 1 : 0));
  if (std::fabs(Error) <= unit / 2) return 0;
  return Error > 0.0 ? 1 : -1;
}

// Trunc(n x Factor) of the product held to 64 significant bits, as an x87 80-bit extended
// product holds it; that is the exact product for n below 2^11. A product rounded to double first
// can land on the next integer (5 x 2.3999999999999999 rounds to 12.0, where the exact product
// truncates to 11). Computed in doubles with a fused multiply-add, which gives the rounding
// error of the double product exactly, so the result is the same on every platform, also where
// long double has no more bits than double.
inline int32_t TruncProduct(int32_t n, double Factor) {
  const double product = static_cast<double>(n) * Factor;
  const double truncated = std::trunc(product);
  // Only an integer product can be the wrong side of an integer: an integer lies on both grids,
  // so the exact product and its roundings never have one between them otherwise.
  if (truncated != product) return static_cast<int32_t>(truncated);
  const int direction =
      ExtendedRoundingDirection(product, std::fma(static_cast<double>(n), Factor, -product));
  if (direction < 0 && product > 0.0) return static_cast<int32_t>(product) - 1;
  if (direction > 0 && product < 0.0) return static_cast<int32_t>(product) + 1;
  return static_cast<int32_t>(product);
}
