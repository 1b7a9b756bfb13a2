#include "engine/state_plane27.h"

#include <cmath>

#include "text/angle_text.h"
#include "text/constants.h"

namespace ostrel {

namespace {

// Clarke 1866 in U.S. survey feet, as the state plane tables use it.
constexpr double SemiMajorAxisFeet = 20925832.16;
constexpr double EccentricitySquared = 0.006768658;
// Feet of meridian arc per second of latitude, and its inverse.
constexpr double FeetPerArcSecond = 101.2794065;
constexpr double ArcSecondsPerFoot = 0.009873675553;
// Series from latitude to meridian arc (seconds) ...
constexpr double ArcSeries1 = 1052.893882;
constexpr double ArcSeries2 = 4.483344;
constexpr double ArcSeries3 = 0.02352;
// ... and back from the rectified latitude to the latitude.
constexpr double LatitudeSeries1 = 1047.54671;
constexpr double LatitudeSeries2 = 6.19276;
constexpr double LatitudeSeries3 = 0.050912;
// The series in the mapping radius is written in u = s / 10^8.
constexpr double SeriesUnit = 1e8;
// The inverse refines the arc a fixed number of times: no loop can hang.
constexpr int ArcRefinements = 3;

// Grid scale factor at latitude phi (given by its sine and cosine) on the
// circle of mapping radius R.
double ScaleFactorAt(double sinPhi, double cosPhi, double R, double l) {
  return std::sqrt(1 - EccentricitySquared * (sinPhi * sinPhi)) * R * l /
         (cosPhi * SemiMajorAxisFeet);
}

}  // namespace

StatePlane27Zone StatePlane27Constants(char zoneLetter) {
  switch (zoneLetter) {
    case 'N':
      return {2000000,
              335160,
              18984319.62,
              19471398.75,
              0.9999028166,
              0.7412196637,
              2861,
              24.63011,
              3.80362,
              5.01609,
              0};
    case 'C':
      return {2000000,
              339300,
              20006679.72,
              20493457.15,
              0.9999220223,
              0.7233880702,
              2771,
              20.89747,
              3.80497,
              4.76197,
              0};
    case 'S':
      return {2000000,
              338400,
              21327006.06,
              21874349.14,
              0.9999220448,
              0.7009277824,
              2661,
              20.12517,
              3.80662,
              4.46959,
              0};
    default: {
      StatePlane27Zone none;
      none.C = 2000000;
      return none;
    }
  }
}

StatePlane27::StatePlane27(char zoneLetter) : z_(StatePlane27Constants(zoneLetter)) {}

void StatePlane27::Forward(double latitude, double longitude, double& north, double& east,
                           double& convergence, double& scale) const {
  const double phi = latitude;
  DmsValues split;
  SplitAngleValues(phi, split);
  const double minutesPhi = split.TotalMinutes;
  const double secondsPhi = split.Seconds;
  SplitAngleValues(-longitude, split);
  const double lambdaSeconds = split.TotalSeconds;  // seconds west of Greenwich

  // Meridian arc (feet) from the point to the parallel of M minutes S seconds.
  const double sinPhi = std::sin(phi);
  const double c = std::cos(phi);
  const double c2 = c * c;
  const double arc = ((z_.M - minutesPhi) * 60 + z_.S - secondsPhi +
                      (ArcSeries1 - (ArcSeries2 - ArcSeries3 * c2) * c2) * sinPhi * c) *
                     FeetPerArcSecond;

  const double u = arc / SeriesUnit;
  const double R = z_.R0 + z_.k0 * arc * (1 + (u * u) * (z_.L3 - z_.L4 * u + z_.L5 * (u * u)));

  const double theta = (z_.L1 - lambdaSeconds) * z_.l / 3600 * RadiansPerDegree;
  convergence = theta;

  const double halfSine = std::sin(theta / 2);
  east = R * std::sin(theta) + z_.C;
  north = z_.Rb - R + 2 * R * (halfSine * halfSine);
  scale = ScaleFactorAt(sinPhi, c, R, z_.l);
}

void StatePlane27::Inverse(double north, double east, double& latitude, double& longitude,
                           double& convergence, double& scale) const {
  const double Y = north;
  const double X = east;

  const double theta = std::atan((X - z_.C) / (z_.Rb - Y));
  convergence = theta;
  const double lambdaSeconds = z_.L1 - theta * 3600 * DegreesPerRadian / z_.l;
  const double lambda = lambdaSeconds / 3600 * RadiansPerDegree;

  const double R = (z_.Rb - Y) / std::cos(theta);
  const double halfSine = std::sin(theta / 2);
  const double arc = (2 * R * (halfSine * halfSine) + (z_.Rb - z_.R0) - Y) / z_.k0;

  // Undo the mapping-radius series: s' = s / (1 + L3 u^2 - L4 u^3 + L5 u^4).
  double arcAlongMeridian = arc;
  for (int i = 0; i < ArcRefinements; ++i) {
    const double u = arcAlongMeridian / SeriesUnit;
    arcAlongMeridian =
        arc / (1 + z_.L3 * (u * u) - z_.L4 * std::pow(u, 3) + z_.L5 * std::pow(u, 4));
  }

  const double phi1Seconds = 60 * z_.M + z_.S - ArcSecondsPerFoot * arcAlongMeridian;
  const double phi1 = phi1Seconds / 3600 * RadiansPerDegree;
  const double c1 = std::cos(phi1);
  const double c1Squared = c1 * c1;
  const double phiSeconds =
      phi1Seconds +
      (LatitudeSeries1 + (LatitudeSeries2 + LatitudeSeries3 * c1Squared) * c1Squared) *
          std::sin(phi1) * c1;
  const double phi = phiSeconds / 3600 * RadiansPerDegree;

  latitude = phi;
  longitude = lambda > 0 ? -lambda : lambda;
  scale = ScaleFactorAt(std::sin(phi), std::cos(phi), R, z_.l);
}

void ProjectToStatePlane27(const ZoneDefinition& source, double projectNorth, double projectEast,
                           double& statePlaneNorth, double& statePlaneEast) {
  statePlaneNorth = (source.FalseNorthing + projectNorth) * source.ScaleFactor;
  statePlaneEast = (source.FalseEasting + projectEast) * source.ScaleFactor;
}

void StatePlane27ToProject(const ZoneDefinition& target, double statePlaneNorth,
                           double statePlaneEast, double& projectNorth, double& projectEast) {
  projectNorth = statePlaneNorth / target.ScaleFactor - target.FalseNorthing;
  projectEast = statePlaneEast / target.ScaleFactor - target.FalseEasting;
}

}  // namespace ostrel
