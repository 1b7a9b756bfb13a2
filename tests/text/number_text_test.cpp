/*
 * Checks number-to-text conversion. NumberText writes at most 15 significant digits in plain form
 * up to 1e20, uses the exponent form beyond that, and writes 0 for infinity and NaN.
 * FormatToAccuracy rounds to a decimal place or power of ten chosen by an accuracy row.
 * FitsToAccuracy tells whether that text stays in plain digits, and RoundToNumberText returns the
 * value that NumberText's text reads back as.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ostrel {
namespace {

struct NumberTextCase {
  double value;
  const char* text;
};

// Fifteen significant digits hide the binary error of 0.1 + 0.2 and turn a 16-digit integer's last
// digit into 0.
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

TEST(NumberText, FarOutsideSurveyValuesTakesTheExponentFormAndFits) {
  EXPECT_EQ(NumberText(1e20), "100000000000000000000");
  EXPECT_EQ(NumberText(1.5e25), "1.5E+25");
  EXPECT_EQ(NumberText(-1.5e-25), "-1.5E-25");
  EXPECT_EQ(NumberText(-1.7976931348623157e308), "-1.79769313486232E+308");
  EXPECT_EQ(NumberText(4.9e-324), "4.94065645841247E-324");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "0");
}

// Row 0 keeps three decimals, 1 keeps two, 2 keeps one, 3 gives units, 4 tens and 5 hundreds, so
// 1250 at row 5 gives "1300". Halves go up, so -2.5 at row 3 gives -2, and a rounded zero like
// -0.05 at row 2 gives an unsigned "0.0".
TEST(FormatToAccuracy, RoundsHalvesTowardPlusInfinityWithTheRowsDecimals) {
  const struct {
    double value;
    int accuracy;
    const char* text;
  } cases[] = {
      {1234.5, 0, "1234.500"},
      {1234, 1, "1234.00"},
      {0.25, 2, "0.3"},
      {-0.05, 2, "0.0"},
      {1234.5, 3, "1235"},
      {1234.5, 4, "1230"},
      {1250, 5, "1300"},
      {2.5, 3, "3"},
      {-2.5, 3, "-2"},
      {-1234.5678, 0, "-1234.568"},
      {-0.0004, 0, "0.000"},
      {-0.0006, 0, "-0.001"},
      {0.0005, 0, "0.001"},
      {4983436.76812345, 0, "4983436.768"},
      {123456789012.3456, 0, "123456789012.346"},
      {1e16, 0, "10000000000000000.000"},
      {-1249.9, 5, "-1200"},
      {4, 4, "0"},
      {7, 9, "0"},
      {std::numeric_limits<double>::quiet_NaN(), 0, "0.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatToAccuracy(c.value, c.accuracy), c.text) << c.value << " at " << c.accuracy;
  }
}

// A value fits when its text at the row is plain digits: from 10^21 on the
// text takes the exponent form, and a value too large for the row's rounding
// would read 0.
TEST(FitsToAccuracy, OnlyValuesWrittenInPlainDigits) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int accuracy;
    bool fits;
  } cases[] = {
      {0, 0, true},
      {-123.4567, 0, true},
      {1e20, 0, true},
      {-9.9999999999999e20, 3, true},
      {1e21, 0, false},
      {-1e21, 3, false},
      {9.999999999999999e20, 0, false},  // 15 significant digits make it 1E+21
      {9.9e20, 5, true},
      {1e306, 0, false},
      {-3.4028235e38, 1, false},
      {infinity, 0, false},
      {std::nan(""), 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitsToAccuracy(c.value, c.accuracy), c.fits) << c.value << " row " << c.accuracy;
    if (c.fits) {
      // For every value that fits, the text carries no exponent letter.
      EXPECT_EQ(FormatToAccuracy(c.value, c.accuracy).find('E'), std::string::npos) << c.value;
    }
  }
}

TEST(NumberText, RoundToNumberTextReadsTheTextBack) {
  EXPECT_EQ(RoundToNumberText(1.0 / 3.0), 0.333333333333333);
  EXPECT_EQ(RoundToNumberText(0.1 + 0.2), 0.3);
  EXPECT_EQ(RoundToNumberText(-12.5), -12.5);
}

// Exact halves at the 15th significant digit go to the even digit, as the
// correctly rounded text does; a hair above a half goes up.
TEST(NumberText, RoundToNumberTextHalvesGoToTheEvenDigit) {
  // 123456789012345.5 goes up to the even ...346, while ...344.5 stays at ...344. The next double
  // above ...344.5 is no longer an exact half, so it rounds up to ...345.
  const struct {
    double value;
    double rounded;
    const char* text;
  } cases[] = {
      {123456789012345.5, 123456789012346, "123456789012346"},
      {123456789012344.5, 123456789012344, "123456789012344"},
      {-12345678901234.25, -12345678901234.2, "-12345678901234.2"},
      {12345678901234.75, 12345678901234.8, "12345678901234.8"},
      {999999999999999.5, 1e15, "1000000000000000"},
      {std::nextafter(123456789012344.5, 1e300), 123456789012345, "123456789012345"},
      {1.5e20, 1.5e20, "150000000000000000000"},
      {1e-10 / 3, 3.33333333333333e-11, "0.0000000000333333333333333"},
  };
  // RoundToNumberText and NumberText must agree on each row.
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToNumberText(c.value), c.rounded) << c.text;
    EXPECT_EQ(NumberText(c.value), c.text);
  }
}

}  // namespace
}  // namespace ostrel
