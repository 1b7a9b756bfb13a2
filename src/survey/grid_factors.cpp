/*
 * Computes a datum ellipsoid's Gaussian mean radius and, from it, a zone's elevation factor.
 */
#include "survey/grid_factors.h"

#include <cmath>

namespace ostrel {

namespace {

struct Ellipsoid {
  double a;
  double e2;
};

constexpr double Grs80A = 6378137;
constexpr double Grs80F = 1 / 298.257222101;
constexpr double Clarke1866A = 6378206.4;
constexpr double Clarke1866F = 1 / 294.978698214;

// Datum 27 takes Clarke 1866 and any other value takes GRS 80; e2 = f(2 - f).
constexpr Ellipsoid DatumEllipsoid(int datum) {
  return datum == 27 ? Ellipsoid{Clarke1866A, Clarke1866F * (2 - Clarke1866F)}
                     : Ellipsoid{Grs80A, Grs80F * (2 - Grs80F)};
}

}  // namespace

double GaussianMeanRadius(int datum, double latitude) {
  const Ellipsoid e = DatumEllipsoid(datum);
  const double sinPhi = std::sin(latitude);
  // a·sqrt(1 - e2) / (1 - e2 sin²φ) equals sqrt(M N).
  return e.a * std::sqrt(1 - e.e2) / (1 - e.e2 * sinPhi * sinPhi);
}

double ElevationFactor(const ZoneDefinition& zone, double latitude, double height) {
  const double R = GaussianMeanRadius(zone.Datum, latitude);
  // Example: with h0 = 0, H = 300 m and R near 6.38e6 m, the factor is about 0.99995.
  return (R + ZoneSurfaceHeight(zone)) / (R + height);
}

}  // namespace ostrel
