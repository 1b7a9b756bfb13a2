// Round trips through every zone of the catalogue, and through the datum
// shift on the real grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "catalogue_zones.h"
#include "engine/convert_point.h"
#include "engine/county_list.h"
#include "engine/zone_catalogue.h"
#include "position_error.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using test::CatalogueZone;

struct Area {
  double south, north, west, east;  // degrees, west negative
};

Area AroundMeridian(double south, double north, double centralMeridian, double halfWidth) {
  return {south, north, centralMeridian - halfWidth, centralMeridian + halfWidth};
}

// A Lambert zone spans its origin parallel to as far beyond the middle of its
// standard parallels.
Area LambertArea(const ZoneDefinition& z, double halfWidth) {
  const double south = z.OriginLatitude * DegreesPerRadian;
  const double middle = (z.StandardParallel1 + z.StandardParallel2) / 2 * DegreesPerRadian;
  return AroundMeridian(south, 2 * middle - south, z.CentralMeridian * DegreesPerRadian, halfWidth);
}

int FirstRowOfCounty(int county) {
  for (int row = 5; row <= 102; ++row)
    if (ZoneCountyNumber(row) == county) return row;
  return -1;
}

// The area a row's zone serves: the county of a county zone, the band of a
// project zone, the state plane zone's part of the state.
Area ZoneArea(int row) {
  const ZoneDefinition z = CatalogueZone(row);
  const double meridian = z.CentralMeridian * DegreesPerRadian;
  switch (z.Type) {
    case ProjectionType::L: return LambertArea(z, row <= 4 ? 3 : 0.5);
    case ProjectionType::T:
    case ProjectionType::UTM:
      return AroundMeridian(z.OriginLatitude * DegreesPerRadian,
                            z.OriginLatitude * DegreesPerRadian + 0.6, meridian, 0.4);
    case ProjectionType::O: return {46.7, 48.2, -92.5, -89.5};  // the lake shore
    case ProjectionType::SP: return LambertArea(CatalogueZone(row - 103), 3);
    case ProjectionType::Proj:
      if (row >= 252)
        return LambertArea(CatalogueZone(FirstRowOfCounty(ZoneCountyNumber(row))), 0.5);
      {
        // "LL-DDMM Project (...)": LL to LL + 1 degrees west, DDMM to DDMM + 15'.
        const double west = -std::stod(z.Name.substr(0, 2));
        const double south = std::stod(z.Name.substr(3, 2)) + std::stod(z.Name.substr(5, 2)) / 60;
        return {south, south + 0.25, west - 1, west};
      }
    case ProjectionType::Geo: break;
  }
  return {};
}

// The largest distance, in metres, between a 5 x 5 grid of positions over
// the area and the positions they come back as through the zone's grid
// coordinates, in feet or metres.
double WorstRoundTrip(int row, const Area& area, bool feet, GeodeticState& s, DatumGrid& grid) {
  const ZoneDefinition zone = CatalogueZone(row);
  const ZoneDefinition geo = CatalogueZone(zone.Datum == 27 ? 103 : 0);
  const PointConverter toGrid(geo, false, zone, feet);
  const PointConverter toGeo(zone, feet, geo, false);
  double worst = 0;
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j <= 4; ++j) {
      const double latitude = (area.south + (area.north - area.south) * i / 4) * RadiansPerDegree;
      const double longitude = (area.west + (area.east - area.west) * j / 4) * RadiansPerDegree;
      PointCoordinates p;
      p.InLatNorthY = latitude;
      p.InLongEastX = longitude;
      EXPECT_EQ(toGrid.ConvertPoint(p, s, grid).Event, ConversionEvent::None);
      PointCoordinates back;
      back.InLatNorthY = p.OutLatNorthY;
      back.InLongEastX = p.OutLongEastX;
      const ConversionOutcome outcome = toGeo.ConvertPoint(back, s, grid);
      EXPECT_EQ(outcome.Status, PointStatus::PointConverted);
      EXPECT_EQ(outcome.Event, ConversionEvent::None);
      worst = std::max(worst, test::PositionErrorMetres(latitude, longitude, back.OutLatNorthY,
                                                        back.OutLongEastX));
    }
  }
  return worst;
}

TEST(ConvertPointRoundTrip, EveryZoneReturnsItsOwnPositions) {
  DatumGrid grid("/nonexistent/ostrel/VlDatum.dat");  // the same datum never shifts
  GeodeticState s;
  for (int row = 1; row < ZoneCatalogueSize; ++row) {
    const ZoneDefinition zone = CatalogueZone(row);
    if (row == UserDefinedRow || zone.Type == ProjectionType::Geo) continue;
    SCOPED_TRACE(zone.Name);
    const bool exact = zone.Type == ProjectionType::L || zone.Type == ProjectionType::T ||
                       zone.Type == ProjectionType::UTM;
    const double tolerance = exact ? 0.000001 : 0.00001;  // metres
    const bool feet = row % 2 == 1;
    if (zone.Name.starts_with("Universal Transverse Mercator")) {
      // The series stop at the seventh power of the distance from the
      // central meridian: a micrometre within 2 degrees, 7 at 3 degrees.
      const double meridian = zone.CentralMeridian * DegreesPerRadian;
      EXPECT_LE(WorstRoundTrip(row, AroundMeridian(43, 49.5, meridian, 2), feet, s, grid),
                tolerance);
      EXPECT_LE(WorstRoundTrip(row, AroundMeridian(43, 49.5, meridian, 3), feet, s, grid),
                0.000007);
    } else {
      EXPECT_LE(WorstRoundTrip(row, ZoneArea(row), feet, s, grid), tolerance);
    }
  }
}

TEST(ConvertPointRoundTrip, Nad27ToNad83AndBackOnTheRealGrid) {
  if (!std::filesystem::exists(OSTREL_DATUM_GRID))
    GTEST_SKIP() << "The datum grid " << OSTREL_DATUM_GRID
                 << " is not there; copy VlDatum.dat beside the program.";
  DatumGrid grid(OSTREL_DATUM_GRID);
  ASSERT_TRUE(grid.Refresh());
  GeodeticState s;
  const PointConverter toNad83(CatalogueZone(103), false, CatalogueZone(0), false);
  const PointConverter toNad27(CatalogueZone(0), false, CatalogueZone(103), false);
  double worst = 0;
  for (double latitude = 41.02; latitude < 50; latitude += 0.37) {
    for (double longitude = -99.98; longitude < -87; longitude += 0.41) {
      SCOPED_TRACE(testing::Message() << latitude << " " << longitude);
      PointCoordinates p;
      p.InLatNorthY = latitude * RadiansPerDegree;
      p.InLongEastX = longitude * RadiansPerDegree;
      ASSERT_EQ(toNad83.ConvertPoint(p, s, grid).Event, ConversionEvent::None);
      PointCoordinates back;
      back.InLatNorthY = p.OutLatNorthY;
      back.InLongEastX = p.OutLongEastX;
      ASSERT_EQ(toNad27.ConvertPoint(back, s, grid).Event, ConversionEvent::None);
      worst = std::max({worst, std::fabs(back.OutLatNorthY * DegreesPerRadian - latitude),
                        std::fabs(back.OutLongEastX * DegreesPerRadian - longitude)});
    }
  }
  EXPECT_LE(worst, 2e-10);
}

}  // namespace
}  // namespace ostrel
