#include "app/job_summary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "text/constants.h"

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

ZoneDefinition CatalogueZone(int row) {
  struct NoUserZone : UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } none;
  ZoneDefinition zone;
  LookupZone(row, zone, none);
  return zone;
}

// The rule the user guide states for points far outside the target zone, on
// the figures of one point: its coordinates and the zone's grid scale factor
// there (the position is the zone's origin, so a county's reach counts not).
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
      {county, 100, 100, 0.9, true},  // every projected zone's own scale counts
      {county, 100, 100, 1.0001, false},
      {Utm15Nad83Row, 100, 100, 0.9996, false},  // UTM: 1:1,000 above 1
      {Utm15Nad83Row, 100, 100, 1.0009, false},
      {Utm15Nad83Row, 100, 100, 1.0011, true},
      {LatLongNad83Row, -0.8, -1.6, 0.9, false},
  };
  for (const Case& c : cases) {
    const ZoneDefinition zone = CatalogueZone(c.row);
    GeodeticState at;
    at.Latitude = zone.OriginLatitude;
    at.Longitude = zone.CentralMeridian;
    EXPECT_EQ(FarOutsideZone(zone, c.north, c.east, at, c.scale), c.far)
        << c.row << " " << c.north << " " << c.east << " " << c.scale;
  }
}

// Points converted into Harlow County: at the origin of every county zone
// within 100 km of Harlow's origin (its neighbours), and 500 km away, where
// the coordinates are positive: there the county's own scale and reach count
// it, which the state plane zone's scale did not. A neighbour's origin counts
// only where it lies south or west of the county's false origin (30 km south,
// 152 km west of its origin), where the coordinates turn negative.
TEST(JobSummary, APointConvertedIntoADistantCountyIsFarOutside) {
  DatumGrid grid{std::filesystem::path(OSTREL_DATUM_GRID)};
  const int harlow = 35;
  const ZoneDefinition target = CatalogueZone(harlow);
  const PointConverter converter(CatalogueZone(LatLongNad83Row), false, target, true);
  bool negative = false;
  const auto far = [&](double latitude, double longitude) {
    PointRecord p;
    p.InLatNorthY = latitude;
    p.InLongEastX = longitude;
    GeodeticState s;
    EXPECT_EQ(converter.ConvertPoint(p, s, grid).Status, PointStatus::PointConverted);
    negative = p.OutLatNorthY < 0 || p.OutLongEastX < 0;
    return FarOutsideZone(target, p, s);
  };
  int neighbours = 0, inside = 0;
  for (int row = CountyZoneRange.First; row <= CountyZoneRange.Last; ++row) {
    const ZoneDefinition county = CatalogueZone(row);
    if (DistanceFromOrigin(target, county.OriginLatitude, county.CentralMeridian) > 100000) {
      continue;
    }
    ++neighbours;
    EXPECT_EQ(far(county.OriginLatitude, county.CentralMeridian), negative) << county.Name;
    if (!negative) ++inside;
  }
  EXPECT_GT(neighbours, 5);
  EXPECT_GT(inside, 3);
  // Near the north-east corner of the state, 49.25 N 89.55 W: N 1,749,535 ft,
  // E 1,417,901 ft in Harlow County, both positive, and more than 500 km from
  // its origin.
  EXPECT_TRUE(far(49.25 * RadiansPerDegree, -89.55 * RadiansPerDegree));
  EXPECT_GT(DistanceFromOrigin(target, 49.25 * RadiansPerDegree, -89.55 * RadiansPerDegree),
            500000);
}

TEST(JobSummary, TextNamesTheFirstPointsFarOutside) {
  JobSummary summary;
  summary.Read = 9;
  summary.Converted = 9;
  summary.SkippedByLine = true;
  for (const std::int64_t line : {2, 3, 5, 7, 8, 9}) summary.CountFarOutside(line);
  EXPECT_EQ(SummaryText(summary),
            "9 points read, 9 converted, 0 skipped. 6 points lie far outside the target zone "
            "(lines 2, 3, 5, 7, 8, ...).");
  JobSummary one;
  one.Read = 1;
  one.Converted = 1;
  one.CountFarOutside(1);
  EXPECT_EQ(SummaryText(one),
            "1 point read, 1 converted, 0 skipped. 1 point lies far outside the target zone "
            "(point 1).");
}

}  // namespace
}  // namespace ostrel
