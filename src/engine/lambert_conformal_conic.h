#pragma once

#include "engine/geodetic_state.h"
#include "engine/zone_definition.h"

namespace ostrel {

// Lambert conformal conic with two standard parallels, in the isometric-latitude
// form of the State Plane Coordinate System of 1983. Serves the NAD83 "L"
// zones: the state plane zones and the Lambert county zones, whose semi-major
// axis already includes the county surface height (SurfaceHeight is not read).
//
// The constructor computes the zone constants e, n, K and Rb once.
class LambertConformalConic {
 public:
  explicit LambertConformalConic(const ZoneDefinition& zone);

  // Working position (s.Latitude, s.Longitude) to grid northing and easting
  // (metres); sets s.TargetConvergence and s.TargetScaleFactor.
  void Forward(GeodeticState& s, double& northing, double& easting) const;

  // Grid northing and easting (metres) to s.Latitude and s.Longitude; sets
  // s.SourceConvergence and s.SourceScaleFactor. The latitude comes from three
  // Newton steps on sin(phi), started from the spherical solution.
  void Inverse(double northing, double easting, GeodeticState& s) const;

 private:
  // Isometric latitude q of the latitude whose sine is given.
  double IsometricLatitude(double sinPhi) const;

  double lambda0_;  // central meridian
  double nb_;       // northing of the origin parallel on the central meridian
  double e0_;       // easting of the central meridian
  double a_;        // semi-major axis
  double e_;        // first eccentricity
  double e2_;       // e^2
  double n_;        // cone constant: sine of the central parallel
  double K_;        // mapping radius at the equator
  double Rb_;       // mapping radius of the origin parallel
};

}  // namespace ostrel
