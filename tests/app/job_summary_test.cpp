#include "app/job_summary.h"

#include <gtest/gtest.h>

#include "engine/list_rows.h"

namespace ostrel {
namespace {

TEST(JobSummary, TextNamesTheFirstSkippedPointsTheFilesAndThoseFarOutside) {
  JobSummary summary;
  summary.Read = 9;
  summary.Converted = 2;
  for (std::int64_t read = 1; read <= 7; ++read) {
    summary.Read = read + 2;
    summary.CountSkipped(read + 2);
  }
  summary.Written = {"a.csv"};
  summary.Kept = {"Ostrel.rpt"};
  summary.FarOutside = 2;
  EXPECT_EQ(SummaryText(summary),
            "9 points read, 2 converted, 7 skipped (points 3, 4, 5, 6, 7, ...). Written: a.csv. "
            "Ostrel.rpt was left as it was. 2 points lie far outside the target zone.");

  JobSummary one;
  one.Read = 1;
  one.CountSkipped(1);
  EXPECT_EQ(SummaryText(one), "1 point read, 0 converted, 1 skipped (point 1).");

  JobSummary byLine;
  byLine.SkippedByLine = true;
  byLine.Read = 3;
  byLine.Converted = 1;
  byLine.CountSkipped(4);
  EXPECT_EQ(SummaryText(byLine), "3 points read, 1 converted, 1 skipped (line 4).");
  byLine.CountSkipped(9);
  EXPECT_EQ(SummaryText(byLine), "3 points read, 1 converted, 2 skipped (lines 4, 9).");

  JobSummary realisation;
  realisation.Read = 2;
  realisation.Converted = 2;
  realisation.SourceRealisation = "NAD83(HARN)";
  realisation.Written = {"a.csv"};
  EXPECT_EQ(SummaryText(realisation),
            "2 points read, 2 converted, 0 skipped. The source is on NAD83(HARN), read as NAD83: "
            "Ostrel treats NAD83 realisations alike. Written: a.csv.");
}

// The rule the user guide states for points far outside the target zone.
TEST(JobSummary, FarOutsideZoneRule) {
  struct Case {
    int row;
    double north, east, scale;
    bool far;
  };
  const int northStatePlane = 2;
  const int county = 5;
  const Case cases[] = {
      {northStatePlane, 100, 100, 1.0, false},
      {northStatePlane, -1, 100, 1.0, true},
      {northStatePlane, 100, -1, 1.0, true},
      {northStatePlane, 100, 100, 1 - 1.0 / 5000 - 1e-9, true},
      {northStatePlane, 100, 100, 1 + 1.0 / 5000 - 1e-9, false},
      {northStatePlane, 100, 100, 0.9999, false},
      {county, 100, 100, 0.9, false},  // scale counts in state plane zones only
      {LatLongNad83Row, -0.8, -1.6, 0.9, false},
  };
  for (const Case& c : cases) {
    PointRecord point;
    point.OutLatNorthY = c.north;
    point.OutLongEastX = c.east;
    EXPECT_EQ(FarOutsideZone(c.row, point, c.scale), c.far)
        << c.row << " " << c.north << " " << c.east << " " << c.scale;
  }
}

}  // namespace
}  // namespace ostrel
