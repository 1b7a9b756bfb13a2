#include "survey/inverse.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "survey/grid_factors.h"
#include "survey/point_inspector.h"

namespace ostrel {
namespace {

constexpr double Deg = 57.29577951308238;

DatumGrid TestGrid() { return DatumGrid(std::filesystem::path(OSTREL_DATUM_GRID)); }

InverseQuestion Line(int row, const char* n1, const char* e1, const char* n2, const char* e2,
                     int notation = 0) {
  InverseQuestion q;
  q.From.SourceRow = row;
  q.From.Notation = notation;
  q.From.NorthText = n1;
  q.From.EastText = e1;
  q.NorthText2 = n2;
  q.EastText2 = e2;
  return q;
}

// Hand-computed grid figures: a north-south line, an east-west line and a
// 3-4-5 line, in the North state plane zone (metres).
struct GridCase {
  const char* what;
  InverseQuestion q;
  double distance;
  double azimuthDegrees;
};

TEST(Inverse, GridDistanceAndAzimuthAreThoseOfTheCoordinates) {
  DatumGrid grid = TestGrid();
  const GridCase cases[] = {
      {"north-south", Line(2, "200000", "750000", "201000", "750000"), 1000, 0},
      {"south", Line(2, "201000", "750000", "200000", "750000"), 1000, 180},
      {"east-west", Line(2, "200000", "750000", "200000", "749000"), 1000, 270},
      {"3-4-5", Line(2, "200000", "750000", "203000", "754000"), 5000, 53.13010235415598},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    const InverseResult r = ComputeInverse(c.q, grid);
    ASSERT_TRUE(r.Refusal.empty()) << r.Refusal;
    ASSERT_TRUE(r.Grid);
    EXPECT_DOUBLE_EQ(r.GridDistance, c.distance);
    EXPECT_NEAR(r.GridAzimuth * Deg, c.azimuthDegrees, 1e-10);
    // On lines of a few km the integral is the grid distance over the mean
    // of the ends' combined factors to a part in 10^7.
    EXPECT_NEAR(r.GroundDistance, r.GridDistance / ((r.CombinedFactor1 + r.CombinedFactor2) / 2),
                r.GridDistance * 1e-7);
  }
}

TEST(Inverse, GeodesicFiguresAreGeographicLibsOnTheRowsDatum) {
  DatumGrid grid = TestGrid();
  const InverseResult r = ComputeInverse(Line(0, "45.1", "93.2", "46.3", "94.9", 3), grid);
  ASSERT_TRUE(r.Refusal.empty()) << r.Refusal;
  EXPECT_FALSE(r.Grid);
  double s12 = 0, azi1 = 0, azi2 = 0;
  GeographicLib::Geodesic(6378137, 1 / 298.257222101)
      .Inverse(45.1, -93.2, 46.3, -94.9, s12, azi1, azi2);
  EXPECT_NEAR(r.GeodesicDistance, s12, 1e-6);
  EXPECT_NEAR(r.ForwardAzimuth * Deg, azi1 + 360, 1e-9);
  EXPECT_NEAR(r.BackAzimuth * Deg, azi2 + 180, 1e-9);
}

// A long line across the South zone: the grid distance over the geodesic is
// the line's mean scale, which Simpson's rule over the two ends and the
// middle gives to well under a ppm; the geodetic azimuth is the grid azimuth
// plus the convergence, less the small arc-to-chord correction.
TEST(Inverse, ALongLineAcrossAZoneMatchesItsGeodesic) {
  DatumGrid grid = TestGrid();
  const InverseResult r = ComputeInverse(Line(4, "300000", "650000", "340000", "950000"), grid);
  ASSERT_TRUE(r.Refusal.empty()) << r.Refusal;
  const InverseResult middle =
      ComputeInverse(Line(4, "320000", "800000", "320000", "800001"), grid);
  const double k = (r.CombinedFactor1 + 4 * middle.CombinedFactor1 + r.CombinedFactor2) / 6;
  EXPECT_NEAR(r.GridDistance / r.GeodesicDistance, k, 1e-6);
  EXPECT_NEAR(r.GroundDistance, r.GeodesicDistance, r.GeodesicDistance * 2e-5);
  EXPECT_NEAR((r.ForwardAzimuth - (r.GridAzimuth + r.Convergence1)) * Deg, 0, 0.01);
}

// The latitude of a grid point of a row (metres).
double LatitudeAt(int row, double northing, double easting) {
  DatumGrid grid = TestGrid();
  const ZoneDefinition zone = Zone(row);
  PointCoordinates p;
  p.InLatNorthY = northing;
  p.InLongEastX = easting;
  GeodeticState s;
  EXPECT_EQ(PointConverter(zone, false, zone, false).ConvertPoint(p, s, grid).Status,
            PointStatus::PointConverted);
  return s.Latitude;
}

// The ground length of the straight grid line, integrated by the trapezoid
// rule over steps of 100 m: the combined factor of each step's ends from the
// engine's conversion into the row and the factors of the inspector.
double FineGroundLength(int row, double n1, double e1, double n2, double e2, double height) {
  DatumGrid grid = TestGrid();
  const ZoneDefinition zone = Zone(row);
  const PointConverter own(zone, false, zone, false);
  const double length = std::hypot(n2 - n1, e2 - e1);
  const int steps = static_cast<int>(std::ceil(length / 100));
  double sum = 0;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    PointCoordinates p;
    p.InLatNorthY = n1 + t * (n2 - n1);
    p.InLongEastX = e1 + t * (e2 - e1);
    GeodeticState s;
    EXPECT_EQ(own.ConvertPoint(p, s, grid).Status, PointStatus::PointConverted);
    const double c = GridScaleFactor(zone, s) * ElevationFactor(zone, s.Latitude, height);
    sum += (i == 0 || i == steps ? 0.5 : 1) / c;
  }
  return length * sum / steps;
}

// Lines east and north of a start point in a UTM zone, a state plane zone and
// a county zone, at 0 and 300 m ellipsoid height. The ground distance is the
// integral of the grid length over the combined factor along the line; the
// figure it must come near is a fine integration of the same factors, and the
// geodesic raised to the height by (R + H) / R, R the Gaussian mean radius
// at the line's middle latitude: they differ by the straight grid line being
// longer than the geodesic's curved image (2 mm within 100 km, up to 15 mm at
// 300 km) and by the radius in the line's direction, which is not the mean
// radius (at 300 m up to 0.2 mm per km).
struct LongLine {
  const char* what;
  int row;
  double n1, e1;
};

TEST(Inverse, GroundDistanceIntegratesTheCombinedFactorAlongTheLine) {
  if (!std::filesystem::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "no VlDatum.dat";
  DatumGrid grid = TestGrid();
  const LongLine starts[] = {
      {"UTM 15E", Utm15Nad83Row, 5094169.012, 461283.859},
      {"Central state plane", 3, 100000, 650000},
      {"Ambrose County", 6, 30000, 100000},
  };
  for (const LongLine& start : starts) {
    for (const double km : {1.0, 30.0, 100.0, 300.0}) {
      for (const bool east : {true, false}) {
        for (const double height : {0.0, 300.0}) {
          SCOPED_TRACE(std::string(start.what) + (east ? " east " : " north ") +
                       std::to_string(km) + " km at " + std::to_string(height) + " m");
          const double n2 = start.n1 + (east ? 0 : km * 1000);
          const double e2 = start.e1 + (east ? km * 1000 : 0);
          InverseQuestion q =
              Line(start.row, "", "", std::to_string(n2).c_str(), std::to_string(e2).c_str());
          const std::string n1 = std::to_string(start.n1);
          const std::string e1 = std::to_string(start.e1);
          q.From.NorthText = n1;
          q.From.EastText = e1;
          q.From.EllipsoidHeight = height;
          const InverseResult r = ComputeInverse(q, grid);
          ASSERT_TRUE(r.Refusal.empty()) << r.Refusal;
          ASSERT_FALSE(r.NotConvertible);
          const double fine = FineGroundLength(start.row, start.n1, start.e1, n2, e2, height);
          EXPECT_NEAR(r.GroundDistance, fine, km <= 100 ? 0.0005 : 0.001);
          const double R = GaussianMeanRadius(
              83, LatitudeAt(start.row, (start.n1 + n2) / 2, (start.e1 + e2) / 2));
          EXPECT_NEAR(r.GroundDistance, r.GeodesicDistance * (R + height) / R,
                      (km <= 100 ? 0.002 : 0.02) + km * 0.0002 * height / 300);
        }
      }
    }
  }
}

TEST(Inverse, IdenticalPointsAndBadHeightsAreRefused) {
  DatumGrid grid = TestGrid();
  EXPECT_EQ(ComputeInverse(Line(2, "200000", "750000", "200000.0", "750000"), grid).Refusal,
            "Data entry error: The two points are the same: they have no distance or azimuth.");
  InverseQuestion high = Line(2, "200000", "750000", "201000", "750000");
  high.From.EllipsoidHeight = -10001;
  EXPECT_EQ(ComputeInverse(high, grid).Refusal,
            "Data entry error: The ellipsoid height must be a number between -10000 and 10000 m.");
  EXPECT_TRUE(ComputeInverse(Line(1, "1e13", "500000", "5000000", "500000"), grid).NotConvertible);
}

}  // namespace
}  // namespace ostrel
