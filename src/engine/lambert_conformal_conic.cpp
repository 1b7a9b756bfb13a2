#include "engine/lambert_conformal_conic.h"

#include <cmath>

namespace ostrel {

LambertConformalConic::LambertConformalConic(const ZoneDefinition& zone)
    : lambda0_(zone.CentralMeridian),
      nb_(zone.FalseNorthing),
      e0_(zone.FalseEasting),
      a_(zone.SemiMajorAxis) {
  const double f = zone.Flattening;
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

  n_ = std::log(std::cos(phi1) * w2 / (std::cos(phi2) * w1)) / (q2 - q1);
  K_ = a_ * std::cos(phi1) * std::exp(n_ * q1) / (w1 * n_);
  Rb_ = K_ / std::exp(n_ * qb);
}

double LambertConformalConic::IsometricLatitude(double sinPhi) const {
  return 0.5 * (std::log((1 + sinPhi) / (1 - sinPhi)) -
                e_ * std::log((1 + e_ * sinPhi) / (1 - e_ * sinPhi)));
}

void LambertConformalConic::Forward(GeodeticState& s, double& northing, double& easting) const {
  const double sinPhi = std::sin(s.Latitude);
  const double R = K_ / std::exp(n_ * IsometricLatitude(sinPhi));
  const double gamma = (s.Longitude - lambda0_) * n_;
  s.TargetConvergence = gamma;
  northing = nb_ + Rb_ - R * std::cos(gamma);
  easting = R * std::sin(gamma) + e0_;
  s.TargetScaleFactor =
      std::sqrt(1 - e2_ * (sinPhi * sinPhi)) * R * n_ / (a_ * std::cos(s.Latitude));
}

void LambertConformalConic::Inverse(double northing, double easting, GeodeticState& s) const {
  const double rPrime = Rb_ - northing + nb_;
  const double ePrime = easting - e0_;
  const double gamma = std::atan(ePrime / rPrime);
  s.SourceConvergence = gamma;
  s.Longitude = gamma / n_ + lambda0_;

  const double R = std::sqrt(rPrime * rPrime + ePrime * ePrime);
  const double q = std::log(K_ / R) / n_;

  // Start from the sphere's answer, s = tanh q, then exactly three Newton
  // steps on f(s) = q(s) - q; no convergence test.
  const double exp2q = std::exp(2 * q);
  double sinPhi = (exp2q - 1) / (exp2q + 1);
  for (int step = 0; step < 3; ++step) {
    const double f1 = IsometricLatitude(sinPhi) - q;
    const double f2 = 1 / (1 - sinPhi * sinPhi) - e2_ / (1 - e2_ * (sinPhi * sinPhi));
    sinPhi = sinPhi - f1 / f2;
  }

  s.Latitude = std::atan(sinPhi / std::sqrt(1 - sinPhi * sinPhi));
  s.SourceScaleFactor =
      std::sqrt(1 - e2_ * (sinPhi * sinPhi)) * R * n_ / (a_ * std::cos(s.Latitude));
}

}  // namespace ostrel
