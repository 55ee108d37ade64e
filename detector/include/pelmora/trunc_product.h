// The one piece of the detector's arithmetic that its users need as well.
#pragma once

#include <cstdint>

// Trunc(n x Factor) of the exact product. A product rounded to double first can land on the next
// integer (5 x 2.3999999999999999 rounds to 12.0, where the exact product truncates to 11); an
// 80-bit extended product is exact for an integer below 2^11 times a double.
inline int32_t TruncProduct(int32_t n, double Factor) {
  return static_cast<int32_t>(static_cast<long double>(n) * static_cast<long double>(Factor));
}
