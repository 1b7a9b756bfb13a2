#include "engine/oblique_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mercator_point.h"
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

using Point = test::MercatorPoint;
using test::AtDegrees;
using test::Forward;
using test::Inverse;

double Separation(const Point& a, const Point& b) {
  const double north = (a.latitude - b.latitude) * EarthRadius;
  const double east = (a.longitude - b.longitude) * std::cos(a.latitude) * EarthRadius;
  return std::hypot(north, east);
}

// Source of the figures: PROJ 9, +proj=omerc +no_uoff +lat_0=46.5
// +lonc=-89.3277777777778 +alpha=62 +gamma=62 +k_0=1 +ellps=GRS80 for the
// rectified offsets from the natural origin, each scaled by (N + h) / N at the
// point and shifted by the false origin (pyproj): 75067.7769 / 221391.8230
// and -58768.9274 / 294354.9390 m; PROJ's meridian convergence at 47.7 N
// 90.3 W (Proj.get_factors) is -0.7120715 degrees.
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
    Point p = AtDegrees(c.latitude, c.longitude);
    Forward(zone, p);
    EXPECT_NEAR(p.northing, c.northing, 0.0005) << c.latitude;
    EXPECT_NEAR(p.easting, c.easting, 0.0005) << c.latitude;
    EXPECT_NEAR(p.convergence * DegreesPerRadian, c.convergenceDegrees, 5e-7);

    const Point back = Inverse(zone, p.northing, p.easting, 0);  // the first point of a run
    EXPECT_LT(Separation(back, AtDegrees(c.latitude, c.longitude)), 1e-5) << c.latitude;
    EXPECT_NEAR(back.convergence, p.convergence, 1e-12);
  }
}

TEST(ObliqueMercator, FlatteningOfTheZoneIsNotRead) {
  ZoneDefinition clarke = CorranNorthShore();
  clarke.Flattening = 1 / 294.978698;
  const ObliqueMercator grs80(CorranNorthShore());
  const ObliqueMercator other(clarke);
  Point a = AtDegrees(47.2, -91.1);
  Point b = a;
  Forward(grs80, a);
  Forward(other, b);
  EXPECT_EQ(a.northing, b.northing);
  EXPECT_EQ(a.easting, b.easting);
  EXPECT_EQ(a.convergence, b.convergence);
}

// The inverse starts from whatever latitude the previous point left: the
// first point of a run (0), a point at the pole, or the point itself.
TEST(ObliqueMercator, RoundTripOverTheZoneFromAnyWorkingLatitude) {
  const ObliqueMercator zone(CorranNorthShore());
  for (double seed : {0.0, 90 * RadiansPerDegree, -90 * RadiansPerDegree}) {
    for (double latitude = 46.4; latitude <= 48.3; latitude += 0.2) {
      for (double longitude = -92.6; longitude <= -89.4; longitude += 0.4) {
        Point p = AtDegrees(latitude, longitude);
        Forward(zone, p);
        const Point back = Inverse(zone, p.northing, p.easting, seed);
        EXPECT_LT(Separation(back, p), 1e-5) << seed << " " << latitude << " " << longitude;
        EXPECT_NEAR(back.convergence, p.convergence, 1e-11);
      }
    }
  }
}

// A point that could not be converted leaves a non-finite working latitude;
// the next point converts as the first point of a run would.
TEST(ObliqueMercator, NonFiniteWorkingLatitudeDoesNotSpoilTheNextPoint) {
  const ObliqueMercator zone(CorranNorthShore());
  const Point fresh = Inverse(zone, 75067.777, 221391.823, 0);
  for (double seed :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    const Point p = Inverse(zone, 75067.777, 221391.823, seed);
    EXPECT_EQ(p.latitude, fresh.latitude);
    EXPECT_EQ(p.longitude, fresh.longitude);
    EXPECT_EQ(p.convergence, fresh.convergence);
  }
}

TEST(ObliqueMercator, UnusableInputReturns) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double pole = 90 * RadiansPerDegree;
  const ObliqueMercator zone(CorranNorthShore());
  for (double latitude : {pole, -pole, 1e300, nan, inf}) {
    for (double longitude : {-1.6, 1e300, nan, -inf}) {
      Point p;
      p.latitude = latitude;
      p.longitude = longitude;
      Forward(zone, p);
    }
  }
  for (double value : {1e300, -1e300, 1e9, nan, inf, -inf}) {
    const Point first = Inverse(zone, value, 0, 0);
    Inverse(zone, 0, value, first.latitude);
  }
  Point p;
  p.latitude = nan;
  p.longitude = -1.6;
  Forward(zone, p);
  EXPECT_FALSE(std::isfinite(p.northing));
  EXPECT_FALSE(std::isfinite(Inverse(zone, nan, 0, p.latitude).latitude));
}

}  // namespace
}  // namespace ostrel
