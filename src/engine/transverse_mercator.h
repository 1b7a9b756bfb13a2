#pragma once

#include "engine/geodetic_state.h"
#include "engine/zone_definition.h"

namespace ostrel {

// Transverse Mercator in the cosine-power form of the State Plane Coordinate
// System of 1983 (rectifying latitude by a cosine-power series, grid
// coordinates by series in L or Q up to the seventh power), extended by the
// county surface height h: grid values, false origin included, are scaled by
// (R + h) / R. Serves the NAD83 "T" zones and the NAD27 "UTM" zones.
//
// The constructor computes the zone constants that do not depend on the point;
// R and eta^2 are evaluated at the working latitude on every call, exactly as
// the formulas take them.
class TransverseMercator {
 public:
  explicit TransverseMercator(const ZoneDefinition& zone);

  // Working position (s.Latitude, s.Longitude) to grid northing and easting
  // (metres); sets s.TargetConvergence.
  void Forward(GeodeticState& s, double& northing, double& easting) const;

  // Grid northing and easting (metres) to s.Latitude and s.Longitude; sets
  // s.SourceConvergence. Two passes: the first evaluates R at the latitude
  // left in s by the previous point, the second at the first pass's latitude.
  void Inverse(double northing, double easting, GeodeticState& s) const;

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

  double lambda0_;   // central meridian
  double k0_;        // scale factor on the central meridian
  double fn_;        // false northing
  double fe_;        // false easting
  double h_;         // county surface height
  double e2_;        // first eccentricity squared
  double oneMinusE2_;
  double ak0_;       // a k0
  double r_;         // radius of the rectifying sphere
  double rk0_;       // r k0
  double u0_, u2_, u4_, u6_;  // geodetic to rectifying latitude
  double v0_, v2_, v4_, v6_;  // rectifying to foot-point latitude
  double so_;        // k0 times the meridian distance of the origin latitude
};

}  // namespace ostrel
