#include "session/conversion_settings.h"

#include <gtest/gtest.h>

#include "../catalogue_rows.h"

namespace ostrel {
namespace {

TEST(ConversionSettings, StartsWithNothingSelected) {
  ConversionSettings s;
  EXPECT_EQ(s.SourceZone, -1);
  EXPECT_EQ(s.TargetZone, -1);
  EXPECT_EQ(s.SourceFormat, SourceFormat::None);
  EXPECT_EQ(s.TargetFormat, TargetFormat::None);
  EXPECT_EQ(s.SourceUnits, UnitOption::None);
  EXPECT_FALSE(s.ReportsEnabled);
  EXPECT_EQ(s.BatchMode, BatchMode::Interactive);
  EXPECT_EQ(s.NextPointNumber, 1);
  EXPECT_EQ(s.PointNumberIncrement, 1);
  EXPECT_EQ(s.WaypointNameSource, "PN");
  EXPECT_EQ(s.DelormeSym, 4);
  EXPECT_EQ(s.DelormeColor, 1);
}

struct DatumCase {
  int row;
  NadAdjustment adjustment;
  const char* label;
};

TEST(ConversionSettings, DatumLabelFollowsRowAndAdjustment) {
  const DatumCase cases[] = {
      {0, NadAdjustment::None, "NAD83"},         {0, NadAdjustment::Y1986, "NAD83(1986)"},
      {102, NadAdjustment::Y1996, "NAD83(1996)"}, {103, NadAdjustment::Y1996, "NAD27"},
      {265, NadAdjustment::Y2007, "NAD27"},       {266, NadAdjustment::Y2007, "NAD83(2007)"},
      {268, NadAdjustment::None, "NAD83"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatumLabel(c.row, c.adjustment), c.label) << c.row;
}

TEST(ConversionSettings, JobLabelsFromUnitsAndRows) {
  ConversionSettings s;
  s.SourceZone = zones::LatLongNad27;
  s.TargetZone = zones::AlderCounty;
  s.SourceUnits = UnitOption::Feet;
  s.TargetUnits = UnitOption::Meters;
  s.Adjustment = NadAdjustment::Y1996;
  DeriveJobLabels(s);
  EXPECT_EQ(s.SourceUnitsTag, "L-L");
  EXPECT_EQ(s.SourceUnitsLabel, "(ft)");
  EXPECT_EQ(s.TargetUnitsTag, "(m)");
  EXPECT_EQ(s.TargetUnitsLabel, "(m)");
  EXPECT_EQ(s.DefaultWaypointElevation, "300");
  EXPECT_EQ(s.SourceDatumLabel, "NAD27");
  EXPECT_EQ(s.TargetDatumLabel, "NAD83(1996)");

  // A side whose options are both clear keeps what it had.
  s.SourceUnits = UnitOption::None;
  s.TargetUnits = UnitOption::Feet;
  s.SourceZone = zones::NorthStatePlaneNad83;
  DeriveJobLabels(s);
  EXPECT_EQ(s.SourceUnitsTag, "L-L");
  EXPECT_EQ(s.SourceUnitsLabel, "(ft)");
  EXPECT_EQ(s.TargetUnitsTag, "(f)");
  EXPECT_EQ(s.DefaultWaypointElevation, "1000");
}

TEST(ConversionSettings, StartTimeStamp) {
  ConversionSettings s;
  std::tm now{};
  now.tm_year = 2026 - 1900;
  now.tm_mon = 2;
  now.tm_mday = 7;
  now.tm_hour = 9;
  now.tm_min = 5;
  now.tm_sec = 41;
  StampStartTime(s, now);
  EXPECT_EQ(s.RunDate, "03/07/2026");
  EXPECT_EQ(s.RunTime, "09:05:00");
  EXPECT_EQ(s.BatchInfo.EnteredDate, "03/07/2026");
}

}  // namespace
}  // namespace ostrel
