// The detector's products of an integer and a real, which its users need as well.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// What rounding the product of A and B to the double Product dropped: A x B = Product + the
// result, exactly. Dekker's method: each factor is split into two halves of at most 26
// significant bits, whose products are exact doubles. It needs neither a fused multiply-add nor
// any call, so it may sit in the detector's vector loops without the compiler having to save
// their registers around a call. Exact for factors below 2^995 and products above 2^-969; the
// compiler must not fuse the products and sums (-ffp-contract=off, which the detector's build
// passes on to everything that uses it).
inline double ProductError(double A, double B, double Product) {
  constexpr double splitter = 134'217'729.0;  // 2^27 + 1
  const double a = splitter * A;
  const double aHigh = a - (a - A);
  const double aLow = A - aHigh;
  const double b = splitter * B;
  const double bHigh = b - (b - B);
  const double bLow = B - bHigh;
  return ((aHigh * bHigh - Product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// The direction in which Product + Error moves when rounded to 64 significant bits, as an x87
// 80-bit extended product is: -1 down, 0 when it rounds to Product itself, +1 up. Product is a
// double product rounded to nearest and Error its ProductError. Product's 64-bit significand
// ends in 11 zero bits, so a tie rounds to it (ties to even).
inline int ExtendedRoundingDirection(double Product, double Error) {
  if (Error == 0.0) return 0;
  // Half a unit in the 64th significant bit, on the side of Product the error points to:
  // towards zero from a power of two the values are twice as close. Built from Product's
  // exponent field; products too small for it to be a normal double (below 2^-958, never met by
  // the detector) and zero count any error.
  const auto bits = std::bit_cast<uint64_t>(Product);
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const bool powerOfTwo = (bits & ((uint64_t{1} << 52) - 1)) == 0;
  const bool towardZero = (Error > 0.0) != (Product > 0.0);
  const int halfUnitExponent = exponent - 64 - (powerOfTwo && towardZero ? 1 : 0);
  if (exponent != 0 && halfUnitExponent >= 1 &&
      std::fabs(Error) <= std::bit_cast<double>(static_cast<uint64_t>(halfUnitExponent) << 52))
    return 0;
  return Error > 0.0 ? 1 : -1;
}

// Trunc(n x Factor) of the product held to 64 significant bits, as an x87 80-bit extended
// product holds it; that is the exact product for n below 2^11. A product rounded to double first
// can land on the next integer (5 x 2.3999999999999999 rounds to 12.0, where the exact product
// truncates to 11). Computed in doubles, so the result is the same on every platform, also where
// long double has no more bits than double.
inline int32_t TruncProduct(int32_t n, double Factor) {
  const double product = static_cast<double>(n) * Factor;
  const double truncated = std::trunc(product);
  // Only an integer product can be the wrong side of an integer: an integer lies on both grids,
  // so the exact product and its roundings never have one between them otherwise.
  if (truncated != product) return static_cast<int32_t>(truncated);
  const int direction =
      ExtendedRoundingDirection(product, ProductError(static_cast<double>(n), Factor, product));
  if (direction < 0 && product > 0.0) return static_cast<int32_t>(product) - 1;
  if (direction > 0 && product < 0.0) return static_cast<int32_t>(product) + 1;
  return static_cast<int32_t>(product);
}
