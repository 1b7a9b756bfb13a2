#include "engine/oblique_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "text/constants.h"

namespace ostrel {
namespace {

constexpr double EarthRadius = 6371000;  // metres, to turn angle errors into distances

// Row 24 of data/zones.csv, as the catalogue fills it.
ZoneDefinition CorranNorthShore() {
  ZoneDefinition z;
  z.Index = 24;
  z.Datum = 83;
  z.Name = "Corran County North Shore Zone";
  z.StatePlaneZone = 'N';
  z.Type = ProjectionType::O;
  z.StandardParallel1 = 62 * RadiansPerDegree;
  z.CentralMeridian = -89.3277777777778 * RadiansPerDegree;
  z.OriginLatitude = 46.5 * RadiansPerDegree;
  z.SurfaceHeight = -1693.167;
  z.FalseNorthing = -3505207.011;
  z.FalseEasting = -6187452.376;
  z.ScaleFactor = 1;
  z.SemiMajorAxis = 6378137;
  z.Flattening = 0.00335281068118364;
  return z;
}

GeodeticState AtDegrees(double latitude, double longitude) {
  GeodeticState s;
  s.Latitude = latitude * RadiansPerDegree;
  s.Longitude = longitude * RadiansPerDegree;
  return s;
}

double Separation(const GeodeticState& a, const GeodeticState& b) {
  const double north = (a.Latitude - b.Latitude) * EarthRadius;
  const double east = (a.Longitude - b.Longitude) * std::cos(a.Latitude) * EarthRadius;
  return std::hypot(north, east);
}

TEST(ObliqueMercator, WorkedExamples) {
  struct Case {
    double latitude, longitude, northing, easting, convergenceDegrees;
  };
  const Case cases[] = {
      {47.7, -90.3, 75067.777, 221391.823, -0.712072},
      {46.5, -89.3277777777778, -58768.927, 294354.939, 0},
  };
  const ObliqueMercator zone(CorranNorthShore());
  for (const Case& c : cases) {
    GeodeticState s = AtDegrees(c.latitude, c.longitude);
    double northing = 0;
    double easting = 0;
    zone.Forward(s, northing, easting);
    EXPECT_NEAR(northing, c.northing, 0.0005) << c.latitude;
    EXPECT_NEAR(easting, c.easting, 0.0005) << c.latitude;
    EXPECT_NEAR(s.TargetConvergence * DegreesPerRadian, c.convergenceDegrees, 5e-7);

    GeodeticState back;  // a fresh run: the working latitude starts at 0
    zone.Inverse(northing, easting, back);
    EXPECT_LT(Separation(back, AtDegrees(c.latitude, c.longitude)), 1e-5) << c.latitude;
    EXPECT_NEAR(back.SourceConvergence, s.TargetConvergence, 1e-12);
  }
}

TEST(ObliqueMercator, FlatteningOfTheZoneIsNotRead) {
  ZoneDefinition clarke = CorranNorthShore();
  clarke.Flattening = 1 / 294.978698;
  const ObliqueMercator grs80(CorranNorthShore());
  const ObliqueMercator other(clarke);
  GeodeticState a = AtDegrees(47.2, -91.1);
  GeodeticState b = a;
  double na = 0, ea = 0, nb = 0, eb = 0;
  grs80.Forward(a, na, ea);
  other.Forward(b, nb, eb);
  EXPECT_EQ(na, nb);
  EXPECT_EQ(ea, eb);
  EXPECT_EQ(a.TargetConvergence, b.TargetConvergence);
}

// The inverse starts from whatever latitude the previous point left: the
// first point of a run (0), a point at the pole, or the point itself.
TEST(ObliqueMercator, RoundTripOverTheZoneFromAnyWorkingLatitude) {
  const ObliqueMercator zone(CorranNorthShore());
  for (double seed : {0.0, 90 * RadiansPerDegree, -90 * RadiansPerDegree}) {
    for (double latitude = 46.4; latitude <= 48.3; latitude += 0.2) {
      for (double longitude = -92.6; longitude <= -89.4; longitude += 0.4) {
        GeodeticState s = AtDegrees(latitude, longitude);
        const GeodeticState start = s;
        double northing = 0;
        double easting = 0;
        zone.Forward(s, northing, easting);
        s.Latitude = seed;
        zone.Inverse(northing, easting, s);
        EXPECT_LT(Separation(s, start), 1e-5) << seed << " " << latitude << " " << longitude;
        EXPECT_NEAR(s.SourceConvergence, s.TargetConvergence, 1e-11);
      }
    }
  }
}

// A point that could not be converted leaves a non-finite working latitude;
// the next point converts as the first point of a run would.
TEST(ObliqueMercator, NonFiniteWorkingLatitudeDoesNotSpoilTheNextPoint) {
  const ObliqueMercator zone(CorranNorthShore());
  GeodeticState fresh;
  zone.Inverse(75067.777, 221391.823, fresh);
  for (double seed : {std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
    GeodeticState s;
    s.Latitude = seed;
    zone.Inverse(75067.777, 221391.823, s);
    EXPECT_EQ(s.Latitude, fresh.Latitude);
    EXPECT_EQ(s.Longitude, fresh.Longitude);
    EXPECT_EQ(s.SourceConvergence, fresh.SourceConvergence);
  }
}

TEST(ObliqueMercator, UnusableInputReturns) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double pole = 90 * RadiansPerDegree;
  const ObliqueMercator zone(CorranNorthShore());
  for (double latitude : {pole, -pole, 1e300, nan, inf}) {
    for (double longitude : {-1.6, 1e300, nan, -inf}) {
      GeodeticState s;
      s.Latitude = latitude;
      s.Longitude = longitude;
      double northing = 0;
      double easting = 0;
      zone.Forward(s, northing, easting);
    }
  }
  for (double value : {1e300, -1e300, 1e9, nan, inf, -inf}) {
    GeodeticState s;
    zone.Inverse(value, 0, s);
    zone.Inverse(0, value, s);
  }
  GeodeticState s;
  s.Latitude = nan;
  s.Longitude = -1.6;
  double northing = 0;
  double easting = 0;
  zone.Forward(s, northing, easting);
  EXPECT_FALSE(std::isfinite(northing));
  zone.Inverse(nan, 0, s);
  EXPECT_FALSE(std::isfinite(s.Latitude));
}

}  // namespace
}  // namespace ostrel
