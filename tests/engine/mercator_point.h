#pragma once

#include "text/constants.h"

// A point through the two Mercator projections in the tests: their Forward and
// Inverse take the same arguments, and neither gives a scale factor.
namespace ostrel::test {

// A geodetic position (radians) and what the projection gives for it.
struct MercatorPoint {
  double latitude = 0;
  double longitude = 0;
  double northing = 0;
  double easting = 0;
  double convergence = 0;
};

inline MercatorPoint AtDegrees(double latitude, double longitude) {
  MercatorPoint p;
  p.latitude = latitude * RadiansPerDegree;
  p.longitude = longitude * RadiansPerDegree;
  return p;
}

template <typename Projection>
void Forward(const Projection& zone, MercatorPoint& p) {
  zone.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence);
}

// Grid coordinates back to a position, the inverse starting from startLatitude.
template <typename Projection>
MercatorPoint Inverse(const Projection& zone, double northing, double easting,
                      double startLatitude) {
  MercatorPoint p;
  p.northing = northing;
  p.easting = easting;
  zone.Inverse(northing, easting, startLatitude, p.latitude, p.longitude, p.convergence);
  return p;
}

}  // namespace ostrel::test
