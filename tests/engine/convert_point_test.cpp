/*
 * Checks PointConverter::ConvertPoint end to end: each test builds a converter from a source and a
 * target zone definition with their feet flags, then converts a PointCoordinates in place against
 * a GeodeticState and a DatumGrid that carry over between calls. The cases cover the branch taken
 * for each datum and projection type, the convergence and scale left in the state, the
 * west-positive longitude rule, feet against metres, the NAD27/NAD83 shift box and its failures,
 * and input refused without touching the point or the state. Most tests pass a grid whose file is
 * absent, so a GridFileError outcome would show that a shift was attempted.
 */
#include "engine/convert_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "catalogue_zones.h"
#include "engine/zone_catalogue.h"
#include "temp_grid_file.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using test::CatalogueZone;

// Multiplies degrees into radians; geographic positions go into and come out of the converter in
// radians.
constexpr double Deg = RadiansPerDegree;

// A grid whose every node shifts by the same amounts: 0.36" north and 1.8"
// west, so a shifted position is 0.0001 degree north and 0.0005 degree west
// of the unshifted one. Covers 40.75..50.25 N and 100.25..86.75 W.
std::string UniformGrid() {
  std::string text;
  // 39 rows by 55 columns a quarter degree apart, one comma-separated node per CRLF line; the
  // nodes reach a quarter degree past each side of the shift box tested below, so even a point on
  // its bounds finds a whole cell.
  for (int row = 0; row <= 38; ++row)
    for (int column = 0; column <= 54; ++column)
      text += std::to_string(40.75 + 0.25 * row) + "," + std::to_string(-100.25 + 0.25 * column) +
              ",0.36,1.8\r\n";
  return text;
}

// A grid whose latitude shift grows as fast as the latitude itself, so that
// finding NAD27 from NAD83 swings between two values and never settles.
std::string SwingingGrid() {
  std::string text;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      text += std::to_string(44.75 + 0.25 * row) + "," + std::to_string(-94.25 + 0.25 * column) +
              "," + std::to_string(900 * (row - 1)) + ",0\r\n";
  return text;
}

// A grid file that does not exist: any datum shift reports a file error, so a
// conversion that gives no such outcome never touched the grid.
DatumGrid NoGrid() { return DatumGrid("/nonexistent/ostrel/VlDatum.dat"); }

// The outcome together with the point as ConvertPoint left it.
struct Converted {
  ConversionOutcome outcome;
  PointCoordinates point;
};

Converted Convert(const ZoneDefinition& source, bool sourceFeet, double y, double x,
                  const ZoneDefinition& target, bool targetFeet, DatumGrid& grid,
                  GeodeticState& s) {
  // Only the input fields are set, so the output fields and elevation keep whatever a fresh
  // PointCoordinates holds, which later tests compare against to see that nothing was written.
  PointCoordinates p;
  p.InLatNorthY = y;
  p.InLongEastX = x;
  // A new converter for each call, while the grid and state come from the caller and carry over
  // between calls.
  const PointConverter converter(source, sourceFeet, target, targetFeet);
  const ConversionOutcome outcome = converter.ConvertPoint(p, s, grid);
  return {outcome, p};
}

ZoneDefinition Zone(std::int16_t datum, ProjectionType type) {
  // A bare zone with only datum and type chosen and the other fields at their defaults, used to
  // reach the branches that have no formula for that type.
  ZoneDefinition z;
  z.Index = 50;
  z.Datum = datum;
  z.Type = type;
  return z;
}

// Each (datum, type) branch of both sides, with the worked figures of the
// projections: grid values in metres (feet for the NAD27 state plane and
// project zones), positions in radians. Sources: PROJ 9 computations of the
// same points, quoted beside each projection's worked example in
// lambert_conformal_conic_test.cpp, transverse_mercator_test.cpp,
// oblique_mercator_test.cpp and state_plane27_test.cpp.
TEST(ConvertPoint, DispatchesEveryDatumAndTypeBranch) {
  struct Case {
    const char* what;
    ZoneDefinition source;
    bool sourceFeet;
    double inY, inX;
    ZoneDefinition target;
    bool targetFeet;
    double outY, outX, tolerance;
  };
  // Catalogue rows 0 and 103 are the geographic zones of NAD83 and NAD27.
  const ZoneDefinition geo83 = CatalogueZone(0);
  const ZoneDefinition geo27 = CatalogueZone(103);
  // Half a millimetre, or half a thousandth of a foot for the feet zones, since the figures are
  // rounded to the millimetre.
  const double mm = 0.0005;
  const double angle = 2e-10;  // radians: the figures are rounded to the millimetre
  // Each projection is run both ways with the same pair of figures; the last two cases expect the
  // input copied to the output exactly, with tolerance 0.
  const Case cases[] = {
      {"83 Geo to 83 L", geo83, false, 47.5 * Deg, -94 * Deg, CatalogueZone(2), false, 211567.856,
       732197.755, mm},
      {"83 L to 83 Geo", CatalogueZone(2), false, 211567.856, 732197.755, geo83, false, 47.5 * Deg,
       -94 * Deg, angle},
      {"83 Geo to 83 T", geo83, false, 45 * Deg, -94 * Deg, CatalogueZone(1), false, 4983436.768,
       421184.697, mm},
      {"83 T to 83 Geo", CatalogueZone(1), false, 4983436.768, 421184.697, geo83, false, 45 * Deg,
       -94 * Deg, angle},
      {"83 Geo to 83 O", geo83, false, 47.7 * Deg, -90.3 * Deg, CatalogueZone(24), false, 75067.777,
       221391.823, mm},
      {"83 O to 83 Geo", CatalogueZone(24), false, 75067.777, 221391.823, geo83, false, 47.7 * Deg,
       -90.3 * Deg, angle},
      {"27 Geo to 27 UTM", geo27, false, 45 * Deg, -94 * Deg, CatalogueZone(104), false,
       4983219.592, 421182.371, mm},
      {"27 UTM to 27 Geo", CatalogueZone(104), false, 4983219.592, 421182.371, geo27, false,
       45 * Deg, -94 * Deg, angle},
      {"27 Geo to 27 SP", geo27, false, 47.5 * Deg, -94 * Deg, CatalogueZone(105), true, 366034.075,
       1777545.208, mm},
      {"27 SP to 27 Geo", CatalogueZone(105), true, 366034.075, 1777545.208, geo27, false,
       47.5 * Deg, -94 * Deg, angle},
      {"27 Proj to 27 SP", CatalogueZone(109), true, 0, 0, CatalogueZone(105), true, 343944.9944,
       2099664.21, 0.0001},
      {"27 SP to 27 Proj", CatalogueZone(105), true, 343944.9944, 2099664.21, CatalogueZone(109),
       true, 0, 0, 0.0001},
      {"27 other type copies", Zone(27, ProjectionType::T), false, 45 * Deg, -94 * Deg, geo27,
       false, 45 * Deg, -94 * Deg, 0},
      {"83 other type copies", Zone(83, ProjectionType::SP), false, 45 * Deg, -94 * Deg,
       Zone(83, ProjectionType::Proj), false, 45 * Deg, -94 * Deg, 0},
  };
  // No case crosses datums, so no conversion here should ask the absent grid for a shift.
  DatumGrid grid = NoGrid();
  // One state for all cases, so each conversion must not depend on the state being fresh.
  GeodeticState s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Converted r =
        Convert(c.source, c.sourceFeet, c.inY, c.inX, c.target, c.targetFeet, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointConverted);
    // Event None also rules out GridFileError, which shows the grid was left alone.
    EXPECT_EQ(r.outcome.Event, ConversionEvent::None);
    EXPECT_NEAR(r.point.OutLatNorthY, c.outY, c.tolerance);
    EXPECT_NEAR(r.point.OutLongEastX, c.outX, c.tolerance);
    // The source coordinates return in the units they came in.
    EXPECT_NEAR(r.point.InLatNorthY, c.inY, std::fabs(c.inY) * 1e-15);
  }
}

TEST(ConvertPoint, Nad27TargetOfAnotherTypeLeavesTheTargetCoordinates) {
  DatumGrid grid = NoGrid();
  GeodeticState s;
  PointCoordinates p;
  p.InLatNorthY = 45 * Deg;
  p.InLongEastX = -94 * Deg;
  // Sentinels: the NAD27 Lambert target has no branch, so the point still reports converted but
  // these two values stay as set.
  p.OutLatNorthY = 123;
  p.OutLongEastX = 456;
  const PointConverter converter(CatalogueZone(103), false, Zone(27, ProjectionType::L), false);
  EXPECT_EQ(converter.ConvertPoint(p, s, grid).Status, PointStatus::PointConverted);
  EXPECT_EQ(p.OutLatNorthY, 123);
  EXPECT_EQ(p.OutLongEastX, 456);
}

// Source: PROJ 9's factors for the North state plane zone at 47.5 N 94 W,
// as in lambert_conformal_conic_test.cpp.
TEST(ConvertPoint, SetsTheConvergenceAndScaleOfBothSides) {
  DatumGrid grid = NoGrid();
  GeodeticState s;
  // A Lambert zone converted to itself evaluates both sides at the same spot, so source and target
  // must report the same factors.
  Convert(CatalogueZone(2), false, 211567.856, 732197.755, CatalogueZone(2), false, grid, s);
  EXPECT_NEAR(s.SourceConvergence * DegreesPerRadian, -0.667098, 1e-6);
  EXPECT_NEAR(s.SourceScaleFactor, 0.99991986, 1e-8);
  // The target side is held to a looser tolerance than the source side.
  EXPECT_NEAR(s.TargetConvergence * DegreesPerRadian, -0.667098, 1e-5);
  EXPECT_NEAR(s.TargetScaleFactor, 0.99991986, 1e-6);
}

TEST(ConvertPoint, PositiveLongitudeIsWest) {
  DatumGrid grid = NoGrid();
  GeodeticState s;
  for (const int source : {0, 103}) {
    // Row 1 is the NAD83 UTM zone used for source 0, and row 104 the NAD27 one used for source
    // 103.
    const ZoneDefinition utm = CatalogueZone(source == 0 ? 1 : 104);
    const Converted west =
        Convert(CatalogueZone(source), false, 45 * Deg, -94 * Deg, utm, false, grid, s);
    const Converted east =
        Convert(CatalogueZone(source), false, 45 * Deg, 94 * Deg, utm, false, grid, s);
    // Exact equality: 94 E and 94 W must give bit-identical grid values, since a positive
    // longitude is taken as west.
    EXPECT_EQ(east.point.OutLatNorthY, west.point.OutLatNorthY) << source;
    EXPECT_EQ(east.point.OutLongEastX, west.point.OutLongEastX) << source;
    const Converted geo = Convert(CatalogueZone(source), false, 45 * Deg, 94 * Deg,
                                  CatalogueZone(source), false, grid, s);
    // Geographic to itself returns the longitude as -94 degrees, so the sign is rewritten and not
    // merely ignored by a projection.
    EXPECT_EQ(geo.point.OutLongEastX, -94 * Deg);
  }
}

TEST(ConvertPoint, StatePlaneSourceInMetresMatchesFeet) {
  DatumGrid grid = NoGrid();
  GeodeticState s;
  const Converted feet =
      Convert(CatalogueZone(106), true, 500000, 2000000, CatalogueZone(103), false, grid, s);
  // Dividing by FeetPerMetre turns 500000 ft into about 152400 m; both runs must land within 1e-14
  // radian of each other.
  const Converted metres = Convert(CatalogueZone(106), false, 500000 / FeetPerMetre,
                                   2000000 / FeetPerMetre, CatalogueZone(103), false, grid, s);
  EXPECT_NEAR(metres.point.OutLatNorthY, feet.point.OutLatNorthY, 1e-14);
  EXPECT_NEAR(metres.point.OutLongEastX, feet.point.OutLongEastX, 1e-14);
}

TEST(ConvertPoint, SameZoneRoundTripNeverTouchesTheGrid) {
  DatumGrid grid = NoGrid();
  GeodeticState s;
  // NAD83 rows take metres and NAD27 rows feet, with grid values picked to suit each unit.
  for (const int row : {2, 6, 105, 109}) {
    SCOPED_TRACE(row);
    const ZoneDefinition zone = CatalogueZone(row);
    const bool feet = zone.Datum == 27;
    const double y = feet ? 400000 : 150000;
    const double x = feet ? 2000000 : 700000;
    const Converted r = Convert(zone, feet, y, x, zone, feet, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointConverted);
    EXPECT_EQ(r.outcome.Event, ConversionEvent::None);
    // 1e-5 m expressed in feet for NAD27 rows, and 1e-6 m for NAD83 rows.
    const double tolerance = feet ? 0.00001 * FeetPerMetre : 0.000001;
    EXPECT_NEAR(r.point.OutLatNorthY, y, tolerance);
    EXPECT_NEAR(r.point.OutLongEastX, x, tolerance);
  }
}

TEST(ConvertPoint, UserDefinedProjectZoneTargetConvertsLikeTheListedZone) {
  class Dialog : public UserDefinedZoneProvider {
    // Answers the prompt that LookupZone raises for UserDefinedRow, with fixed figures.
    UserDefinedZoneAnswer AskUserDefinedZone() override {
      return {false, "", 'N', 344000, 2100000, 0.9998401};
    }
  } dialog;
  ZoneDefinition userDefined;
  ASSERT_EQ(LookupZone(UserDefinedRow, userDefined, dialog).Status, LookupStatus::ZoneFound);
  DatumGrid grid = NoGrid();
  GeodeticState s;
  const Converted listed = Convert(CatalogueZone(103), false, 47.6 * Deg, -90.4 * Deg,
                                   CatalogueZone(109), true, grid, s);
  const Converted typed =
      Convert(CatalogueZone(103), false, 47.6 * Deg, -90.4 * Deg, userDefined, true, grid, s);
  EXPECT_EQ(typed.outcome.Status, PointStatus::PointConverted);
  // Exact equality: the typed zone must reproduce the result of row 109 bit for bit.
  EXPECT_EQ(typed.point.OutLatNorthY, listed.point.OutLatNorthY);
  EXPECT_EQ(typed.point.OutLongEastX, listed.point.OutLongEastX);
}

// The shift box is 41..50 N and 87..100 W, bounds included. A position
// outside it is converted unshifted and reported.
TEST(ConvertPoint, RangeCheckBoundsBeforeEitherShift) {
  const TempGridFile file(UniformGrid());
  DatumGrid grid(file.Path());
  GeodeticState s;
  struct Case {
    double latitude, longitude;
    bool inside;
  };
  const Case cases[] = {
      {41, -94, true},       {50, -94, true},       {45, -87, true},       {45, -100, true},
      {40.9999, -94, false}, {50.0001, -94, false}, {45, -86.9999, false}, {45, -100.0001, false},
  };
  for (const bool toNad27 : {true, false}) {
    const ZoneDefinition source = CatalogueZone(toNad27 ? 0 : 103);
    const ZoneDefinition target = CatalogueZone(toNad27 ? 103 : 0);
    // The grid gives NAD27-to-NAD83 shifts, so going to NAD27 moves the point the other way:
    // 0.0001 degree south and 0.0005 degree east.
    const double north = toNad27 ? -0.0001 : 0.0001;  // degrees the shift moves the point
    const double east = toNad27 ? 0.0005 : -0.0005;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.latitude << " " << c.longitude << (toNad27 ? " to NAD27" : " to NAD83"));
      const Converted r =
          Convert(source, false, c.latitude * Deg, c.longitude * Deg, target, false, grid, s);
      // Points outside the box are still converted, only reported.
      EXPECT_EQ(r.outcome.Status, PointStatus::PointConverted);
      const ConversionEvent outOfRange =
          toNad27 ? ConversionEvent::OutOfRangeForNad27 : ConversionEvent::OutOfRangeForNad83;
      EXPECT_EQ(r.outcome.Event, c.inside ? ConversionEvent::None : outOfRange);
      const double shifted = c.inside ? 1 : 0;
      EXPECT_NEAR(r.point.OutLatNorthY * DegreesPerRadian, c.latitude + shifted * north, 1e-9);
      EXPECT_NEAR(r.point.OutLongEastX * DegreesPerRadian, c.longitude + shifted * east, 1e-9);
    }
  }
}

TEST(ConvertPoint, ShiftProblemsAreReported) {
  // One state across the three blocks, each block with its own grid.
  GeodeticState s;
  {
    // No cell around the point: converted unshifted.
    const TempGridFile file(SwingingGrid());
    DatumGrid grid(file.Path());
    const Converted r =
        Convert(CatalogueZone(103), false, 47 * Deg, -92 * Deg, CatalogueZone(0), false, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointConverted);
    EXPECT_EQ(r.outcome.Event, ConversionEvent::DataMissing);
    EXPECT_EQ(r.point.OutLatNorthY, 47 * Deg);
  }
  {
    // NAD83 to NAD27 never settles: skipped before the target side.
    const TempGridFile file(SwingingGrid());
    DatumGrid grid(file.Path());
    const Converted r =
        Convert(CatalogueZone(0), false, 45.1 * Deg, -94 * Deg, CatalogueZone(104), false, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointSkipped);
    EXPECT_EQ(r.outcome.Event, ConversionEvent::IterationFailed);
    EXPECT_EQ(r.point.OutLatNorthY, 0);
  }
  {
    DatumGrid grid = NoGrid();
    const Converted r =
        Convert(CatalogueZone(103), false, 45 * Deg, -94 * Deg, CatalogueZone(0), false, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointSkipped);
    EXPECT_EQ(r.outcome.Event, ConversionEvent::GridFileError);
    // The failed load is kept on the grid and can be read back after the conversion.
    EXPECT_NE(grid.LoadFailure().Kind, GridFailureKind::None);
  }
}

// Input that no formula can turn into numbers is refused, and leaves the
// point and the working state as they were, so the next point is unharmed.
TEST(ConvertPoint, PointThatCannotBeConvertedIsSkippedWithoutTrace) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    int source, target;
    double y, x;
  };
  const Case cases[] = {
      {"not a number", 0, 1, nan, -94 * Deg},
      {"infinite easting", 2, 0, 200000, inf},
      {"infinite northing to NAD27", 1, 105, -inf, 500000},
      {"south pole on a Lambert zone", 0, 2, -90 * Deg, -94 * Deg},
      {"not a number to NAD27", 0, 103, 45 * Deg, nan},
      {"latitude beyond the north pole", 0, 0, 90.000001 * Deg, -94 * Deg},
      {"latitude beyond the south pole, NAD27", 103, 103, -91 * Deg, -94 * Deg},
      {"latitude 1e20 degrees to UTM", 0, 1, 1e20 * Deg, -94 * Deg},
      {"latitude 1.7e308 radians to NAD27", 0, 103, 1.7e308, -94 * Deg},
      {"longitude beyond 180 east", 0, 0, 45 * Deg, 181 * Deg},
      {"longitude beyond 180 west to state plane", 0, 2, 45 * Deg, -200 * Deg},
  };
  DatumGrid grid = NoGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh state for each case, primed below by a real conversion so that the comparison covers
    // filled-in values.
    GeodeticState s;
    Convert(CatalogueZone(2), false, 211567.856, 732197.755, CatalogueZone(0), false, grid, s);
    const GeodeticState before = s;
    PointCoordinates p;
    p.InLatNorthY = c.y;
    p.InLongEastX = c.x;
    // Elevation is set so the test can see that a refused point keeps it.
    p.Elevation = 100;
    const PointConverter converter(CatalogueZone(c.source), true, CatalogueZone(c.target), true);
    const ConversionOutcome outcome = converter.ConvertPoint(p, s, grid);
    EXPECT_EQ(outcome.Status, PointStatus::PointSkipped);
    EXPECT_EQ(outcome.Event, ConversionEvent::NotConvertible);
    EXPECT_EQ(p.Elevation, 100);
    EXPECT_EQ(p.OutLatNorthY, 0);
    // Compared byte by byte, so a NaN written into the state would show.
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    const Converted next =
        Convert(CatalogueZone(1), false, 4983436.768, 421184.697, CatalogueZone(0), false, grid, s);
    EXPECT_NEAR(next.point.OutLatNorthY, 45 * Deg, 1e-10);
  }
}

// The poles and the 180th meridian themselves are places on the earth.
TEST(ConvertPoint, PolesAndTheDateLinePassTheRangeOfPositions) {
  const double positions[][2] = {{90, -94}, {-90, -94}, {45, 180}, {45, -180}};
  DatumGrid grid = NoGrid();
  GeodeticState s;
  for (const auto& position : positions) {
    const Converted r = Convert(CatalogueZone(0), false, position[0] * Deg, position[1] * Deg,
                                CatalogueZone(0), false, grid, s);
    EXPECT_EQ(r.outcome.Status, PointStatus::PointConverted) << position[0] << " " << position[1];
    EXPECT_EQ(r.point.OutLatNorthY, position[0] * Deg);
    // The longitude comes back west-negative even at the date line: 45 N 180 E gives -180 degrees.
    EXPECT_EQ(r.point.OutLongEastX, -std::fabs(position[1]) * Deg);
  }
}

// Whatever comes in, a converted point carries finite numbers only, and
// nothing hangs: every row both ways, with positions and grid values far
// outside the state.
TEST(ConvertPoint, ExtremeInputNeverGivesNonFiniteResults) {
  // 1e12 grid units, far outside any state.
  const double big = 1e12;
  const double positions[][2] = {{90, -94},     {-90, -94},  {0, 0},    {45, 180},
                                 {89.9999, 10}, {-45, -300}, {1e6, 1e6}};
  const double grids[][2] = {{0, 0},     {big, big}, {-big, -big}, {big, -big},
                             {1e7, 5e5}, {5e5, 1e7}, {-1e7, 0}};
  DatumGrid grid = NoGrid();
  GeodeticState s;
  for (int row = 0; row < ZoneCatalogueSize; ++row) {
    // The user-defined row is skipped.
    if (row == UserDefinedRow) continue;
    SCOPED_TRACE(row);
    const ZoneDefinition zone = CatalogueZone(row);
    // The geographic zone of the zone's own datum, so no datum shift should be attempted.
    const ZoneDefinition geo = CatalogueZone(zone.Datum == 27 ? 103 : 0);
    const PointConverter forward(geo, false, zone, false);
    const PointConverter inverse(zone, false, geo, false);
    // The seven positions and the seven grid pairs are read at the same index.
    for (int k = 0; k < 7; ++k) {
      for (const bool toGrid : {true, false}) {
        PointCoordinates p;
        p.InLatNorthY = toGrid ? positions[k][0] * Deg : grids[k][0];
        p.InLongEastX = toGrid ? positions[k][1] * Deg : grids[k][1];
        const ConversionOutcome outcome = (toGrid ? forward : inverse).ConvertPoint(p, s, grid);
        // The grid is absent, so GridFileError would mean a shift was attempted.
        EXPECT_NE(outcome.Event, ConversionEvent::GridFileError);
        // A refused point may hold anything; only converted points must be finite.
        if (outcome.Status == PointStatus::PointConverted) {
          EXPECT_TRUE(std::isfinite(p.OutLatNorthY) && std::isfinite(p.OutLongEastX))
              << k << toGrid;
          EXPECT_TRUE(std::isfinite(s.TargetConvergence) && std::isfinite(s.SourceScaleFactor));
        }
      }
    }
  }
}

}  // namespace
}  // namespace ostrel
