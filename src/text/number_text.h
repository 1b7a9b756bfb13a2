#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// Room a caller must provide for WriteNumberText.
inline constexpr std::size_t NumberTextCapacity = 48;

// "The text of a number": the shortest decimal text that reproduces the value
// to 15 significant digits, in plain positional notation. A minus sign when
// negative, "0" before the point below 1, no trailing zeros, no point for a
// whole value; "." is the decimal separator. Magnitudes of 10^21 and more or
// below 10^-20, which no survey value has, take a short exponent form
// ("1.5E+25") so that the text always fits NumberTextCapacity. Zero of either
// sign is "0". No parse rule gives a value that is not finite; such a value is
// written "0" rather than a text that no reader of the program takes back.
std::string NumberText(double value);

// The same text written to out (at least NumberTextCapacity bytes); returns
// its length. Allocates nothing.
std::size_t WriteNumberText(char* out, double value);

// The value that NumberText(value) reads back as: value rounded to 15
// significant digits.
double RoundToNumberText(double value);

}  // namespace ostrel

namespace ostrel {

// Reading numbers from file fields and rounding them for output. These are
// the only rules by which the program reads and writes linear values.

// Removes every blank, tab and line feed, then reads the longest leading
// number (sign, digits, optional "." and decimals, optional exponent with E or
// D). Text after it is ignored; text with no leading number gives 0.
double ParseLenient(std::string_view text);

// ParseLenient that also tells whether the text began with a number at all:
// false (value unchanged) where ParseLenient would give 0 for want of one.
bool ParseLenientNumber(std::string_view text, double& value);

// ParseLenient of a text that holds nothing but the number: blanks, tabs and
// line feeds may stand anywhere (they join the digits, as ParseLenient
// reads them), any other character that does not continue the number makes
// the text no number at all, so that "45013O.5" is never read as 45013.
// Returns false (value unchanged) for such text, for text without digits and
// for a number too large for a double.
bool ParseWholeLenient(std::string_view text, double& value);

// True when the text holds nothing but blanks, tabs and line feeds.
bool IsBlankField(std::string_view text);

// The whole text, apart from blanks at either end, must be a number (optional
// "," thousands separators). Returns false for empty or non-numeric text.
bool ParseStrict(std::string_view text, double& value);

// ParseStrict when the text holds a comma (0 when that fails), else ParseLenient.
double getVal(std::string_view numStr);

// Without a double quote: the text trimmed of blanks. Otherwise the part after
// the first double quote, up to the next one if there is one, untrimmed.
std::string StripQuotes(std::string_view text);

// The text without the blanks at either end (tabs and other characters stay).
std::string_view TrimBlanks(std::string_view text);

// StripQuotes as a view into text (for readers that fill existing strings).
std::string_view StripQuotesView(std::string_view text);

// A linear value rounded to the accuracy row (0..5: 0.001 .. 100 units),
// halves toward +infinity, with the row's fixed number of decimals.
std::string FormatToAccuracy(double value, int accuracy);

// The same text written to out (at least NumberTextCapacity bytes); returns
// its length. Allocates nothing.
std::size_t WriteToAccuracy(char* out, double value, int accuracy);

// True when WriteToAccuracy writes the value in plain digits, as every file
// and report needs it: finite and, rounded to the accuracy row, below 10^21 in
// magnitude. A larger value would take the exponent form ("1E+21.000") or
// overflow the rounding and read "0.000".
bool FitsToAccuracy(double value, int accuracy);

// The text of floor(value * 10^decimals + 0.5) / 10^decimals with exactly
// that many decimals (0..9; no point for 0), written to out (at least
// NumberTextCapacity bytes); returns its length.
std::size_t WriteRoundedDecimals(char* out, double value, int decimals);

}  // namespace ostrel
