#include "survey/point_inspector.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../scripted_ui.h"
#include "../test_files.h"
#include "app/conversion_job.h"
#include "app/keyboard_entry_model.h"
#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "session/session.h"
#include "survey/grid_factors.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

bool HaveGrid() { return fs::exists(OSTREL_DATUM_GRID); }

DatumGrid TestGrid() { return DatumGrid(fs::path(OSTREL_DATUM_GRID)); }

InspectedPoint Typed(int row, const char* north, const char* east, int notation = 0,
                     bool feet = false) {
  InspectedPoint p;
  p.SourceRow = row;
  p.NorthText = north;
  p.EastText = east;
  p.Notation = notation;
  p.Feet = feet;
  return p;
}

// What a keyboard job to screen writes for the point in target row `row`:
// the output grid's row 1 (northing, easting, theta, scale).
struct JobFigures {
  std::string north, east, theta, scale;
};

JobFigures RunJob(const InspectedPoint& point, int row) {
  testing::ScriptedUi ui;
  testing::TempFolder folder("inspect");
  fs::copy_file(OSTREL_DATUM_GRID, folder.Path() / "VlDatum.dat");
  Session session(ui, folder.Path());
  ConversionSettings& s = session.Settings;
  s.Choice.SourceFormat = SourceFormat::Keyboard;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  s.Choice.SourceZone = static_cast<std::int16_t>(point.SourceRow);
  s.Choice.TargetZone = static_cast<std::int16_t>(row);
  s.Choice.SourceUnits = point.Feet ? UnitOption::Feet : UnitOption::Meters;
  s.Choice.TargetUnits = s.Choice.SourceUnits;
  s.Choice.Accuracy = static_cast<std::int16_t>(point.Accuracy);
  s.Choice.LatLongNotation = static_cast<std::int16_t>(point.Notation);
  s.Choice.LatLongSelectorShown = true;
  s.Choice.ReportsEnabled = true;
  s.Choice.BatchMode = BatchMode::Interactive;
  KeyboardEntryModel entry(s, ui);
  entry.LatitudeOrNorthing = point.NorthText;
  entry.LongitudeOrEasting = point.EastText;
  EXPECT_TRUE(entry.Convert());
  ui.KeyboardEntries = {entry.Entry()};
  ConversionJob(session).Run();
  const OutputGrid& grid = session.Output;
  return {grid.Text(1, 3), grid.Text(1, 4), grid.Text(1, 5), grid.Text(1, 6)};
}

std::string WithoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// Points across the state, typed as a surveyor would type them; each row's
// figures must be those a conversion job writes.
struct JobCase {
  const char* what;
  InspectedPoint point;
};

const JobCase JobCases[] = {
    {"North state plane zone, packed DMS", Typed(0, "473000", "941500")},
    {"Central state plane zone, decimal degrees, feet", Typed(0, "46.25", "-94.75", 3, true)},
    {"South state plane zone, spaced DMS", Typed(0, "44 10 30.5", "93 05 12.25", 2)},
    {"near the corner of Ambrose County, NAD27 source", Typed(103, "450209", "931600")},
    {"UTM 15 point near the north edge of the state", Typed(1, "5530000", "480000")},
    {"on the north edge of the datum grid", Typed(0, "500000", "950000")},
};

TEST(PointInspector, EveryRowEqualsWhatAConversionJobWrites) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  for (const JobCase& c : JobCases) {
    SCOPED_TRACE(c.what);
    DatumGrid grid = TestGrid();
    const Inspection inspection = InspectPoint(c.point, grid);
    ASSERT_TRUE(inspection.Refusal.empty()) << inspection.Refusal;
    ASSERT_GT(inspection.Rows.size(), 110u);
    for (const InspectorRow& row : inspection.Rows) {
      if (row.Row == MgrsRow) continue;
      SCOPED_TRACE(row.Name + " NAD" + std::to_string(row.Datum));
      const JobFigures job = RunJob(c.point, row.Row);
      if (!row.Note.empty()) {
        // The job converts such a point without the shift and marks it: the
        // inspector gives no number for it.
        EXPECT_TRUE(row.Northing.empty() && row.LatitudeDms.empty());
        continue;
      }
      if (row.Geographic) {
        EXPECT_EQ(row.LatitudeDms, WithoutBlanks(job.north));
        EXPECT_EQ(row.LongitudeDms, WithoutBlanks(job.east));
        continue;
      }
      EXPECT_EQ(row.Northing, job.north);
      EXPECT_EQ(row.Easting, job.east);
      // The North Shore rows' convergence includes the turn of their
      // latitude-dependent grid scaling, which the job's Theta leaves out.
      if (!job.theta.empty() && Zone(row.Row).Type != ProjectionType::O) {
        EXPECT_EQ(row.ConvergenceDms, job.theta);
      }
      if (!job.scale.empty()) {
        EXPECT_EQ(FactorText(row.Scale), job.scale);
      }
    }
  }
}

TEST(PointInspector, APointOutsideTheDatumGridHasNotesOnItsNad27RowsOnly) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  // 50 N, the edge of the state's window: the datum grid ends there.
  const Inspection inspection = InspectPoint(Typed(0, "500000", "950000"), grid);
  ASSERT_TRUE(inspection.Refusal.empty()) << inspection.Refusal;
  ASSERT_FALSE(inspection.Rows.empty());
  for (const InspectorRow& row : inspection.Rows) {
    if (row.Datum == 27) {
      EXPECT_EQ(row.Note, "Outside the datum grid: no NAD27 position") << row.Name;
    } else {
      EXPECT_EQ(row.Note, "") << row.Name;
    }
    EXPECT_FALSE(BandProjectRange.Contains(row.Row)) << "no NAD27 position, no band";
  }
}

TEST(PointInspector, ProjectZonesAppearOnlyWhereThePointLiesInTheirBand) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  // NAD27 47 35 N, 90 30 W lies in the bands "90-4730".
  const Inspection inspection = InspectPoint(Typed(103, "473500", "903000"), grid);
  std::vector<std::string> bands;
  for (const InspectorRow& row : inspection.Rows) {
    if (BandProjectRange.Contains(row.Row)) bands.push_back(row.Name);
    EXPECT_FALSE(CountyProjectRange.Contains(row.Row) || row.Row == UserDefinedRow);
  }
  EXPECT_EQ(bands, (std::vector<std::string>{"90-4730 Project (North Shore)",
                                             "90-4730 Project (North SP)"}));
}

// A county zone's projection sits on the county's surface: at its origin
// latitude on its central meridian, at its surface height, the combined
// factor is 1 within a few ppm and the county is the best fit.
struct CountyCase {
  int row;
  bool bestFit;  // no other county fits better here
  const char* latitude;
  const char* longitude;
  const char* height;  // metres
};

const CountyCase CountyCases[] = {
    {6, true, "45.0352777777778", "93.2666666666667", "281.941"},  // Ambrose, Lambert
    {5, true, "46.1541666666667", "93.4325", "377.953"},           // Alder, transverse Mercator
    // Bastian, Lambert: one ppm behind a zone whose origin is more than 100 km
    // away, which therefore is not ranked
    {7, true, "46.7177777777778", "95.6833333333333", "449.581"},
};

TEST(PointInspector, AtACountysOriginAndSurfaceHeightItsCombinedFactorIsOneAndItFitsBest) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  for (const CountyCase& c : CountyCases) {
    SCOPED_TRACE(c.row);
    DatumGrid grid = TestGrid();
    InspectedPoint point = Typed(0, c.latitude, c.longitude, 3);
    point.EllipsoidHeight = std::stod(c.height);
    const Inspection inspection = InspectPoint(point, grid);
    const auto county = std::find_if(inspection.Rows.begin(), inspection.Rows.end(),
                                     [&](const InspectorRow& r) { return r.Row == c.row; });
    ASSERT_NE(county, inspection.Rows.end());
    EXPECT_NEAR(county->CombinedFactor, 1, 5e-6);
    EXPECT_NEAR(county->ElevationFactor, 1, 1e-12);
    EXPECT_EQ(county->BestFit, c.bestFit);
    EXPECT_EQ(county->CountyRank == 1, c.bestFit);
    EXPECT_EQ(std::count_if(inspection.Rows.begin(), inspection.Rows.end(),
                            [](const InspectorRow& r) { return r.BestFit; }),
              1);
  }
}

// At every county zone's origin and surface height the best fit is a county
// zone whose area holds the point: its origin within 100 km, its coordinates
// positive and its scale within 1:5,000; and every county row says how far
// its origin is.
TEST(PointInspector, TheBestFitAtEveryCountyOriginIsANearZoneThatHoldsThePoint) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  for (int row = CountyZoneRange.First; row <= CountyZoneRange.Last; ++row) {
    const ZoneDefinition zone = Zone(row);
    SCOPED_TRACE(zone.Name);
    const std::string latitude = std::to_string(zone.OriginLatitude * 57.29577951308232);
    const std::string longitude = std::to_string(zone.CentralMeridian * 57.29577951308232);
    InspectedPoint point = Typed(0, latitude.c_str(), longitude.c_str(), 3);
    point.EllipsoidHeight = ZoneSurfaceHeight(zone);
    const Inspection inspection = InspectPoint(point, grid);
    ASSERT_TRUE(inspection.Refusal.empty()) << inspection.Refusal;
    int best = 0;
    for (const InspectorRow& r : inspection.Rows) {
      if (!r.County || !r.Note.empty()) continue;
      if (r.Row == row) {
        EXPECT_LT(r.OriginDistance, 1000);
      }
      EXPECT_EQ(r.CountyRank > 0, !r.FarOutside) << r.Name;
      if (!r.BestFit) continue;
      ++best;
      EXPECT_LE(r.OriginDistance, 100000) << r.Name;
      EXPECT_GE(std::stod(r.Northing), 0) << r.Name;
      EXPECT_GE(std::stod(r.Easting), 0) << r.Name;
      EXPECT_FALSE(r.FarOutside) << r.Name;
    }
    // The North Shore rows' centre lies in the lake, more than 100 km from
    // every county origin, where even their own scale is 265 ppm below 1:
    // no county zone holds it.
    EXPECT_EQ(best, zone.Type == ProjectionType::O ? 0 : 1);
  }
}

// The North Shore rows split their combined factor as every other row does:
// the grid scale on the ellipsoid (a short east-west step's grid length over
// its geodesic length) and R / (R + H) for the height.
TEST(PointInspector, NorthShoreFactorsAreTheEllipsoidScaleAndTheHeightFactor) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  const double latitude = 47.3, longitude = -91.2, height = 200;
  InspectedPoint point = Typed(0, "47.3", "-91.2", 3);
  point.EllipsoidHeight = height;
  const Inspection inspection = InspectPoint(point, grid);
  const GeographicLib::Geodesic grs80(6378137, 1 / 298.257222101);
  for (const int row : {24, 48, 83}) {
    const ZoneDefinition zone = Zone(row);
    SCOPED_TRACE(zone.Name);
    const auto r = std::find_if(inspection.Rows.begin(), inspection.Rows.end(),
                                [&](const InspectorRow& x) { return x.Row == row; });
    ASSERT_NE(r, inspection.Rows.end());
    const double R = GaussianMeanRadius(83, latitude / 57.29577951308232);
    EXPECT_NEAR(r->ElevationFactor, R / (R + height), 1e-12);
    // The grid length of 2 x 10 m east and west over the geodesic's 20 m.
    const PointConverter toZone(Zone(LatLongNad83Row), false, zone, false);
    double grid2[2][2];
    for (int side = 0; side < 2; ++side) {
      double lat = 0, lon = 0;
      grs80.Direct(latitude, longitude, side == 0 ? 90 : -90, 10, lat, lon);
      PointCoordinates p;
      p.InLatNorthY = lat / 57.29577951308232;
      p.InLongEastX = lon / 57.29577951308232;
      GeodeticState s;
      ASSERT_EQ(toZone.ConvertPoint(p, s, grid).Status, PointStatus::PointConverted);
      grid2[side][0] = p.OutLatNorthY;
      grid2[side][1] = p.OutLongEastX;
    }
    const double k = std::hypot(grid2[0][0] - grid2[1][0], grid2[0][1] - grid2[1][1]) / 20;
    EXPECT_NEAR(r->Scale, k, 2e-9);
    EXPECT_DOUBLE_EQ(r->CombinedFactor, r->Scale * r->ElevationFactor);
  }
}

// Geodetic azimuth = grid azimuth + convergence for the meridian through the
// point (20 m of it centred on the point, so that its chord has the direction
// of the tangent), in every kind of row whose zone holds the point (Corran
// County South's origin, on the North Shore): the North Shore rows only with
// the turn of their latitude-dependent scaling.
TEST(PointInspector, ConvergenceTakesTheGridAzimuthToTheGeodeticOneInEveryRow) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  const double latitude = 47.4388888888889, longitude = -90.25, azimuth = 0;
  const Inspection inspection = InspectPoint(Typed(0, "47.4388888888889", "-90.25", 3), grid);
  const GeographicLib::Geodesic grs80(6378137, 1 / 298.257222101);
  const GeographicLib::Geodesic clarke(6378206.4, 1 / 294.978698214);
  int checked = 0, shore = 0;
  for (const InspectorRow& r : inspection.Rows) {
    if (r.Geographic || !r.Note.empty() || r.Row == MgrsRow || r.FarOutside) continue;
    SCOPED_TRACE(r.Name + " NAD" + std::to_string(r.Datum));
    const ZoneDefinition zone = Zone(r.Row);
    const int geographic = zone.Datum == 27 ? LatLongNad27Row : LatLongNad83Row;
    // The point's position on the row's datum.
    PointCoordinates at;
    at.InLatNorthY = latitude / 57.29577951308232;
    at.InLongEastX = longitude / 57.29577951308232;
    GeodeticState s;
    ASSERT_EQ(PointConverter(Zone(LatLongNad83Row), false, Zone(geographic), false)
                  .ConvertPoint(at, s, grid)
                  .Status,
              PointStatus::PointConverted);
    const double lat0 = at.OutLatNorthY * 57.29577951308232;
    const double lon0 = at.OutLongEastX * 57.29577951308232;
    const PointConverter toZone(Zone(geographic), false, zone, false);
    double ends[2][2];
    for (int side = 0; side < 2; ++side) {
      double lat = 0, lon = 0;
      (zone.Datum == 27 ? clarke : grs80)
          .Direct(lat0, lon0, side == 0 ? azimuth : azimuth + 180, 10, lat, lon);
      PointCoordinates p;
      p.InLatNorthY = lat / 57.29577951308232;
      p.InLongEastX = lon / 57.29577951308232;
      ASSERT_EQ(toZone.ConvertPoint(p, s, grid).Status, PointStatus::PointConverted);
      ends[side][0] = p.OutLatNorthY;
      ends[side][1] = p.OutLongEastX;
    }
    const double gridAzimuth =
        std::atan2(ends[0][1] - ends[1][1], ends[0][0] - ends[1][0]) * 57.29577951308232;
    EXPECT_NEAR((gridAzimuth + r.Convergence * 57.29577951308232 - azimuth) * 3600, 0, 0.002);
    ++checked;
    if (zone.Type == ProjectionType::O) ++shore;
  }
  EXPECT_GT(checked, 10);
  EXPECT_EQ(shore, 3);
}

TEST(PointInspector, NumericTransverseMercatorScaleAgreesWithGeographicLib) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  const Inspection inspection = InspectPoint(Typed(0, "47.2", "-95.9", 3), grid);
  const auto find = [&](int row) {
    return *std::find_if(inspection.Rows.begin(), inspection.Rows.end(),
                         [&](const InspectorRow& r) { return r.Row == row; });
  };
  int zone = 0;
  bool north = true;
  double x = 0, y = 0, gamma = 0, k = 0;
  GeographicLib::UTMUPS::Forward(47.2, -95.9, zone, north, x, y, gamma, k, 15);
  EXPECT_NEAR(find(Utm15Nad83Row).Scale, k, 1e-9);
  EXPECT_NEAR(find(Utm15Nad83Row).Convergence * 57.29577951308238, gamma, 1e-7);
  // Elevation factor R / (R + H) with H = 0 is 1 off the county zones.
  EXPECT_DOUBLE_EQ(find(Utm15Nad83Row).ElevationFactor, 1);
  EXPECT_EQ(find(MgrsRow).Mgrs.substr(0, 5), "15TTN");
}

// Where the transverse and oblique Mercator formulas give no scale factor,
// the numeric one must find the zone's defining scale at the zone's centre
// line: k0 on the central meridian, kc at the oblique zone's centre, there
// taken on the ellipsoid: kc (N + h) / N with the zone's h = -1693.167 m and
// N = 6389399.837 m at 46.5 N.
struct CentreCase {
  int row;
  const char* latitude;
  const char* longitude;
  double scale;  // the catalogue's scale_factor of the row
};

const CentreCase CentreCases[] = {
    {1, "46.5", "93", 0.9996},                        // UTM 15E
    {5, "46.6", "93.4325", 1},                        // Alder County (h 377.953 m)
    {24, "46.5", "89.3277777777778", 0.99973500375},  // Corran North Shore (oblique centre)
    {84, "46.9", "92.45", 0.99998529},                // Transverse Mercator 96
};

TEST(PointInspector, NumericScaleFactorsFindTheZonesScaleOnTheirCentreLine) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  for (const CentreCase& c : CentreCases) {
    SCOPED_TRACE(c.row);
    DatumGrid grid = TestGrid();
    const Inspection inspection = InspectPoint(Typed(0, c.latitude, c.longitude, 3), grid);
    const auto row = std::find_if(inspection.Rows.begin(), inspection.Rows.end(),
                                  [&](const InspectorRow& r) { return r.Row == c.row; });
    ASSERT_NE(row, inspection.Rows.end());
    EXPECT_NEAR(row->Scale, c.scale, 2e-9);
  }
}

TEST(PointInspector, HeightsLowerTheElevationFactorByTheMeanRadius) {
  if (!HaveGrid()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  DatumGrid grid = TestGrid();
  InspectedPoint point = Typed(0, "45", "93", 3);
  point.Elevation = 300;
  point.GeoidHeight = -30;
  const Inspection inspection = InspectPoint(point, grid);
  const InspectorRow& south = inspection.Rows[4];
  ASSERT_EQ(south.Row, 4);
  // R = sqrt(M N) on GRS 80 at 45 N = 6378101 m; H = 270 m.
  EXPECT_NEAR(south.ElevationFactor, 6378101.0 / (6378101.0 + 270), 1e-10);
  EXPECT_DOUBLE_EQ(south.CombinedFactor, south.Scale * south.ElevationFactor);
}

struct RefusalCase {
  const char* what;
  InspectedPoint point;
  double height;
  const char* message;
};

TEST(PointInspector, BadPointsAndHeightsAreRefusedWithAMessage) {
  DatumGrid grid = TestGrid();
  const RefusalCase cases[] = {
      {"a latitude that is no number", Typed(0, "north", "931500"), 0,
       "Data entry error: The entered latitude is not a number. Change it."},
      {"a latitude far from the state", Typed(0, "603000", "931500"), 0,
       "Data entry error: The entered latitude is nowhere near Velmora. Change it."},
      {"an easting that is no number", Typed(2, "100000", "12a"), 0,
       "Data entry error: The entered easting/X is not a number. Change it."},
      {"a height of 10000 m", Typed(0, "453000", "931500"), 10000,
       "Data entry error: The ellipsoid height must be a number between -10000 and 10000 m."},
      {"a height of -32809 ft", Typed(0, "453000", "931500", 0, true), -32809,
       "Data entry error: The ellipsoid height must be a number between -10000 and 10000 m."},
  };
  for (RefusalCase c : cases) {
    SCOPED_TRACE(c.what);
    if (c.height != 0) c.point.EllipsoidHeight = c.height;
    const Inspection inspection = InspectPoint(c.point, grid);
    EXPECT_EQ(inspection.Refusal, c.message);
    EXPECT_TRUE(inspection.Rows.empty());
  }
}

TEST(PointInspector, AProjectedPointThatIsNoPlaceOnTheEarthGetsNoRows) {
  DatumGrid grid = TestGrid();
  // UTM: the inverse gives no number; Lambert: it gives the south pole,
  // which does not convert back to the typed northing.
  for (const int row : {Utm15Nad83Row, std::int16_t{2}, std::int16_t{105}}) {
    SCOPED_TRACE(row);
    const Inspection inspection = InspectPoint(Typed(row, "1e12", "500000"), grid);
    EXPECT_TRUE(inspection.NotConvertible);
    EXPECT_TRUE(inspection.Rows.empty());
  }
}

}  // namespace
}  // namespace ostrel
