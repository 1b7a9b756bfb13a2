#include "engine/transverse_mercator.h"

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

constexpr double Millimetre = 0.001;
constexpr double RoundTripTolerance = 0.001 * Millimetre;

GeodeticState At(double latitudeDeg, double longitudeDeg) {
  GeodeticState s;
  s.Latitude = latitudeDeg * RadiansPerDegree;
  s.Longitude = longitudeDeg * RadiansPerDegree;
  return s;
}

struct WorkedExample {
  const char* zone;
  ZoneDefinition (*row)();
  double northing;
  double easting;
};

TEST(TransverseMercator, WorkedExamplesAt45North94West) {
  const WorkedExample examples[] = {
      {"UTM 15 NAD83", test::Utm15Nad83, 4983436.768, 421184.697},
      {"UTM 15 NAD27", test::Utm15Nad27, 4983219.592, 421182.371},
  };
  for (const WorkedExample& ex : examples) {
    SCOPED_TRACE(ex.zone);
    const TransverseMercator tm(ex.row());
    GeodeticState s = At(45, -94);
    double northing = 0;
    double easting = 0;
    tm.Forward(s, northing, easting);
    EXPECT_NEAR(northing, ex.northing, 0.0005);
    EXPECT_NEAR(easting, ex.easting, 0.0005);
  }
}

TEST(TransverseMercator, ConvergenceIsNegativeWestOfTheCentralMeridianBothWays) {
  const TransverseMercator tm(test::Utm15Nad83());
  GeodeticState s = At(45, -94);
  double northing = 0;
  double easting = 0;
  tm.Forward(s, northing, easting);
  EXPECT_NEAR(s.TargetConvergence * DegreesPerRadian, -0.70714, 0.000005);

  GeodeticState back;
  tm.Inverse(northing, easting, back);
  EXPECT_NEAR(back.SourceConvergence, s.TargetConvergence, 1e-10);
}

TEST(TransverseMercator, CentralMeridianHasNoConvergenceAndTheFalseEasting) {
  const TransverseMercator tm(test::Utm15Nad83());
  GeodeticState s = At(46, -93);
  double northing = 0;
  double easting = 0;
  tm.Forward(s, northing, easting);
  EXPECT_EQ(s.TargetConvergence, 0);
  // (R + h) E / R with h = 0 may leave the last bit of FE, never more.
  EXPECT_DOUBLE_EQ(easting, 500000);
}

TEST(TransverseMercator, CountySurfaceRaisesTheOriginAndTheInverseLowersItBack) {
  const ZoneDefinition zone = test::AlderCounty();
  const TransverseMercator tm(zone);
  GeodeticState s;
  s.Latitude = zone.OriginLatitude;
  s.Longitude = zone.CentralMeridian;
  double northing = 0;
  double easting = 0;
  tm.Forward(s, northing, easting);
  const double e2 = 2 * zone.Flattening - zone.Flattening * zone.Flattening;
  const double sin0 = std::sin(zone.OriginLatitude);
  const double R = zone.SemiMajorAxis * zone.ScaleFactor / std::sqrt(1 - e2 * sin0 * sin0);
  const double raise = (R + zone.SurfaceHeight) / R;
  EXPECT_NEAR(northing, zone.FalseNorthing * raise, 1e-6);
  EXPECT_NEAR(easting, zone.FalseEasting * raise, 1e-6);
  EXPECT_GT(northing - zone.FalseNorthing, 1.8);  // h = 378 m lifts the 30 km origin by ~1.8 m

  GeodeticState back;
  tm.Inverse(northing, easting, back);
  EXPECT_LT(PositionErrorMetres(zone.OriginLatitude, zone.CentralMeridian, back.Latitude,
                                back.Longitude),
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
      GeodeticState s;
      s.Latitude = lat;
      s.Longitude = lon;
      double northing = 0;
      double easting = 0;
      tm.Forward(s, northing, easting);
      tm.Inverse(northing, easting, s);  // seeded from the point's own latitude
      worst = std::max(worst, PositionErrorMetres(lat, lon, s.Latitude, s.Longitude));
      for (const double seed : seeds) {
        GeodeticState far;
        far.Latitude = seed;
        tm.Inverse(northing, easting, far);
        EXPECT_LT(std::fabs(far.Latitude - s.Latitude) * 6378137, 1e-7) << "seed " << seed;
        EXPECT_LT(std::fabs(far.Longitude - s.Longitude) * 6378137, 1e-7) << "seed " << seed;
      }
    });
    EXPECT_LT(worst, z.tolerance);
  }
}

TEST(TransverseMercator, UnusableInputGivesNumbersWithoutTrappingOrHanging) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const TransverseMercator tm(test::AlderCounty());
  const double positions[][2] = {{1.5707963267948966, -1.6}, {-1.5707963267948966, -1.6},
                                 {0.8, 1.4}, {NaN, -1.6}, {0.8, Inf}, {Inf, -Inf}};
  for (const auto& p : positions) {
    GeodeticState s;
    s.Latitude = p[0];
    s.Longitude = p[1];
    double northing = 0;
    double easting = 0;
    tm.Forward(s, northing, easting);
    tm.Inverse(northing, easting, s);
  }
  const double grids[][2] = {{1e12, 1e12}, {-1e9, 0}, {NaN, 0}, {0, Inf}, {-Inf, Inf}};
  for (const auto& g : grids) {
    GeodeticState s;
    tm.Inverse(g[0], g[1], s);
  }
}

TEST(TransverseMercator, APointThatFailedDoesNotSpoilTheNextInverse) {
  const TransverseMercator tm(test::AlderCounty());
  GeodeticState s = At(46.2, -93.5);
  double northing = 0;
  double easting = 0;
  tm.Forward(s, northing, easting);
  GeodeticState failed;
  tm.Inverse(std::numeric_limits<double>::quiet_NaN(), 0, failed);
  ASSERT_TRUE(std::isnan(failed.Latitude));
  tm.Inverse(northing, easting, failed);
  EXPECT_LT(PositionErrorMetres(46.2 * RadiansPerDegree, -93.5 * RadiansPerDegree,
                                failed.Latitude, failed.Longitude),
            RoundTripTolerance);
}

}  // namespace
}  // namespace ostrel
