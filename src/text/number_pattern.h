#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// Writes a value through a digit pattern such as "#######.000" or
// "     0.000 ", as the fixed-column formats lay out their numbers:
// - the value is rounded half away from zero to the decimals the pattern shows
//   (the "0"s after its point), by the same scaled rounding as
//   FormatToAccuracy, so that every format writes a point with the same digits;
// - each "#" before the point shows a digit only where the value has one, so a
//   value below 1 shows nothing there, and each "0" always shows a digit;
//   digits beyond the placeholders are shown all the same;
// - the point is always shown when the pattern has one;
// - blanks and "+" before and after the placeholders are copied as they stand;
// - a negative value gets a leading "-" (none when it rounds to zero).
// Patterns show at most this many decimals; further "0"s are not shown.
inline constexpr int MaxPatternDecimals = 9;

void AppendPattern(std::string& out, double value, std::string_view pattern);

std::string FormatPattern(double value, std::string_view pattern);

}  // namespace ostrel
