// A reference for products held to 64 significant bits, as an x87 80-bit extended product holds
// them, worked out apart from the detector's way: the two significands multiplied exactly in
// 128-bit integers, then rounded to 64 bits, ties to even.
#pragma once

#include <cmath>
#include <cstdint>

namespace extended {

// GCC and Clang have 128-bit integers on every 64-bit target; __extension__ admits them under
// -Wpedantic.
__extension__ typedef unsigned __int128 TUint128;

// +-Significand x 2^Exponent, with the significand's top bit set; zero has significand 0.
struct TValue {
  bool Negative = false;
  uint64_t Significand = 0;
  int Exponent = 0;
};

inline int BitLength(TUint128 m) {
  const auto high = static_cast<uint64_t>(m >> 64);
  const auto low = static_cast<uint64_t>(m);
  if (high != 0) return 128 - __builtin_clzll(high);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

inline TValue Rounded(bool Negative, TUint128 m, int Exponent) {
  if (m == 0) return {};
  const int bits = BitLength(m);
  if (bits <= 64)
    return {Negative, static_cast<uint64_t>(m << (64 - bits)), Exponent - (64 - bits)};
  const int drop = bits - 64;
  TUint128 kept = m >> drop;
  const TUint128 rest = m & ((TUint128{1} << drop) - 1);
  const TUint128 half = TUint128{1} << (drop - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  int exponent = Exponent + drop;
  if (BitLength(kept) > 64) {
    kept >>= 1;
    ++exponent;
  }
  return {Negative, static_cast<uint64_t>(kept), exponent};
}

// A finite double as an integer significand of 53 bits and its exponent.
inline void Split(double d, TUint128& Significand, int& Exponent) {
  int e = 0;
  const double fraction = std::frexp(std::fabs(d), &e);
  Significand = static_cast<uint64_t>(std::ldexp(fraction, 53));
  Exponent = e - 53;
}

inline TValue Of(double d) {
  TUint128 m = 0;
  int e = 0;
  Split(d, m, e);
  return Rounded(d < 0, m, e);
}

inline TValue Product(double a, double b) {
  TUint128 ma = 0;
  TUint128 mb = 0;
  int ea = 0;
  int eb = 0;
  Split(a, ma, ea);
  Split(b, mb, eb);
  return Rounded((a < 0) != (b < 0), ma * mb, ea + eb);
}

// -1, 0 or 1 as A is below, equal to or above B.
inline int Compare(const TValue& A, const TValue& B) {
  const auto sign = [](const TValue& v) { return v.Significand == 0 ? 0 : (v.Negative ? -1 : 1); };
  if (sign(A) != sign(B)) return sign(A) < sign(B) ? -1 : 1;
  if (sign(A) == 0) return 0;
  int magnitude = 0;
  if (A.Exponent != B.Exponent)
    magnitude = A.Exponent < B.Exponent ? -1 : 1;
  else if (A.Significand != B.Significand)
    magnitude = A.Significand < B.Significand ? -1 : 1;
  return A.Negative ? -magnitude : magnitude;
}

// Truncated towards zero; the value must fit 32 bits.
inline int64_t Trunc(const TValue& V) {
  int64_t magnitude = 0;
  if (V.Exponent >= 0)
    magnitude = static_cast<int64_t>(V.Significand << V.Exponent);
  else if (V.Exponent > -64)
    magnitude = static_cast<int64_t>(V.Significand >> -V.Exponent);
  return V.Negative ? -magnitude : magnitude;
}

}  // namespace extended
