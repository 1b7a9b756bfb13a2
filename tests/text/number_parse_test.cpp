/*
 * Checks the number readers. ParseLenient returns the longest leading number after dropping
 * blanks, or 0 when there is none. ParseLenientNumber reads the same way but reports failure and
 * then leaves its output alone. ParseWholeLenient needs the whole field to be the number.
 * ParseStrict also takes thousands commas but rejects any stray character. getVal picks between
 * the strict and lenient readers, and StripQuotes trims text or takes its quoted part.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/number_text.h"

namespace ostrel {
namespace {

struct ParseCase {
  const char* text;
  double value;
};

// Cases show that D or d also marks the exponent, and that an exponent with no digits is dropped
// ("1e" gives 1). Because blanks go first, "- 4" becomes -4, while "--4" reads nothing.
TEST(ParseLenient, ReadsTheLongestLeadingNumberAfterDroppingBlanks) {
  const std::string manyDigits = std::string(200, '1') + "e-190";
  const ParseCase cases[] = {
      {"", 0},
      {"  12.5  ", 12.5},
      {"45 21 30.5", 452130.5},
      {"\t3\n4", 34},
      {"-1.5e3", -1500},
      {"1D2", 100},
      {"2d-1", 0.2},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"12abc", 12},
      {"abc", 0},
      {"1e", 1},
      {"1e+", 1},
      {"-", 0},
      {"1.2.3", 1.2},
      {"- 4", -4},
      {"--4", 0},
      {".e5", 0},
      {"1,234", 1},
      // Overflow, infinity and NaN are not numbers a file can mean.
      {"1e999", 0},
      {"-1e400", 0},
      {"inf", 0},
      {"nan", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseLenient(c.text), c.value) << '"' << c.text << '"';
  }
  // 200 ones times 1e-190 is about 1.11e199 * 1e-190, so a long run of digits still reads as
  // 1111111111.11.
  EXPECT_DOUBLE_EQ(ParseLenient(manyDigits), 1111111111.1111111);
}

TEST(ParseLenientNumber, TellsAZeroFromTextWithoutANumber) {
  const ParseCase numbers[] = {{"0", 0}, {" 0.0 ", 0}, {"12abc", 12}, {"-.5m", -0.5}, {"1e", 1}};
  for (const auto& c : numbers) {
    // -1 marks whether the reader wrote the output at all.
    double value = -1;
    EXPECT_TRUE(ParseLenientNumber(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* text : {"", "   ", "abc", "-", ".e5", "1e999"}) {
    double value = -1;
    EXPECT_FALSE(ParseLenientNumber(text, value)) << text;
    EXPECT_EQ(value, -1) << text;
  }
}

// A NUL byte anywhere in a field makes it no number, rather than ending it
// where it stands (as the end of a C string would).
TEST(ParseLenientNumber, NulByteInTheTextIsNoNumber) {
  using namespace std::string_view_literals;
  // The split literals keep a NUL followed by a digit from being read as one octal escape such as
  // \05, and string_view literals keep the NUL inside the text.
  for (const std::string_view text : {"12\0"sv,
                                      "12\0"
                                      "5"sv,
                                      "1 2\0"sv, "12abc\0"sv,
                                      "\0"
                                      "12"sv,
                                      "1D\0"
                                      "2"sv}) {
    double value = -1;
    EXPECT_FALSE(ParseLenientNumber(text, value)) << text.size();
    EXPECT_EQ(ParseLenient(text), 0) << text.size();
  }
}

// A field of a point file is a number only when nothing but the number (and
// blanks, which join its digits) stands in it: a letter O for a zero, a second
// point or a thousands comma make the whole field no number.
TEST(ParseWholeLenient, TheFieldHoldsNothingButTheNumber) {
  using namespace std::string_view_literals;
  const std::string manyDigits = std::string(200, '1') + "e-190";
  const ParseCase good[] = {
      {"  12.5  ", 12.5}, {"45 21 30.5", 452130.5},
      {"\t3\n4", 34},     {"-1.5e3", -1500},
      {"1D2", 100},       {"2d-1", 0.2},
      {"+7", 7},          {".5", 0.5},
      {"5.", 5},          {"- 4", -4},
      {"0", 0},           {"-93153.25", -93153.25},
  };
  for (const auto& c : good) {
    double value = -1;
    EXPECT_TRUE(ParseWholeLenient(c.text, value)) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  double many = 0;
  EXPECT_TRUE(ParseWholeLenient(manyDigits, many));
  EXPECT_DOUBLE_EQ(many, 1111111111.1111111);
  // Each bad field has something beyond the number: a letter O in place of a zero, a unit, quotes,
  // a hemisphere letter or a second point.
  for (const std::string_view bad :
       {""sv,      "   "sv,   "abc"sv,   "-93153O.25"sv, "45013O.5"sv, "12abc"sv,
        "1.2.3"sv, "1,234"sv, "1e"sv,    "1e+"sv,        "-"sv,        "--4"sv,
        ".e5"sv,   "."sv,     "1e999"sv, "inf"sv,        "nan"sv,      "\"12\""sv,
        "12\0"sv,  "12 m"sv,  "N45"sv,   "45N"sv}) {
    double value = -1;
    EXPECT_FALSE(ParseWholeLenient(bad, value)) << '"' << bad << '"';
    EXPECT_EQ(value, -1) << '"' << bad << '"';
  }
}

TEST(ParseStrict, WholeTextMustBeANumber) {
  // Commas are not checked for groups of three, so "12,34" reads 1234.
  const ParseCase good[] = {
      {"1,234", 1234},   {" 1,234.567 ", 1234.567},
      {"-1,000", -1000}, {"1e5", 1e5},
      {"1D2", 100},      {".5", 0.5},
      {"+3", 3},         {"12,34", 1234},
  };
  for (const auto& c : good) {
    double value = -1;
    EXPECT_TRUE(ParseStrict(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // "12 34" fails here even though getVal reads it as 1234, because getVal sends text without a
  // comma to the lenient reader.
  for (const char* bad : {"", "   ", "abc", "12 34", ",5", "1.5x", "1e", "1e999", "nan", "-"}) {
    double value = 7;
    EXPECT_FALSE(ParseStrict(bad, value)) << '"' << bad << '"';
    EXPECT_EQ(value, 7) << bad;
  }
}

TEST(GetVal, StrictWithACommaLenientWithout) {
  // "1,2x" gives 0 because its comma sends it to the strict reader, which rejects the x; "7 ft"
  // has no comma and reads leniently as 7.
  const ParseCase cases[] = {
      {"1,234", 1234}, {" 1,234.567 ", 1234.567}, {"12 34", 1234}, {"", 0}, {"abc", 0}, {"1,2x", 0},
      {"7 ft", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getVal(c.text), c.value) << '"' << c.text << '"';
  }
}

// With quotes, the part between them is kept untrimmed; without quotes, the text is trimmed.
TEST(StripQuotes, TrimsOrTakesTheQuotedPart) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"  ab  ", "ab"},       {"x\"ab cd\"y", "ab cd"},
      {"\" ab", " ab"},  // no closing quote: the rest, untrimmed
      {"\"\"", ""},           {"", ""},
      {"  \" a \"  ", " a "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripQuotes(c.text), c.stripped) << c.text;
  }
}

}  // namespace
}  // namespace ostrel
