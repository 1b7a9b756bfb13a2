#include "engine/transverse_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mercator_point.h"
#include "position_error.h"
#include "round_trip_zone.h"
#include "text/constants.h"
#include "zone_rows.h"

namespace ostrel {
namespace {

using test::ForEachGridPoint;
using test::PositionErrorMetres;
using test::RoundTripZone;

constexpr double Millimetre = 0.001;
constexpr double RoundTripTolerance = 0.001 * Millimetre;

using Point = test::MercatorPoint;
using test::AtDegrees;
using test::Forward;
using test::Inverse;

struct WorkedExample {
  const char* zone;
  ZoneDefinition (*row)();
  double northing;
  double easting;
};

// Source of the figures: PROJ 9 (cs2cs +proj=utm +zone=15 on +ellps=GRS80 and
// +ellps=clrk66) gives 4983436.7682 / 421184.6971 and 4983219.5917 /
// 421182.3709; the series agree to the tenth of a millimetre this close to
// the central meridian.
TEST(TransverseMercator, WorkedExamplesAt45North94West) {
  const WorkedExample examples[] = {
      {"UTM 15 NAD83", test::Utm15Nad83, 4983436.768, 421184.697},
      {"UTM 15 NAD27", test::Utm15Nad27, 4983219.592, 421182.371},
  };
  for (const WorkedExample& ex : examples) {
    SCOPED_TRACE(ex.zone);
    const TransverseMercator tm(ex.row());
    Point p = AtDegrees(45, -94);
    Forward(tm, p);
    EXPECT_NEAR(p.northing, ex.northing, 0.0005);
    EXPECT_NEAR(p.easting, ex.easting, 0.0005);
  }
}

// Source: PROJ 9's meridian convergence for +proj=utm +zone=15 +ellps=GRS80
// at 45 N 94 W (pyproj Proj.get_factors): -0.7071430 degrees.
TEST(TransverseMercator, ConvergenceIsNegativeWestOfTheCentralMeridianBothWays) {
  const TransverseMercator tm(test::Utm15Nad83());
  Point p = AtDegrees(45, -94);
  Forward(tm, p);
  EXPECT_NEAR(p.convergence * DegreesPerRadian, -0.70714, 0.000005);

  const Point back = Inverse(tm, p.northing, p.easting, 0);
  EXPECT_NEAR(back.convergence, p.convergence, 1e-10);
}

TEST(TransverseMercator, CentralMeridianHasNoConvergenceAndTheFalseEasting) {
  const TransverseMercator tm(test::Utm15Nad83());
  Point p = AtDegrees(46, -93);
  Forward(tm, p);
  EXPECT_EQ(p.convergence, 0);
  // (R + h) E / R with h = 0 may leave the last bit of FE, never more.
  EXPECT_DOUBLE_EQ(p.easting, 500000);
}

TEST(TransverseMercator, CountySurfaceRaisesTheOriginAndTheInverseLowersItBack) {
  const ZoneDefinition zone = test::AlderCounty();
  const TransverseMercator tm(zone);
  Point p;
  p.latitude = zone.OriginLatitude;
  p.longitude = zone.CentralMeridian;
  Forward(tm, p);
  const double e2 = 2 * zone.Flattening - zone.Flattening * zone.Flattening;
  const double sin0 = std::sin(zone.OriginLatitude);
  const double R = zone.SemiMajorAxis * zone.ScaleFactor / std::sqrt(1 - e2 * sin0 * sin0);
  const double raise = (R + zone.SurfaceHeight) / R;
  EXPECT_NEAR(p.northing, zone.FalseNorthing * raise, 1e-6);
  EXPECT_NEAR(p.easting, zone.FalseEasting * raise, 1e-6);
  EXPECT_GT(p.northing - zone.FalseNorthing, 1.8);  // h = 378 m lifts the 30 km origin by ~1.8 m

  const Point back = Inverse(tm, p.northing, p.easting, 0);
  EXPECT_LT(
      PositionErrorMetres(zone.OriginLatitude, zone.CentralMeridian, back.latitude, back.longitude),
      RoundTripTolerance);
}

// Geographic -> grid -> geographic over each zone, with the inverse seeded
// from the point's own latitude and from working latitudes far away from it.
// The series give a micrometre within 2 degrees of the central meridian (the
// forward and inverse meridian-arc series alone leave up to 0.5 um); their
// truncation at the seventh power grows to 6.8 um at 3 degrees.
TEST(TransverseMercator, RoundTripsToAMicrometreWhateverTheWorkingLatitude) {
  const RoundTripZone zones[] = {
      {"UTM 15 NAD83, 2 degrees each side", test::Utm15Nad83, 41, 50, -95, -91, RoundTripTolerance},
      {"UTM 15 NAD27, 2 degrees each side", test::Utm15Nad27, 41, 50, -95, -91, RoundTripTolerance},
      {"UTM 15 NAD83, 3 degrees each side", test::Utm15Nad83, 41, 50, -96, -90, 0.007 * Millimetre},
      {"UTM 15 NAD27, 3 degrees each side", test::Utm15Nad27, 41, 50, -96, -90, 0.007 * Millimetre},
      {"Alder County (h = 377.953 m)", test::AlderCounty, 45.6, 46.7, -94.2, -92.7,
       RoundTripTolerance},
      {"Saint Aubin Transverse Mercator 96", test::SaintAubinCountyTm96, 46.2, 48.2, -93.5, -91.4,
       RoundTripTolerance},
  };
  const double seeds[] = {0, 1.5707963267948966, -1.5707963267948966, 0.3, 3.0};
  constexpr int Steps = 8;
  for (const RoundTripZone& z : zones) {
    SCOPED_TRACE(z.zone);
    const TransverseMercator tm(z.row());
    double worst = 0;
    ForEachGridPoint(z, Steps, [&](double lat, double lon) {
      Point p;
      p.latitude = lat;
      p.longitude = lon;
      Forward(tm, p);
      const Point back = Inverse(tm, p.northing, p.easting, lat);  // from the point's own latitude
      worst = std::max(worst, PositionErrorMetres(lat, lon, back.latitude, back.longitude));
      for (const double seed : seeds) {
        const Point far = Inverse(tm, p.northing, p.easting, seed);
        EXPECT_LT(std::fabs(far.latitude - back.latitude) * 6378137, 1e-7) << "seed " << seed;
        EXPECT_LT(std::fabs(far.longitude - back.longitude) * 6378137, 1e-7) << "seed " << seed;
      }
    });
    EXPECT_LT(worst, z.tolerance);
  }
}

TEST(TransverseMercator, UnusableInputGivesNumbersWithoutTrappingOrHanging) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const TransverseMercator tm(test::AlderCounty());
  const double positions[][2] = {{1.5707963267948966, -1.6},
                                 {-1.5707963267948966, -1.6},
                                 {0.8, 1.4},
                                 {NaN, -1.6},
                                 {0.8, Inf},
                                 {Inf, -Inf}};
  for (const auto& position : positions) {
    Point p;
    p.latitude = position[0];
    p.longitude = position[1];
    Forward(tm, p);
    Inverse(tm, p.northing, p.easting, p.latitude);
  }
  const double grids[][2] = {{1e12, 1e12}, {-1e9, 0}, {NaN, 0}, {0, Inf}, {-Inf, Inf}};
  for (const auto& g : grids) {
    Inverse(tm, g[0], g[1], 0);
  }
}

TEST(TransverseMercator, APointThatFailedDoesNotSpoilTheNextInverse) {
  const TransverseMercator tm(test::AlderCounty());
  Point p = AtDegrees(46.2, -93.5);
  Forward(tm, p);
  const Point failed = Inverse(tm, std::numeric_limits<double>::quiet_NaN(), 0, 0);
  ASSERT_TRUE(std::isnan(failed.latitude));
  const Point next = Inverse(tm, p.northing, p.easting, failed.latitude);
  EXPECT_LT(PositionErrorMetres(46.2 * RadiansPerDegree, -93.5 * RadiansPerDegree, next.latitude,
                                next.longitude),
            RoundTripTolerance);
}

}  // namespace
}  // namespace ostrel
