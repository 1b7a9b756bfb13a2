#include <gtest/gtest.h>

#include "text/number_pattern.h"

namespace ostrel {
namespace {

struct PatternCase {
  double value;
  const char* pattern;
  const char* text;
};

TEST(FormatPattern, FixedColumnPatterns) {
  const PatternCase cases[] = {
      {512345.678, "#######.000", "512345.678"},
      {512345.6785, "#######.000", "512345.679"},    // the half goes up
      {-512345.6785, "#######.000", "-512345.679"},  // and away from zero below it
      {123456.789, "######.00", "123456.79"},
      {1234567.891, "######.000", "1234567.891"},  // digits beyond the "#"s are shown
      {0.25, "####.00", ".25"},                    // "#" shows nothing below 1
      {0.4, "#######.", "."},
      {2.5, "#######.", "3."},
      {-2.5, "#######.", "-3."},
      {-0.0004, "####.000", ".000"},  // no sign on a rounded zero
      {256.1, "####.00", "256.10"},
      {256.125, "####.000", "256.125"},
      {256.1, "####.0", "256.1"},
      {256.6, "####.", "257."},
      {5.5, "00.00", "05.50"},
      {50.409, "00.00", "50.41"},
      {367.1507, "000.000", "367.151"},
      {698.5523, "     0.000 ", "     698.552 "},
      {0.25, "     0.000 ", "     0.250 "},
      {12, "+00", "+12"},
      // The load files' latitudes, longitudes and seconds.
      {-93.2583333333333, "#.000000000", "-93.258333333"},
      {1.0000000005, "#.000000000", "1.000000001"},
      {-1.0000000005, "#.000000000", "-1.000000001"},
      {0.78588, "#.00000", ".78588"},
      {59.999995, "#.00000", "60.00000"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
  }
}

TEST(FormatPattern, AppendsToWhatIsThere) {
  std::string line = "N=";
  AppendPattern(line, 1.125, "0.00");
  EXPECT_EQ(line, "N=1.13");
}

}  // namespace
}  // namespace ostrel
