/*
 * Checks the angle text routines against angles built in radians by the Radians helper. SplitAngle
 * turns radians into a packed value (degrees times 10000, plus minutes times 100, plus seconds)
 * and fills DmsParts with texts and running totals, while SplitAngleValues gives the same split as
 * numbers. FormatPackedAngle rounds a packed value to the decimals an accuracy picks and cuts its
 * text into parts. AngleFromNotation reads packed, dotted, spaced and decimal forms back into
 * radians, and FormatLatLong writes them out. SplitAngleToParts is held to equal SplitAngle
 * followed by FormatPackedAngle.
 */
#include "text/angle_text.h"

#include <gtest/gtest.h>

#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {
namespace {

// Sums the three parts as decimal degrees before scaling, so 45, 21, 30.5 gives 45 + 0.35 +
// 0.0084722 = 45.3584722 degrees.
double Radians(double degrees, double minutes, double seconds) {
  return (degrees + minutes / 60 + seconds / 3600) * RadiansPerDegree;
}

TEST(SplitAngle, SplitsIntoPackedValueAndParts) {
  DmsParts parts;
  // 45 * 10000 + 21 * 100 + 30.5 = 452130.5.
  const double packed = SplitAngle(Radians(45, 21, 30.5), parts);
  EXPECT_NEAR(packed, 452130.5, 1e-8);
  EXPECT_EQ(parts.Degrees, "45");
  EXPECT_EQ(parts.Minutes, "21");
  EXPECT_EQ(parts.Seconds.substr(0, 7), "30.5000");
  // 45 * 60 + 21 = 2721 minutes, and 2721 * 60 + 30.5 = 163290.5 seconds.
  EXPECT_DOUBLE_EQ(parts.TotalMinutes, 45 * 60 + 21);
  EXPECT_NEAR(parts.TotalSeconds, 45 * 3600 + 21 * 60 + 30.5, 1e-8);
}

TEST(SplitAngle, NegativeAngleGivesNegativePackedValueAndPositiveParts) {
  DmsParts parts;
  // The sign stays on the packed value only; the part texts come out unsigned.
  const double packed = SplitAngle(-Radians(93, 15, 20), parts);
  EXPECT_NEAR(packed, -931520, 1e-7);
  EXPECT_EQ(parts.Degrees, "93");
  EXPECT_EQ(parts.Minutes, "15");
}

TEST(SplitAngle, CarriesAt59Point999995SecondsOnly) {
  DmsValues v;
  // 59.9999951 seconds lies past the 59.999995 threshold, so it carries into the minutes;
  // 59.999994 lies below it and stays.
  SplitAngleValues(Radians(45, 20, 59.9999951), v);
  EXPECT_EQ(v.Degrees, 45);
  EXPECT_EQ(v.Minutes, 21);
  EXPECT_EQ(v.Seconds, 0);

  SplitAngleValues(Radians(45, 20, 59.999994), v);
  EXPECT_EQ(v.Minutes, 20);
  EXPECT_NEAR(v.Seconds, 59.999994, 1e-9);
}

TEST(SplitAngle, CarriesFullMinuteIntoDegrees) {
  DmsValues v;
  // The carried minute makes 60 minutes, which carries on into the degrees.
  SplitAngleValues(Radians(45, 59, 59.9999999), v);
  EXPECT_EQ(v.Degrees, 46);
  EXPECT_EQ(v.Minutes, 0);
  EXPECT_EQ(v.Seconds, 0);
}

TEST(SplitAngle, ZeroAngle) {
  DmsParts parts;
  // Zero parts are written as a single "0", with no padding.
  EXPECT_EQ(SplitAngle(0, parts), 0);
  EXPECT_EQ(parts.Degrees, "0");
  EXPECT_EQ(parts.Minutes, "0");
  EXPECT_EQ(parts.Seconds, "0");
}

// The accuracy picks the decimals: 0 gives five, 3 gives two, 4 gives one and 5 gives only the
// point. The text before the point is padded to six digits ("050300"), and the degrees part drops
// those padding zeros, so 50300 gives degrees "5". A value of -3000 keeps its sign as degrees
// "-0".
TEST(FormatPackedAngle, RoundsPadsAndSplitsThePackedText) {
  const struct {
    double packed;
    int accuracy;
    const char* text;
    const char* degrees;
    const char* minutes;
    const char* seconds;
  } cases[] = {
      {1000000, 0, "1000000.00000", "100", "00", "00.00000"},
      {452130.123456, 0, "452130.12346", "45", "21", "30.12346"},
      {50300, 3, "050300.00", "5", "03", "00.00"},
      {452130.5, 5, "452131.", "45", "21", "31."},
      {452130.44, 4, "452130.4", "45", "21", "30.4"},
      {-931520.12346, 0, "-931520.12346", "-93", "15", "20.12346"},
      {0, 0, "000000.00000", "0", "00", "00.00000"},
      {-0.1, 5, "000000.", "0", "00", "00."},  // rounds to zero: no sign
      {-3000, 2, "-003000.000", "-0", "30", "00.000"},
      // Seconds that rounding lifts to 60 carry into the minutes, and on.
      {452059.999996, 1, "452100.0000", "45", "21", "00.0000"},
      {455959.99996, 1, "460000.0000", "46", "00", "00.0000"},
      {-455959.6, 5, "-460000.", "-46", "00", "00."},
      {452059.999994, 0, "452059.99999", "45", "20", "59.99999"},
  };
  for (const auto& c : cases) {
    DmsParts parts;
    EXPECT_EQ(FormatPackedAngle(c.packed, c.accuracy, parts), c.text) << c.packed;
    EXPECT_EQ(parts.Degrees, c.degrees) << c.packed;
    EXPECT_EQ(parts.Minutes, c.minutes) << c.packed;
    EXPECT_EQ(parts.Seconds, c.seconds) << c.packed;
  }
}

// 45.21305 dotted and 4521.5083333 as degrees and decimal minutes stand for the same 45° 21' 30.5"
// as the packed 452130.5.
TEST(AngleFromNotation, ReadsEachNotation) {
  DmsParts parts;
  const double expected = Radians(45, 21, 30.5);
  EXPECT_NEAR(AngleFromNotation(452130.5, PackedDms, parts), expected, 1e-15);
  EXPECT_EQ(parts.Degrees, "45");
  EXPECT_EQ(parts.Minutes, "21");
  EXPECT_EQ(parts.Seconds, "30.5");
  EXPECT_NEAR(AngleFromNotation(45.21305, DottedDms, parts), expected, 1e-13);
  EXPECT_NEAR(AngleFromNotation(4521.5083333, DegreesDecimalMinutes, parts),
              (45 + 21.5083333 / 60) * RadiansPerDegree, 1e-15);
  EXPECT_EQ(AngleFromNotation(-93.5, DecimalDegrees, parts), -93.5 * RadiansPerDegree);
  EXPECT_NEAR(AngleFromNotation(-931520, PackedDms, parts), -Radians(93, 15, 20), 1e-15);
  // Whatever the notation code from 0 to 4, zero reads as zero.
  for (int notation = 0; notation <= 4; ++notation) {
    EXPECT_EQ(AngleFromNotation(0, notation, parts), 0) << notation;
  }
}

TEST(AngleFromNotation, SpaceSeparatedInputNeedsTwoDigitMinutesAndSeconds) {
  // The readers drop the blanks, so "45 1 30" is the packed 45130.
  DmsParts parts;
  EXPECT_NEAR(AngleFromNotation(ParseLenient("45 1 30"), SpacedDms, parts), Radians(4, 51, 30),
              1e-15);
  EXPECT_EQ(parts.Degrees, "4");
  EXPECT_EQ(parts.Minutes, "51");
  EXPECT_EQ(parts.Seconds, "30");
}

// Dotted output puts the minutes and second digits after the point (45.213012346). Decimal degrees
// keep seven decimals at both accuracy 0 and 5. A tiny negative value writes as an unsigned zero,
// and the degrees-and-decimal-minutes code writes nothing.
TEST(FormatLatLong, WritesEachOutputNotation) {
  const double north = Radians(45, 21, 30.12346);
  const double west = -Radians(93, 15, 20.12346);
  const struct {
    double radians;
    int notation;
    int accuracy;
    const char* text;
  } cases[] = {
      {north, PackedDms, 0, "452130.12346"},
      {west, PackedDms, 0, "-931520.12346"},
      // Degrees below 10 take no padding zero.
      {Radians(5, 2, 4.5), PackedDms, 3, "50204.50"},
      {-Radians(5, 2, 4.5), PackedDms, 3, "-50204.50"},
      {north, DottedDms, 0, "45.213012346"},
      {west, DottedDms, 0, "-93.152012346"},
      {north, DottedDms, 5, "45.2130"},
      {north, SpacedDms, 0, "45 21 30.12346"},
      {west, SpacedDms, 2, "-93 15 20.123"},
      {45.1234567 * RadiansPerDegree, DecimalDegrees, 0, "45.1234567"},
      {-93.1234567 * RadiansPerDegree, DecimalDegrees, 5, "-93.1234567"},
      {-0.00000001 * RadiansPerDegree, DecimalDegrees, 0, "0.0000000"},
      {0.5 * RadiansPerDegree, DecimalDegrees, 0, "0.5000000"},
      {north, DegreesDecimalMinutes, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLatLong(c.radians, c.notation, c.accuracy), c.text)
        << c.notation << " at " << c.accuracy;
  }
}

// The inputs include seconds just under 60 in both the minutes and the seconds place, and zero,
// each tried at every accuracy from 0 to 5.
TEST(SplitAngleToParts, FillsThePartsOfThePackedTextOfTheSplitAngle) {
  for (const double radians :
       {Radians(45, 21, 30.123456), -Radians(93, 59, 59.9999951), Radians(5, 3, 0), 0.0}) {
    for (int accuracy = 0; accuracy <= 5; ++accuracy) {
      DmsParts expected;
      FormatPackedAngle(SplitAngle(radians, expected), accuracy, expected);
      DmsParts parts;
      SplitAngleToParts(radians, accuracy, parts);
      EXPECT_EQ(parts.Degrees, expected.Degrees) << radians << " at " << accuracy;
      EXPECT_EQ(parts.Minutes, expected.Minutes) << radians << " at " << accuracy;
      EXPECT_EQ(parts.Seconds, expected.Seconds) << radians << " at " << accuracy;
      EXPECT_EQ(parts.TotalMinutes, expected.TotalMinutes);
      EXPECT_EQ(parts.TotalSeconds, expected.TotalSeconds);
    }
  }
}

}  // namespace
}  // namespace ostrel
