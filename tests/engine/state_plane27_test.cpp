#include "engine/state_plane27.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/constants.h"

namespace ostrel {
namespace {

constexpr double EarthRadius = 6371000;  // metres, to turn angle errors into distances

// A geodetic position (radians) and what the projection gives for it: Y
// and X in U.S. survey feet.
struct Point {
  double latitude = 0;
  double longitude = 0;
  double north = 0;
  double east = 0;
  double convergence = 0;
  double scale = 0;
};

Point AtDegrees(double latitude, double longitude) {
  Point p;
  p.latitude = latitude * RadiansPerDegree;
  p.longitude = longitude * RadiansPerDegree;
  return p;
}

void Forward(const StatePlane27& zone, Point& p) {
  zone.Forward(p.latitude, p.longitude, p.north, p.east, p.convergence, p.scale);
}

Point Inverse(const StatePlane27& zone, double north, double east) {
  Point p;
  p.north = north;
  p.east = east;
  zone.Inverse(north, east, p.latitude, p.longitude, p.convergence, p.scale);
  return p;
}

// Distance in metres between two nearby positions.
double Separation(const Point& a, const Point& b) {
  const double north = (a.latitude - b.latitude) * EarthRadius;
  const double east = (a.longitude - b.longitude) * std::cos(a.latitude) * EarthRadius;
  return std::hypot(north, east);
}

// A NAD27 project row of data/zones.csv, as the catalogue fills it.
ZoneDefinition ProjectRow(std::int16_t index, std::string name, char letter, double yConstant,
                          double xConstant, double combinedFactor) {
  ZoneDefinition z;
  z.Index = index;
  z.Datum = 27;
  z.Name = std::move(name);
  z.StatePlaneZone = letter;
  z.Type = ProjectionType::Proj;
  z.FalseNorthing = yConstant;
  z.FalseEasting = xConstant;
  z.ScaleFactor = combinedFactor;
  return z;
}

// Source: the North zone's tabulated constants through the formulas of
// Publication 62-4. Independent check, PROJ 9 with the zone's defining
// parallels, +proj=lcc +lat_1=47.0333333333333 +lat_2=48.6333333333333
// +lat_0=46.5 +lon_0=-93.1 +x_0=609601.2192024384 +ellps=clrk66 +units=us-ft:
// X 1777545.2076 ft, convergence -0.6670977 degrees, scale 0.999919864
// (pyproj Proj.get_factors) agree; its Y, 366034.0874 ft, lies 0.012 ft
// above the tables' figure, which rest on the rounded tabulated radii.
TEST(StatePlane27, NorthZoneWorkedExample) {
  Point p = AtDegrees(47.5, -94);
  Forward(StatePlane27('N'), p);
  EXPECT_NEAR(p.north, 366034.075, 0.0005);
  EXPECT_NEAR(p.east, 1777545.208, 0.0005);
  EXPECT_NEAR(p.convergence * DegreesPerRadian, -0.667098, 5e-7);
  EXPECT_NEAR(p.scale, 0.99991986, 5e-9);

  const Point back = Inverse(StatePlane27('N'), p.north, p.east);
  EXPECT_LT(Separation(back, AtDegrees(47.5, -94)), 1e-5);
  EXPECT_DOUBLE_EQ(back.convergence, p.convergence);
  EXPECT_NEAR(back.scale, p.scale, 1e-12);
}

// The meridian arc is counted from the latitude split into minutes and
// seconds; seconds within 0.000005 of a whole minute count as the minute, so
// the northing there is the whole minute's (about 0.0006 ft from the exact one).
TEST(StatePlane27, LatitudeIsSplitIntoWholeMinutesAndSeconds) {
  const StatePlane27 north('N');
  Point minute = AtDegrees(47.5, -94);
  Forward(north, minute);
  for (double seconds : {0.000004, -0.000003}) {
    Point p = AtDegrees(47.5 + seconds / 3600, -94);
    Forward(north, p);
    EXPECT_NEAR(p.north, minute.north, 1e-6) << seconds;
  }
  Point beyond = AtDegrees(47.5 + 0.000006 / 3600, -94);
  Forward(north, beyond);
  EXPECT_NEAR(beyond.north - minute.north, 0.000006 * 101.2794065, 1e-5);
}

TEST(StatePlane27, CentralMeridianHasNoConvergence) {
  Point p = AtDegrees(46, -94.25);
  Forward(StatePlane27('C'), p);
  EXPECT_EQ(p.east, 2000000);
  EXPECT_EQ(p.convergence, 0);
}

TEST(StatePlane27, ConvergenceDependsOnLongitudeOnly) {
  const StatePlane27 south('S');
  Point first = AtDegrees(43.2, -96.7);
  Forward(south, first);
  for (double latitude : {44.0, 45.5, 46.9}) {
    Point p = AtDegrees(latitude, -96.7);
    Forward(south, p);
    EXPECT_EQ(p.convergence, first.convergence) << latitude;
  }
}

struct ZoneArea {
  char letter;
  double south, north, west, east;  // degrees, west negative
};

class StatePlane27RoundTrip : public testing::TestWithParam<ZoneArea> {};

TEST_P(StatePlane27RoundTrip, ReturnsThePositionWithinAHundredthOfAMillimetre) {
  const ZoneArea area = GetParam();
  const StatePlane27 zone(area.letter);
  for (double latitude = area.south; latitude <= area.north + 1e-9; latitude += 0.25) {
    for (double longitude = area.west; longitude <= area.east + 1e-9; longitude += 0.5) {
      Point p = AtDegrees(latitude, longitude);
      Forward(zone, p);
      const Point back = Inverse(zone, p.north, p.east);
      EXPECT_LT(Separation(back, p), 1e-5) << latitude << " " << longitude;
      EXPECT_NEAR(back.scale, p.scale, 1e-11);
      EXPECT_NEAR(back.convergence, p.convergence, 1e-12);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, StatePlane27RoundTrip,
                         testing::Values(ZoneArea{'N', 46.0, 49.5, -97.5, -89.0},
                                         ZoneArea{'C', 45.0, 47.75, -97.0, -92.0},
                                         ZoneArea{'S', 43.0, 46.0, -97.5, -91.0}),
                         [](const testing::TestParamInfo<ZoneArea>& info) {
                           return std::string(1, info.param.letter);
                         });

// Source: the project zone's definition, by hand: (344000 + 0) x 0.9998401
// = 343944.9944 and (2100000 + 0) x 0.9998401 = 2099664.21 ft.
TEST(StatePlane27Project, OriginOfNinetyFortySevenThirtyNorth) {
  const ZoneDefinition zone =
      ProjectRow(109, "90-4730 Project (North SP)", 'N', 344000, 2100000, 0.9998401);
  double statePlaneNorth = 0;
  double statePlaneEast = 0;
  ProjectToStatePlane27(zone, 0, 0, statePlaneNorth, statePlaneEast);
  EXPECT_NEAR(statePlaneNorth, 343944.9944, 1e-6);
  EXPECT_NEAR(statePlaneEast, 2099664.21, 1e-6);

  double projectNorth = 1;
  double projectEast = 1;
  StatePlane27ToProject(zone, statePlaneNorth, statePlaneEast, projectNorth, projectEast);
  EXPECT_NEAR(projectNorth, 0, 1e-9);
  EXPECT_NEAR(projectEast, 0, 1e-9);
}

// Points around each project's origin: project -> geographic -> project, and
// geographic -> project -> geographic.
TEST(StatePlane27Project, RoundTripsThroughProjectRows) {
  const ZoneDefinition rows[] = {
      ProjectRow(108, "90-4730 Project (North Shore)", 'N', 344000, 2100000, 0.9998687),
      ProjectRow(109, "90-4730 Project (North SP)", 'N', 344000, 2100000, 0.9998401),
      ProjectRow(113, "91-4330 Project (South SP)", 'S', 162000, 1800000, 0.9999911),
      ProjectRow(128, "92-4400 Project (South SP)", 'S', 344000, 1600000, 0.9998981),
  };
  // Project coordinates (feet) to a position through the state plane zone.
  const auto toPosition = [](const ZoneDefinition& zone, const StatePlane27& statePlane,
                             double projectNorth, double projectEast) {
    double north = 0;
    double east = 0;
    ProjectToStatePlane27(zone, projectNorth, projectEast, north, east);
    return Inverse(statePlane, north, east);
  };
  for (const ZoneDefinition& zone : rows) {
    const StatePlane27 statePlane(zone.StatePlaneZone);
    for (double north : {-60000.0, 0.0, 60000.0}) {
      for (double east : {-60000.0, 0.0, 60000.0}) {
        Point position = toPosition(zone, statePlane, north, east);

        Forward(statePlane, position);
        double projectNorth = 0;
        double projectEast = 0;
        StatePlane27ToProject(zone, position.north, position.east, projectNorth, projectEast);
        const double feetPerHundredthMillimetre = 1e-5 * FeetPerMetre;
        EXPECT_NEAR(projectNorth, north, feetPerHundredthMillimetre) << zone.Name;
        EXPECT_NEAR(projectEast, east, feetPerHundredthMillimetre) << zone.Name;

        const Point again = toPosition(zone, statePlane, projectNorth, projectEast);
        EXPECT_LT(Separation(again, position), 1e-5) << zone.Name;
      }
    }
  }
}

TEST(StatePlane27, UnknownZoneLetterKeepsOnlyTheCentralMeridianEasting) {
  const StatePlane27Zone z = StatePlane27Constants('X');
  EXPECT_EQ(z.C, 2000000);
  EXPECT_EQ(z.L1, 0);
  EXPECT_EQ(z.R0, 0);
  EXPECT_EQ(z.l, 0);
  EXPECT_EQ(z.M, 0);
  EXPECT_EQ(z.L5, 0);
}

// Unusable input must come back (non-finite results are allowed: the pipeline
// reports such a point as not convertible), never crash or hang, and never
// turn a NaN into a plausible coordinate.
TEST(StatePlane27, UnusableInputReturns) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double pole = 90 * RadiansPerDegree;
  const double far = 1e300;
  for (char letter : {'N', 'C', 'S', ' '}) {
    const StatePlane27 zone(letter);
    for (double latitude : {pole, -pole, far, nan, inf}) {
      Point p;
      p.latitude = latitude;
      p.longitude = -1.6;
      Forward(zone, p);
    }
    for (double value : {far, -far, nan, inf, -inf}) {
      Inverse(zone, value, 2000000);
    }
    Point p;
    p.latitude = nan;
    p.longitude = -1.6;
    Forward(zone, p);
    EXPECT_FALSE(std::isfinite(p.north));
    EXPECT_FALSE(std::isfinite(Inverse(zone, nan, 2000000).latitude));
  }
}

}  // namespace
}  // namespace ostrel
