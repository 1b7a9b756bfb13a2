/*
 * FormatDecimalPattern writes a value with a fixed number of decimals and no zero before the
 * point, so 0.5 at 3 gives ".500". Halves round away from zero, which makes 59.999995 at 5
 * decimals "60.00000", and a result that rounds to zero loses its sign.
 */
#include "text/decimal_pattern.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(FormatDecimalPattern, FixedDecimalsWithoutLeadingZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {12, 5, "12.00000"},
      {0.5, 3, ".500"},
      {0, 3, ".000"},
      {-0.0004, 3, ".000"},            // rounds to zero: no sign
      {-0.25, 3, "-.250"},
      {452130.01234, 5, "452130.01234"},
      {45.1200000000004, 9, "45.120000000"},
      {-93.25, 9, "-93.250000000"},
      {-93.2583333333333, 9, "-93.258333333"},
      {1.0000000005, 9, "1.000000001"},  // halves away from zero
      {-1.0000000005, 9, "-1.000000001"},
      {59.999995, 5, "60.00000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDecimalPattern(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace ostrel
