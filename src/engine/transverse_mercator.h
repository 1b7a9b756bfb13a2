#pragma once

#include "engine/zone_definition.h"

namespace ostrel {

// Transverse Mercator in the cosine-power form of the State Plane Coordinate
// System of 1983, extended by the county surface height h: grid values, false
// origin included, are scaled by (R + h) / R.
//
// Source: J. E. Stem, "State Plane Coordinate System of 1983", NOAA Manual
// NOS NGS 5 (National Geodetic Survey, 1989; rev. 1990), the transverse
// Mercator formulas in cosine-power form: the rectifying radius r and the
// series U0 to U6 and V0 to V6 between geodetic, rectifying and foot-point
// latitude; the forward series in L (coefficients A1 to A7, convergence C1 to
// C5) and the inverse series in Q (B2 to B7, convergence D3 to D5), each to
// the seventh power. The formulas give no grid scale factor.
//
// The constructor computes the zone constants that do not depend on the point;
// R and eta^2 are evaluated at the working latitude on every call, exactly as
// the formulas take them. Serves the NAD83 "T" zones and the NAD27 "UTM" zones.
class TransverseMercator {
 public:
  explicit TransverseMercator(const ZoneDefinition& zone);

  // latitude, longitude: the geodetic position (radians, west negative).
  // northing, easting: grid coordinates (metres, false origin included).
  // convergence: grid north from true north (radians, negative west of the
  // central meridian).
  void Forward(double latitude, double longitude, double& northing, double& easting,
               double& convergence) const;

  // northing, easting: grid coordinates (metres).
  // startLatitude: the latitude (radians) at which the first of two passes
  // evaluates R; the second pass takes R at the first pass's latitude. A
  // non-finite start counts as 0.
  // latitude, longitude (radians, west negative) and convergence (radians)
  // as for Forward.
  void Inverse(double northing, double easting, double startLatitude, double& latitude,
               double& longitude, double& convergence) const;

 private:
  struct Geodetic {
    double latitude;
    double longitude;
    double convergence;
  };

  // a k0 / W, W = sqrt(1 - e^2 sin^2 phi), from sin phi: R at the working
  // latitude, Rf at the foot-point latitude.
  double RadiusFromSine(double sinPhi) const;
  Geodetic InversePass(double workingLatitude, double northing, double easting) const;

  double lambda0_;  // central meridian, radians
  double k0_;       // scale factor on the central meridian
  double fn_;       // false northing, metres
  double fe_;       // false easting, metres
  double h_;        // county surface height, metres
  double e2_;       // first eccentricity squared
  double oneMinusE2_;
  double ak0_;                // a k0, metres
  double r_;                  // radius of the rectifying sphere, metres
  double rk0_;                // r k0, metres
  double u0_, u2_, u4_, u6_;  // geodetic to rectifying latitude
  double v0_, v2_, v4_, v6_;  // rectifying to foot-point latitude
  double so_;                 // k0 times the meridian distance of the origin latitude, metres
};

}  // namespace ostrel
