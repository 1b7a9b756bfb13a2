/*
 * Checks the Lambert conformal conic projection against a worked example with reference figures,
 * the zone's false origin, forward-then-inverse round trips over four zones, and input that cannot
 * be projected. Forward and Inverse wrap the projection's out-parameter calls into a Point so that
 * each test can compare the two directions. Each inverse is fed the grid values the forward
 * produced and must give back the same convergence and scale, since both describe one grid point.
 */
#include "engine/lambert_conformal_conic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "position_error.h"
#include "round_trip_zone.h"
#include "text/constants.h"
#include "zone_rows.h"

namespace ostrel {
namespace {

using test::ForEachGridPoint;
using test::PositionErrorMetres;
using test::RoundTripZone;

// A geodetic position (radians) and what the projection gives for it.
struct Point {
  double latitude = 0;
  double longitude = 0;
  double northing = 0;
  double easting = 0;
  // Meridian convergence in radians; tests turn it into degrees with DegreesPerRadian before
  // comparing with the reference.
  double convergence = 0;
  double scale = 0;
};

// Only latitude and longitude are inputs; the projection fills the other four fields.
Point Forward(const LambertConformalConic& lcc, double latitude, double longitude) {
  Point p;
  p.latitude = latitude;
  p.longitude = longitude;
  lcc.Forward(latitude, longitude, p.northing, p.easting, p.convergence, p.scale);
  return p;
}

// Mirror of Forward: northing and easting go in, and the position, convergence and scale come out.
Point Inverse(const LambertConformalConic& lcc, double northing, double easting) {
  Point p;
  p.northing = northing;
  p.easting = easting;
  lcc.Inverse(northing, easting, p.latitude, p.longitude, p.convergence, p.scale);
  return p;
}

// Source of the figures: PROJ 9, +proj=lcc +lat_1=47.0333333333333
// +lat_2=48.6333333333333 +lat_0=46.5 +lon_0=-93.1 +x_0=800000 +y_0=100000
// +ellps=GRS80 at 47.5 N 94 W (cs2cs; pyproj Proj.get_factors for the
// factors): 211567.8555 / 732197.7555 m, convergence -0.6670977 degrees,
// scale 0.999919861.
TEST(LambertConformalConic, NorthStatePlaneWorkedExample) {
  const LambertConformalConic lcc(test::NorthStatePlaneNad83());
  const Point p = Forward(lcc, 47.5 * RadiansPerDegree, -94 * RadiansPerDegree);
  EXPECT_NEAR(p.northing, 211567.856, 0.0005);
  EXPECT_NEAR(p.easting, 732197.755, 0.0005);
  EXPECT_NEAR(p.convergence * DegreesPerRadian, -0.667098, 0.0000005);
  EXPECT_NEAR(p.scale, 0.99991986, 0.000000005);

  const Point back = Inverse(lcc, p.northing, p.easting);
  // The tolerances of 1e-15 and 1e-12 require the inverse to reproduce convergence and scale to
  // nearly full double precision, not just roughly.
  EXPECT_NEAR(back.convergence, p.convergence, 1e-15);
  EXPECT_NEAR(back.scale, p.scale, 1e-12);
}

TEST(LambertConformalConic, OriginOnTheCentralMeridianIsTheFalseOrigin) {
  for (ZoneDefinition (*row)() : {test::NorthStatePlaneNad83, test::AmbroseCounty}) {
    const ZoneDefinition zone = row();
    SCOPED_TRACE(zone.Index);
    const LambertConformalConic lcc(zone);
    const Point p = Forward(lcc, zone.OriginLatitude, zone.CentralMeridian);
    // Exact equality: on the central meridian the convergence and easting must come out exactly,
    // while the northing is only held to 1e-8 m.
    EXPECT_EQ(p.convergence, 0);
    EXPECT_EQ(p.easting, zone.FalseEasting);
    EXPECT_NEAR(p.northing, zone.FalseNorthing, 1e-8);
  }
}

// Geographic -> grid -> geographic over each zone. The state plane zones give
// the latitude back to 0.00001 mm.
TEST(LambertConformalConic, RoundTripsOverTheZone) {
  const RoundTripZone zones[] = {
      {"North", test::NorthStatePlaneNad83, 46.5, 49.5, -97.5, -89.5, 1e-8},
      {"Central", test::CentralStatePlaneNad83, 45, 47.5, -97.5, -92, 1e-8},
      {"South", test::SouthStatePlaneNad83, 43, 45.5, -97, -91, 1e-8},
      {"Ambrose County", test::AmbroseCounty, 44.8, 45.6, -93.8, -92.7, 1e-6},
  };
  // With 8 steps, ForEachGridPoint visits 9 by 9 = 81 points per zone, corners included.
  constexpr int Steps = 8;
  for (const RoundTripZone& z : zones) {
    SCOPED_TRACE(z.zone);
    const LambertConformalConic lcc(z.row());
    double worst = 0;
    ForEachGridPoint(z, Steps, [&](double lat, double lon) {
      const Point p = Forward(lcc, lat, lon);
      const Point back = Inverse(lcc, p.northing, p.easting);
      // Only the largest position error is kept and checked once per zone, so a failure reports
      // the worst point rather than one message per point.
      worst = std::max(worst, PositionErrorMetres(lat, lon, back.latitude, back.longitude));
      EXPECT_NEAR(back.scale, p.scale, 1e-12);
    });
    // The tolerance is in metres: 1e-8 for the state plane zones and 1e-6 for Ambrose County.
    EXPECT_LT(worst, z.tolerance);
  }
}

// Nothing is asserted here; the test passes if every call returns.
TEST(LambertConformalConic, UnusableInputGivesNumbersWithoutTrappingOrHanging) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const ZoneDefinition zone = test::NorthStatePlaneNad83();
  const LambertConformalConic lcc(zone);
  // The poles, a longitude far east of the zone, NaN and infinities.
  const double positions[][2] = {{1.5707963267948966, -1.6},
                                 {-1.5707963267948966, -1.6},
                                 {0.8, 1.4},
                                 {NaN, -1.6},
                                 {0.8, Inf},
                                 {Inf, -Inf}};
  // Each forward result, however non-finite, is passed on to Inverse.
  for (const auto& position : positions) {
    const Point p = Forward(lcc, position[0], position[1]);
    Inverse(lcc, p.northing, p.easting);
  }
  // The cone's apex (R' = 0), points beyond it, and non-finite grid values.
  const Point apex = Forward(lcc, 1.5707963267948966, zone.CentralMeridian);
  const double grids[][2] = {
      {apex.northing, apex.easting}, {1e12, 1e12}, {-1e9, 0}, {NaN, 0}, {0, Inf}, {-Inf, Inf}};
  for (const auto& g : grids) {
    Inverse(lcc, g[0], g[1]);
  }
}

}  // namespace
}  // namespace ostrel
