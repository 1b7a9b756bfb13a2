#include "survey/inverse.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <filesystem>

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
    // Ground = grid / mean combined factor.
    EXPECT_DOUBLE_EQ(r.GroundDistance,
                     r.GridDistance / ((r.CombinedFactor1 + r.CombinedFactor2) / 2));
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
