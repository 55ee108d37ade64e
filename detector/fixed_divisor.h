// Division of unsigned 32-bit numbers by one divisor, fixed in advance, without a division
// instruction: the window statistics divide two sums of every window by the same area.
#pragma once

#include <cstdint>

class TFixedDivisor {
 public:
  explicit TFixedDivisor(uint32_t Divisor = 1)
      : fFactor(Divisor > 1 ? UINT64_MAX / Divisor + 1 : 0) {}

  // n div the divisor, truncated. With the factor ceil(2^64 / d), (n x factor) >> 64 equals
  // n div d for every n and d below 2^32 (Lemire, Kaser and Kurz, "Faster remainder by direct
  // computation", 2019: 64 bits suffice for a 32-bit numerator and divisor); a divisor of 1, whose
  // factor 2^64 does not fit, divides nothing.
  uint32_t Divide(uint32_t n) const {
    if (fFactor == 0) return n;
    __extension__ typedef unsigned __int128 TUint128;
    return static_cast<uint32_t>((TUint128{fFactor} * n) >> 64);
  }

 private:
  uint64_t fFactor;
};
