/*
 * Rounds the magnitude by WriteRoundedDecimals, strips the zero before the point and restores the
 * sign afterwards.
 */
#include "text/decimal_pattern.h"

#include <cmath>
#include <string_view>

#include "text/number_text.h"

namespace ostrel {

std::string FormatDecimalPattern(double value, int decimals) {
  char text[NumberTextCapacity];
  std::string_view digits(text, WriteRoundedDecimals(text, std::fabs(value), decimals));
  if (digits.front() == '0' && digits.size() > 1 && digits[1] == '.') digits.remove_prefix(1);
  std::string result;
  // -0.0004 at three decimals leaves ".000", so it gets no sign.
  if (value < 0 && digits.find_first_not_of("0.") != std::string_view::npos) result.push_back('-');
  result += digits;
  return result;
}

}  // namespace ostrel
