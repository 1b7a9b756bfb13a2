#include "text/number_text.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct NumberTextCase {
  double value;
  const char* text;
};

TEST(NumberText, PlainShortestTextTo15SignificantDigits) {
  const NumberTextCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.25, "0.25"},
      {-0.05, "-0.05"},
      {1234.5, "1234.5"},
      {100000, "100000"},
      {0.0001, "0.0001"},
      {0.000004, "0.000004"},
      {0.1 + 0.2, "0.3"},
      {59.99999999999999, "60"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123460"},
      {4983436.76812345678, "4983436.76812346"},
      {1.0 / 3.0, "0.333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  }
}

TEST(NumberText, RoundToNumberTextReadsTheTextBack) {
  EXPECT_EQ(RoundToNumberText(1.0 / 3.0), 0.333333333333333);
  EXPECT_EQ(RoundToNumberText(0.1 + 0.2), 0.3);
  EXPECT_EQ(RoundToNumberText(-12.5), -12.5);
}

}  // namespace
}  // namespace ostrel
