#include "text/angle_text.h"

#include <gtest/gtest.h>

#include "text/constants.h"

namespace ostrel {
namespace {

double Radians(double degrees, double minutes, double seconds) {
  return (degrees + minutes / 60 + seconds / 3600) * RadiansPerDegree;
}

TEST(SplitAngle, SplitsIntoPackedValueAndParts) {
  DmsParts parts;
  const double packed = SplitAngle(Radians(45, 21, 30.5), parts);
  EXPECT_NEAR(packed, 452130.5, 1e-8);
  EXPECT_EQ(parts.Degrees, "45");
  EXPECT_EQ(parts.Minutes, "21");
  EXPECT_EQ(parts.Seconds.substr(0, 7), "30.5000");
  EXPECT_DOUBLE_EQ(parts.TotalMinutes, 45 * 60 + 21);
  EXPECT_NEAR(parts.TotalSeconds, 45 * 3600 + 21 * 60 + 30.5, 1e-8);
}

TEST(SplitAngle, NegativeAngleGivesNegativePackedValueAndPositiveParts) {
  DmsParts parts;
  const double packed = SplitAngle(-Radians(93, 15, 20), parts);
  EXPECT_NEAR(packed, -931520, 1e-7);
  EXPECT_EQ(parts.Degrees, "93");
  EXPECT_EQ(parts.Minutes, "15");
}

TEST(SplitAngle, CarriesAt59Point999995SecondsOnly) {
  DmsValues v;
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
  SplitAngleValues(Radians(45, 59, 59.9999999), v);
  EXPECT_EQ(v.Degrees, 46);
  EXPECT_EQ(v.Minutes, 0);
  EXPECT_EQ(v.Seconds, 0);
}

TEST(SplitAngle, ZeroAngle) {
  DmsParts parts;
  EXPECT_EQ(SplitAngle(0, parts), 0);
  EXPECT_EQ(parts.Degrees, "0");
  EXPECT_EQ(parts.Minutes, "0");
  EXPECT_EQ(parts.Seconds, "0");
}

}  // namespace
}  // namespace ostrel
