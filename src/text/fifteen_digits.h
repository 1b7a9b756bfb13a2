// Rounding to 15 significant digits by exact arithmetic, shared by the
// number texts and the splitting of angles. Inline: the state plane splits
// two angles for every point it converts.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ostrel::fifteen_digits {

inline constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int LargestExactPower = 22;
inline constexpr double Lowest15Digits = 1e14;
inline constexpr double Beyond15Digits = 1e15;

// Magnitudes for which |value| x 10^k, scaled to 15 digits before the point,
// uses an exact power of ten and leaves the integer part exact in a double.
inline constexpr double ScaledRangeLow = 1e-8;
inline constexpr double ScaledRangeHigh = 1e15;

// A magnitude rounded to 15 significant digits: n x 10^-k with
// 10^14 <= n <= 10^15. Exact, halves to even, like the correctly rounded
// scientific text with 14 decimals. Only for magnitudes in the scaled range.
struct Scaled {
  double n;
  int k;
};

// ScaleTo15Digits starting from a guess of k in [0, LargestExactPower]: a
// caller that knows the magnitude's decade saves the estimate.
inline Scaled ScaleFrom(double magnitude, int k) {
  // In range, hi is below 10^15 < 2^50, so its ulp is at most 1/8 and it
  // lies within 1/16 of the exact product: only near the range limits and
  // near a half does the exact remainder lo (hi + lo = magnitude x 10^k) decide.
  constexpr double Margin = 1.0 / 16;
  double hi = 0;
  for (;;) {
    hi = magnitude * ExactPowersOfTen[k];
    if (hi > Lowest15Digits + 1 && hi < Beyond15Digits - 1) break;
    const double lo = std::fma(magnitude, ExactPowersOfTen[k], -hi);
    if ((hi < Lowest15Digits || (hi == Lowest15Digits && lo < 0)) && k < LargestExactPower) {
      ++k;
    } else if ((hi > Beyond15Digits || (hi == Beyond15Digits && lo >= 0)) && k > 0) {
      --k;
    } else {
      break;
    }
  }
  // Round hi + lo to an integer, halves to even: compare its fraction with 1/2.
  const double whole = std::floor(hi);
  const double aboveHalf = (hi - whole) - 0.5;  // exact
  // Clear of the half by more than the error of hi: round by the sign alone,
  // without a branch on it (the sign of a random value is no pattern).
  if (std::fabs(aboveHalf) > Margin) return {whole + static_cast<double>(aboveHalf > 0), k};
  const double lo = std::fma(magnitude, ExactPowersOfTen[k], -hi);
  double n = whole;
  if (aboveHalf > -lo) {
    n = whole + 1;
  } else if (aboveHalf == -lo && (static_cast<std::int64_t>(whole) & 1) != 0) {
    n = whole + 1;
  }
  return {n, k};
}

inline bool InScaledRange(double magnitude) {
  return magnitude >= ScaledRangeLow && magnitude < ScaledRangeHigh;
}

inline Scaled ScaleTo15Digits(double magnitude) {
  // With magnitude in [2^e, 2^(e+1)), floor(log10(2) x (e + 1)) is the
  // decimal exponent or one more.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  const int k = 14 - (((binaryExponent + 1) * 78913) >> 18);
  return ScaleFrom(magnitude, std::clamp(k, 0, LargestExactPower));
}

// A magnitude in the scaled range rounded to 15 significant digits: n and
// 10^k are exact, so one correctly rounded division gives the double nearest
// to the 15-digit decimal, as reading its text back would.
inline double RoundMagnitude(double magnitude) {
  const Scaled s = ScaleTo15Digits(magnitude);
  return s.n / ExactPowersOfTen[s.k];
}

// The same for seconds of arc from 1 up to 100, whose k is 13 or 14.
inline double RoundSeconds(double seconds) {
  const Scaled s = ScaleFrom(seconds, seconds >= 10 ? 13 : 14);
  return s.n / ExactPowersOfTen[s.k];
}

}  // namespace ostrel::fifteen_digits
