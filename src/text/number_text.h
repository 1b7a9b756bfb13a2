#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// Room a caller must provide for WriteNumberText.
inline constexpr std::size_t NumberTextCapacity = 48;

// "The text of a number": the shortest decimal text that reproduces the value
// to 15 significant digits, in plain positional notation. A minus sign when
// negative, "0" before the point below 1, no trailing zeros, no point for a
// whole value, never an exponent; "." is the decimal separator. Zero of either
// sign is "0". The value must be finite.
std::string NumberText(double value);

// The same text written to out (at least NumberTextCapacity bytes); returns
// its length. Allocates nothing.
std::size_t WriteNumberText(char* out, double value);

// The value that NumberText(value) reads back as: value rounded to 15
// significant digits.
double RoundToNumberText(double value);

}  // namespace ostrel
