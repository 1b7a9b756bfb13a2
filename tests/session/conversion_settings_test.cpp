/*
 * Checks the defaults of fresh settings and the datum label chosen from a catalogue row and a NAD
 * adjustment. It also checks the unit and datum labels derived for a job, and the date and time
 * stamped at its start.
 */
#include "session/conversion_settings.h"

#include <gtest/gtest.h>

#include "../catalogue_rows.h"

namespace ostrel {
namespace {

TEST(ConversionSettings, StartsWithNothingSelected) {
  ConversionSettings s;
  EXPECT_EQ(s.Choice.SourceZone, -1);
  EXPECT_EQ(s.Choice.TargetZone, -1);
  EXPECT_EQ(s.Choice.SourceFormat, SourceFormat::None);
  EXPECT_EQ(s.Choice.TargetFormat, TargetFormat::None);
  EXPECT_EQ(s.Choice.SourceUnits, UnitOption::None);
  EXPECT_FALSE(s.Choice.ReportsEnabled);
  EXPECT_EQ(s.Choice.BatchMode, BatchMode::Interactive);
  EXPECT_EQ(s.Dialogs.NextPointNumber, 1);
  EXPECT_EQ(s.Dialogs.PointNumberIncrement, 1);
  EXPECT_EQ(s.Dialogs.WaypointNameSource, "PN");
  EXPECT_EQ(s.Dialogs.DelormeSym, 4);
  EXPECT_EQ(s.Dialogs.DelormeColor, 1);
}

struct DatumCase {
  int row;
  NadAdjustment adjustment;
  const char* label;
};

TEST(ConversionSettings, DatumLabelFollowsRowAndAdjustment) {
  // The cases bracket the NAD27 rows. Rows 102 and 266 take the NAD83 label with the adjustment
  // year, and 103 and 265 are NAD27 whatever the adjustment.
  const DatumCase cases[] = {
      {0, NadAdjustment::None, "NAD83"},          {0, NadAdjustment::Y1986, "NAD83(1986)"},
      {102, NadAdjustment::Y1996, "NAD83(1996)"}, {103, NadAdjustment::Y1996, "NAD27"},
      {265, NadAdjustment::Y2007, "NAD27"},       {266, NadAdjustment::Y2007, "NAD83(2007)"},
      {268, NadAdjustment::None, "NAD83"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatumLabel(c.row, c.adjustment), c.label) << c.row;
}

TEST(ConversionSettings, JobLabelsFromUnitsAndRows) {
  ConversionSettings s;
  s.Choice.SourceZone = zones::LatLongNad27;
  s.Choice.TargetZone = zones::AlderCounty;
  s.Choice.SourceUnits = UnitOption::Feet;
  s.Choice.TargetUnits = UnitOption::Meters;
  s.Choice.Adjustment = NadAdjustment::Y1996;
  DeriveJobLabels(s.Choice, s.Labels);
  EXPECT_EQ(s.Labels.SourceUnitsTag, "L-L");
  EXPECT_EQ(s.Labels.SourceUnitsLabel, "(ft)");
  EXPECT_EQ(s.Labels.TargetUnitsTag, "(m)");
  EXPECT_EQ(s.Labels.TargetUnitsLabel, "(m)");
  // The default waypoint elevation follows the target units: 300 for metres here, and 1000 when
  // the target is feet below.
  EXPECT_EQ(s.Labels.DefaultWaypointElevation, "300");
  EXPECT_EQ(s.Labels.SourceDatumLabel, "NAD27");
  EXPECT_EQ(s.Labels.TargetDatumLabel, "NAD83(1996)");

  // A side whose options are both clear keeps what it had.
  s.Choice.SourceUnits = UnitOption::None;
  s.Choice.TargetUnits = UnitOption::Feet;
  s.Choice.SourceZone = zones::NorthStatePlaneNad83;
  DeriveJobLabels(s.Choice, s.Labels);
  // With SourceUnits at None, the source tag and label are still L-L and (ft) from the first call,
  // even though the source zone is now a state plane row.
  EXPECT_EQ(s.Labels.SourceUnitsTag, "L-L");
  EXPECT_EQ(s.Labels.SourceUnitsLabel, "(ft)");
  EXPECT_EQ(s.Labels.TargetUnitsTag, "(f)");
  EXPECT_EQ(s.Labels.DefaultWaypointElevation, "1000");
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
  EXPECT_EQ(s.Facts.RunDate, "03/07/2026");
  // Seconds are dropped, so 09:05:41 becomes 09:05:00, and tm_mon 2 shows as month 03.
  EXPECT_EQ(s.Facts.RunTime, "09:05:00");
  EXPECT_EQ(s.Dialogs.BatchInfo.EnteredDate, "03/07/2026");
}

}  // namespace
}  // namespace ostrel
