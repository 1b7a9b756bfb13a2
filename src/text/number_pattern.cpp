/*
 * Lays a value out through a digit pattern: AppendPattern splits the pattern into prefix,
 * whole-part placeholders, point, decimal placeholders and suffix, has WriteRoundedDecimals round
 * the magnitude, then rebuilds the text from the sign, the prefix, zero padding, the digits and
 * the suffix. FormatPattern is the same into a new string.
 */
#include "text/number_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/number_text.h"

namespace ostrel {

namespace {

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

}  // namespace

void AppendPattern(std::string& out, double value, std::string_view pattern) {
  const std::size_t firstDigit = pattern.find_first_of("#0.");
  // With no "#", "0" or "." the whole pattern is prefix, and the rounded whole number follows it.
  const std::string_view prefix = pattern.substr(0, std::min(firstDigit, pattern.size()));
  std::size_t end = prefix.size();
  std::size_t zerosBefore = 0;
  for (; end < pattern.size() && IsPlaceholder(pattern[end]); ++end) {
    if (pattern[end] == '0') ++zerosBefore;
  }
  const bool point = end < pattern.size() && pattern[end] == '.';
  int decimals = 0;
  if (point) {
    for (++end; end < pattern.size() && IsPlaceholder(pattern[end]); ++end) ++decimals;
  }
  // Nine keeps the index into the table of ten powers used by WriteRoundedDecimals in range.
  decimals = std::min(decimals, MaxPatternDecimals);
  const std::string_view suffix = pattern.substr(end);

  // Rounding the magnitude upward at the half is rounding half away from zero.
  char digits[NumberTextCapacity + 8];
  const std::size_t length = WriteRoundedDecimals(digits, std::fabs(value), decimals);
  const std::string_view text(digits, length);
  const std::string_view whole = text.substr(0, text.find('.'));
  const std::string_view fraction =
      whole.size() < text.size() ? text.substr(whole.size() + 1) : std::string_view();
  // A value that rounds to zero, such as -0.0004 at three decimals ("0.000"), gets no minus sign.
  const bool zero = text.find_first_not_of("0.") == std::string_view::npos;

  if (value < 0 && !zero) out += '-';
  out += prefix;
  const std::string_view shownWhole = whole == "0" ? std::string_view() : whole;
  if (shownWhole.size() < zerosBefore) out.append(zerosBefore - shownWhole.size(), '0');
  out += shownWhole;
  if (point) {
    out += '.';
    out += fraction;
  }
  out += suffix;
}

std::string FormatPattern(double value, std::string_view pattern) {
  std::string out;
  AppendPattern(out, value, pattern);
  return out;
}

}  // namespace ostrel
