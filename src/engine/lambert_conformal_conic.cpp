/*
 * Converts between geodetic positions and Lambert conformal conic grid coordinates for one zone.
 * The constructor derives the cone constant n and the mapping radii K and Rb from the standard
 * parallels and origin latitude. Forward and Inverse share these constants and the
 * isometric-latitude helper. Inverse takes longitude straight from the grid angle and latitude
 * from q by fixed Newton steps.
 */
#include "engine/lambert_conformal_conic.h"

#include <cmath>

namespace ostrel {

LambertConformalConic::LambertConformalConic(const ZoneDefinition& zone)
    : lambda0_(zone.CentralMeridian),
      nb_(zone.FalseNorthing),
      e0_(zone.FalseEasting),
      a_(zone.SemiMajorAxis) {
  const double f = zone.Flattening;
  // e^2 = 2f - f^2, the first eccentricity squared from the flattening.
  e_ = std::sqrt(2 * f - f * f);
  e2_ = e_ * e_;

  const double phi1 = zone.StandardParallel1;
  const double phi2 = zone.StandardParallel2;
  const double sin1 = std::sin(phi1);
  const double sin2 = std::sin(phi2);
  const double q1 = IsometricLatitude(sin1);
  const double w1 = std::sqrt(1 - e2_ * (sin1 * sin1));
  const double q2 = IsometricLatitude(sin2);
  const double w2 = std::sqrt(1 - e2_ * (sin2 * sin2));
  const double qb = IsometricLatitude(std::sin(zone.OriginLatitude));

  // q2 - q1 is the divisor, so the two standard parallels must differ.
  n_ = std::log(std::cos(phi1) * w2 / (std::cos(phi2) * w1)) / (q2 - q1);
  K_ = a_ * std::cos(phi1) * std::exp(n_ * q1) / (w1 * n_);
  Rb_ = K_ / std::exp(n_ * qb);
}

double LambertConformalConic::IsometricLatitude(double sinPhi) const {
  return 0.5 * (std::log((1 + sinPhi) / (1 - sinPhi)) -
                e_ * std::log((1 + e_ * sinPhi) / (1 - e_ * sinPhi)));
}

void LambertConformalConic::Forward(double latitude, double longitude, double& northing,
                                    double& easting, double& convergence, double& scale) const {
  const double sinPhi = std::sin(latitude);
  const double R = K_ / std::exp(n_ * IsometricLatitude(sinPhi));
  const double gamma = (longitude - lambda0_) * n_;
  convergence = gamma;
  // Measured from the origin parallel's radius Rb, so the origin maps to northing nb_.
  northing = nb_ + Rb_ - R * std::cos(gamma);
  easting = R * std::sin(gamma) + e0_;
  scale = std::sqrt(1 - e2_ * (sinPhi * sinPhi)) * R * n_ / (a_ * std::cos(latitude));
}

void LambertConformalConic::Inverse(double northing, double easting, double& latitude,
                                    double& longitude, double& convergence, double& scale) const {
  // Distance from the cone's apex along the central meridian's direction, with the false northing
  // removed.
  const double rPrime = Rb_ - northing + nb_;
  const double ePrime = easting - e0_;
  const double gamma = std::atan(ePrime / rPrime);
  convergence = gamma;
  longitude = gamma / n_ + lambda0_;

  const double R = std::sqrt(rPrime * rPrime + ePrime * ePrime);
  // Inverts Forward's R = K exp(-n q).
  const double q = std::log(K_ / R) / n_;

  // Start from the sphere's answer, s = tanh q, then exactly three Newton
  // steps on f(s) = q(s) - q; no convergence test.
  const double exp2q = std::exp(2 * q);
  double sinPhi = (exp2q - 1) / (exp2q + 1);
  for (int step = 0; step < 3; ++step) {
    const double f1 = IsometricLatitude(sinPhi) - q;
    // The derivative dq/d(sin phi) for the Newton step.
    const double f2 = 1 / (1 - sinPhi * sinPhi) - e2_ / (1 - e2_ * (sinPhi * sinPhi));
    sinPhi = sinPhi - f1 / f2;
  }

  // Latitude from its sine via atan(sin / cos).
  latitude = std::atan(sinPhi / std::sqrt(1 - sinPhi * sinPhi));
  scale = std::sqrt(1 - e2_ * (sinPhi * sinPhi)) * R * n_ / (a_ * std::cos(latitude));
}

}  // namespace ostrel
