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

TEST(LambertConformalConic, NorthStatePlaneWorkedExample) {
  const LambertConformalConic lcc(test::NorthStatePlaneNad83());
  GeodeticState s;
  s.Latitude = 47.5 * RadiansPerDegree;
  s.Longitude = -94 * RadiansPerDegree;
  double northing = 0;
  double easting = 0;
  lcc.Forward(s, northing, easting);
  EXPECT_NEAR(northing, 211567.856, 0.0005);
  EXPECT_NEAR(easting, 732197.755, 0.0005);
  EXPECT_NEAR(s.TargetConvergence * DegreesPerRadian, -0.667098, 0.0000005);
  EXPECT_NEAR(s.TargetScaleFactor, 0.99991986, 0.000000005);

  GeodeticState back;
  lcc.Inverse(northing, easting, back);
  EXPECT_NEAR(back.SourceConvergence, s.TargetConvergence, 1e-15);
  EXPECT_NEAR(back.SourceScaleFactor, s.TargetScaleFactor, 1e-12);
}

TEST(LambertConformalConic, OriginOnTheCentralMeridianIsTheFalseOrigin) {
  for (ZoneDefinition (*row)() : {test::NorthStatePlaneNad83, test::AmbroseCounty}) {
    const ZoneDefinition zone = row();
    SCOPED_TRACE(zone.Index);
    const LambertConformalConic lcc(zone);
    GeodeticState s;
    s.Latitude = zone.OriginLatitude;
    s.Longitude = zone.CentralMeridian;
    double northing = 0;
    double easting = 0;
    lcc.Forward(s, northing, easting);
    EXPECT_EQ(s.TargetConvergence, 0);
    EXPECT_EQ(easting, zone.FalseEasting);
    EXPECT_NEAR(northing, zone.FalseNorthing, 1e-8);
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
  constexpr int Steps = 8;
  for (const RoundTripZone& z : zones) {
    SCOPED_TRACE(z.zone);
    const LambertConformalConic lcc(z.row());
    double worst = 0;
    ForEachGridPoint(z, Steps, [&](double lat, double lon) {
      GeodeticState s;
      s.Latitude = lat;
      s.Longitude = lon;
      double northing = 0;
      double easting = 0;
      lcc.Forward(s, northing, easting);
      const double scale = s.TargetScaleFactor;
      lcc.Inverse(northing, easting, s);
      worst = std::max(worst, PositionErrorMetres(lat, lon, s.Latitude, s.Longitude));
      EXPECT_NEAR(s.SourceScaleFactor, scale, 1e-12);
    });
    EXPECT_LT(worst, z.tolerance);
  }
}

TEST(LambertConformalConic, UnusableInputGivesNumbersWithoutTrappingOrHanging) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const ZoneDefinition zone = test::NorthStatePlaneNad83();
  const LambertConformalConic lcc(zone);
  const double positions[][2] = {{1.5707963267948966, -1.6}, {-1.5707963267948966, -1.6},
                                 {0.8, 1.4}, {NaN, -1.6}, {0.8, Inf}, {Inf, -Inf}};
  for (const auto& p : positions) {
    GeodeticState s;
    s.Latitude = p[0];
    s.Longitude = p[1];
    double northing = 0;
    double easting = 0;
    lcc.Forward(s, northing, easting);
    lcc.Inverse(northing, easting, s);
  }
  // The cone's apex (R' = 0), points beyond it, and non-finite grid values.
  GeodeticState s;
  double apexNorthing = 0;
  double apexEasting = 0;
  s.Latitude = 1.5707963267948966;
  s.Longitude = zone.CentralMeridian;
  lcc.Forward(s, apexNorthing, apexEasting);
  const double grids[][2] = {{apexNorthing, apexEasting}, {1e12, 1e12}, {-1e9, 0},
                             {NaN, 0}, {0, Inf}, {-Inf, Inf}};
  for (const auto& g : grids) {
    lcc.Inverse(g[0], g[1], s);
  }
}

}  // namespace
}  // namespace ostrel
