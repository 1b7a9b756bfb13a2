#include "engine/state_plane27.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/constants.h"

namespace ostrel {
namespace {

constexpr double EarthRadius = 6371000;  // metres, to turn angle errors into distances

GeodeticState AtDegrees(double latitude, double longitude) {
  GeodeticState s;
  s.Latitude = latitude * RadiansPerDegree;
  s.Longitude = longitude * RadiansPerDegree;
  return s;
}

// Distance in metres between two nearby positions.
double Separation(const GeodeticState& a, const GeodeticState& b) {
  const double north = (a.Latitude - b.Latitude) * EarthRadius;
  const double east = (a.Longitude - b.Longitude) * std::cos(a.Latitude) * EarthRadius;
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

TEST(StatePlane27, NorthZoneWorkedExample) {
  GeodeticState s = AtDegrees(47.5, -94);
  StatePlane27('N').Forward(s);
  EXPECT_NEAR(s.StatePlane27North, 366034.075, 0.0005);
  EXPECT_NEAR(s.StatePlane27East, 1777545.208, 0.0005);
  EXPECT_NEAR(s.TargetConvergence * DegreesPerRadian, -0.667098, 5e-7);
  EXPECT_NEAR(s.TargetScaleFactor, 0.99991986, 5e-9);

  GeodeticState back;
  back.StatePlane27North = s.StatePlane27North;
  back.StatePlane27East = s.StatePlane27East;
  StatePlane27('N').Inverse(back);
  EXPECT_LT(Separation(back, AtDegrees(47.5, -94)), 1e-5);
  EXPECT_DOUBLE_EQ(back.SourceConvergence, s.TargetConvergence);
  EXPECT_NEAR(back.SourceScaleFactor, s.TargetScaleFactor, 1e-12);
}

// The meridian arc is counted from the latitude split into minutes and
// seconds; seconds within 0.000005 of a whole minute count as the minute, so
// the northing there is the whole minute's (about 0.0006 ft from the exact one).
TEST(StatePlane27, LatitudeIsSplitIntoWholeMinutesAndSeconds) {
  const StatePlane27 north('N');
  GeodeticState minute = AtDegrees(47.5, -94);
  north.Forward(minute);
  for (double seconds : {0.000004, -0.000003}) {
    GeodeticState s = AtDegrees(47.5 + seconds / 3600, -94);
    north.Forward(s);
    EXPECT_NEAR(s.StatePlane27North, minute.StatePlane27North, 1e-6) << seconds;
  }
  GeodeticState beyond = AtDegrees(47.5 + 0.000006 / 3600, -94);
  north.Forward(beyond);
  EXPECT_NEAR(beyond.StatePlane27North - minute.StatePlane27North, 0.000006 * 101.2794065, 1e-5);
}

TEST(StatePlane27, CentralMeridianHasNoConvergence) {
  GeodeticState s = AtDegrees(46, -94.25);
  StatePlane27('C').Forward(s);
  EXPECT_EQ(s.StatePlane27East, 2000000);
  EXPECT_EQ(s.TargetConvergence, 0);
}

TEST(StatePlane27, ConvergenceDependsOnLongitudeOnly) {
  const StatePlane27 south('S');
  GeodeticState first = AtDegrees(43.2, -96.7);
  south.Forward(first);
  for (double latitude : {44.0, 45.5, 46.9}) {
    GeodeticState s = AtDegrees(latitude, -96.7);
    south.Forward(s);
    EXPECT_EQ(s.TargetConvergence, first.TargetConvergence) << latitude;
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
      GeodeticState s = AtDegrees(latitude, longitude);
      const GeodeticState start = s;
      zone.Forward(s);
      zone.Inverse(s);
      EXPECT_LT(Separation(s, start), 1e-5) << latitude << " " << longitude;
      EXPECT_NEAR(s.SourceScaleFactor, s.TargetScaleFactor, 1e-11);
      EXPECT_NEAR(s.SourceConvergence, s.TargetConvergence, 1e-12);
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

TEST(StatePlane27Project, OriginOfNinetyFortySevenThirtyNorth) {
  const ZoneDefinition zone = ProjectRow(109, "90-4730 Project (North SP)", 'N', 344000,
                                         2100000, 0.9998401);
  GeodeticState s;
  ProjectToStatePlane27(zone, s);
  EXPECT_NEAR(s.StatePlane27North, 343944.9944, 1e-6);
  EXPECT_NEAR(s.StatePlane27East, 2099664.21, 1e-6);

  StatePlane27ToProject(zone, s);
  EXPECT_NEAR(s.ProjectNorth, 0, 1e-9);
  EXPECT_NEAR(s.ProjectEast, 0, 1e-9);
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
  for (const ZoneDefinition& zone : rows) {
    const StatePlane27 statePlane(zone.StatePlaneZone);
    for (double north : {-60000.0, 0.0, 60000.0}) {
      for (double east : {-60000.0, 0.0, 60000.0}) {
        GeodeticState s;
        s.ProjectNorth = north;
        s.ProjectEast = east;
        ProjectToStatePlane27(zone, s);
        statePlane.Inverse(s);
        const GeodeticState position = s;

        statePlane.Forward(s);
        StatePlane27ToProject(zone, s);
        const double feetPerHundredthMillimetre = 1e-5 * FeetPerMetre;
        EXPECT_NEAR(s.ProjectNorth, north, feetPerHundredthMillimetre) << zone.Name;
        EXPECT_NEAR(s.ProjectEast, east, feetPerHundredthMillimetre) << zone.Name;

        ProjectToStatePlane27(zone, s);
        statePlane.Inverse(s);
        EXPECT_LT(Separation(s, position), 1e-5) << zone.Name;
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
      GeodeticState s;
      s.Latitude = latitude;
      s.Longitude = -1.6;
      zone.Forward(s);
    }
    for (double value : {far, -far, nan, inf, -inf}) {
      GeodeticState s;
      s.StatePlane27North = value;
      s.StatePlane27East = 2000000;
      zone.Inverse(s);
    }
    GeodeticState s;
    s.Latitude = nan;
    s.Longitude = -1.6;
    zone.Forward(s);
    EXPECT_FALSE(std::isfinite(s.StatePlane27North));
    s.StatePlane27North = nan;
    s.StatePlane27East = 2000000;
    zone.Inverse(s);
    EXPECT_FALSE(std::isfinite(s.Latitude));
  }
}

}  // namespace
}  // namespace ostrel
