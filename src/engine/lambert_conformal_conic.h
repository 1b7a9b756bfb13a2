#pragma once

#include "engine/zone_definition.h"

namespace ostrel {

// Lambert conformal conic with two standard parallels, in the isometric-latitude
// form of the State Plane Coordinate System of 1983. Serves the NAD83 "L"
// zones: the state plane zones and the Lambert county zones, whose semi-major
// axis already includes the county surface height (SurfaceHeight is not read).
//
// Source: J. E. Stem, "State Plane Coordinate System of 1983", NOAA Manual
// NOS NGS 5 (National Geodetic Survey, 1989; rev. 1990), the Lambert
// conformal conic formulas for two standard parallels: the zone constants
// (isometric latitude q, cone constant n = sin phi0, mapping radii K and Rb),
// the direct computation (R, convergence gamma, scale factor k) and the
// inverse one (R', E', gamma, q, and the latitude from q by Newton steps on
// sin phi, started from the spherical solution tanh q).
//
// The constructor computes the zone constants e, n, K and Rb once.
class LambertConformalConic {
 public:
  explicit LambertConformalConic(const ZoneDefinition& zone);

  // latitude, longitude: the geodetic position (radians, west negative).
  // northing, easting: grid coordinates (metres, false origin included).
  // convergence: grid north from true north (radians, negative west of the
  // central meridian). scale: the grid scale factor at the point.
  void Forward(double latitude, double longitude, double& northing, double& easting,
               double& convergence, double& scale) const;

  // northing, easting: grid coordinates (metres). The latitude comes from
  // exactly three Newton steps on sin(phi); the other outputs are those of
  // Forward, at the position found.
  void Inverse(double northing, double easting, double& latitude, double& longitude,
               double& convergence, double& scale) const;

 private:
  // Isometric latitude q of the latitude whose sine is given.
  double IsometricLatitude(double sinPhi) const;

  double lambda0_;  // central meridian, radians
  double nb_;       // northing of the origin parallel on the central meridian, metres
  double e0_;       // easting of the central meridian, metres
  double a_;        // semi-major axis, metres
  double e_;        // first eccentricity
  double e2_;       // e^2
  double n_;        // cone constant: sine of the central parallel
  double K_;        // mapping radius at the equator, metres
  double Rb_;       // mapping radius of the origin parallel, metres
};

}  // namespace ostrel
