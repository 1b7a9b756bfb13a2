#include "engine/oblique_mercator.h"

#include <cmath>

namespace ostrel {

namespace {

// GRS 80, fixed inside this projection: e, e^2, e'^2 and 1 - e^2.
constexpr double Eccentricity = 0.0818191910428318;
constexpr double EccentricitySquared = 0.00669438002290342;
constexpr double SecondEccentricitySquared = 0.00673949677548162;
constexpr double OneMinusEccentricitySquared = 0.9933056199770965;

// Series from conformal latitude chi to geodetic latitude:
// phi = chi + sin chi cos chi (c2 + c4 cos^2 chi + c6 cos^4 chi + c8 cos^6 chi).
constexpr double ConformalC2 = 0.006686920927;
constexpr double ConformalC4 = 0.000052014584;
constexpr double ConformalC6 = 5.5443e-7;
constexpr double ConformalC8 = 6.82e-9;

// Isometric latitude q(x) on the ellipsoid.
double Isometric(double x) {
  const double sinX = std::sin(x);
  return 0.5 * (std::log((1 + sinX) / (1 - sinX)) -
                Eccentricity * std::log((1 + Eccentricity * sinX) / (1 - Eccentricity * sinX)));
}

}  // namespace

ObliqueMercator::ObliqueMercator(const ZoneDefinition& zone)
    : a_(zone.SemiMajorAxis),
      h_(zone.SurfaceHeight),
      falseNorthing_(zone.FalseNorthing),
      falseEasting_(zone.FalseEasting),
      alphac_(zone.StandardParallel1),
      sinAlphac_(std::sin(zone.StandardParallel1)),
      cosAlphac_(std::cos(zone.StandardParallel1)) {
  const double phic = zone.OriginLatitude;
  const double sinPhic = std::sin(phic);
  const double cosPhic = std::cos(phic);

  B_ = std::sqrt(1 + SecondEccentricitySquared * std::pow(cosPhic, 4));
  const double Wc = std::sqrt(1 - EccentricitySquared * (sinPhic * sinPhic));
  const double A = std::sqrt(OneMinusEccentricitySquared) * B_ * a_ / (Wc * Wc);
  const double qc = Isometric(phic);
  const double D = std::sqrt(OneMinusEccentricitySquared) * B_ / (cosPhic * Wc);
  lnE_ = std::log(D + std::sqrt(D * D - 1)) - B_ * qc;
  Ak_ = A * zone.ScaleFactor / B_;
  sinGamma0_ = cosPhic * sinAlphac_ * a_ / (A * Wc);
  cosGamma0_ = std::sqrt(1 - sinGamma0_ * sinGamma0_);
  const double F = std::exp(B_ * qc + lnE_);
  const double G = (F - 1 / F) / 2;
  mu_ = -zone.CentralMeridian + std::asin(G * sinGamma0_ / cosGamma0_) / B_;
}

double ObliqueMercator::RadiusOfCurvature(double workingLatitude) const {
  const double sinPhi = std::sin(workingLatitude);
  return a_ / std::sqrt(1 - EccentricitySquared * (sinPhi * sinPhi));
}

// Convergence at a point, from S and T of Q = exp(B q + ln E) and from
// delta = (-lambda - mu) B.
double ObliqueMercator::Convergence(double S, double T, double sinDelta, double cosDelta) const {
  return std::atan((sinGamma0_ - S * cosGamma0_ * sinDelta) / (T * cosGamma0_ * cosDelta)) -
         alphac_;
}

double ObliqueMercator::LatitudeFromIsometric(double q) const {
  const double expQ = std::exp(q);
  const double chi = 2 * std::atan((expQ - 1) / (expQ + 1));
  const double cosChi = std::cos(chi);
  return chi + std::sin(chi) * cosChi *
                   (ConformalC2 + ConformalC4 * (cosChi * cosChi) +
                    ConformalC6 * std::pow(cosChi, 4) + ConformalC8 * std::pow(cosChi, 6));
}

void ObliqueMercator::Forward(double latitude, double longitude, double& northing, double& easting,
                              double& convergence) const {
  const double N = RadiusOfCurvature(latitude);
  const double delta = (-longitude - mu_) * B_;
  const double sinDelta = std::sin(delta);
  const double cosDelta = std::cos(delta);
  const double Q = std::exp(B_ * Isometric(latitude) + lnE_);
  const double S = (Q - 1 / Q) / 2;
  const double T = (Q + 1 / Q) / 2;

  // Rectified-skew coordinates along (u) and across (v) the central line.
  const double u = Ak_ * std::atan((S * cosGamma0_ - sinDelta * sinGamma0_) / cosDelta);
  const double v = (Ak_ / 2) * std::log((T - S * sinGamma0_ - sinDelta * cosGamma0_) /
                                        (T + S * sinGamma0_ + sinDelta * cosGamma0_));
  const double y = u * cosAlphac_ - v * sinAlphac_;
  const double x = v * cosAlphac_ + u * sinAlphac_;

  convergence = Convergence(S, T, sinDelta, cosDelta);
  northing = (h_ + N) * y / N + falseNorthing_;
  easting = (h_ + N) * x / N + falseEasting_;
}

void ObliqueMercator::Inverse(double northing, double easting, double startLatitude,
                              double& latitude, double& longitude, double& convergence) const {
  double uOverAk = 0;
  double sPrime = 0;
  double vPrime = 0;
  double q = 0;
  // One pass of the inverse at the working latitude phiw: the isometric
  // latitude q of the point and the values the longitude needs.
  auto pass = [&](double phiw) {
    const double N = RadiusOfCurvature(phiw);
    const double y = (northing - falseNorthing_) * N / (h_ + N);
    const double x = (easting - falseEasting_) * N / (h_ + N);
    const double u = x * sinAlphac_ + y * cosAlphac_;
    const double v = x * cosAlphac_ - y * sinAlphac_;
    const double vOverAk = v / Ak_;
    const double expV = std::exp(vOverAk);
    const double expMinusV = std::exp(-vOverAk);
    sPrime = (expV - expMinusV) / 2;
    const double tPrime = (expV + expMinusV) / 2;
    uOverAk = u / Ak_;
    vPrime = std::sin(uOverAk);
    q = (0.5 * std::log((tPrime - sinGamma0_ * sPrime + cosGamma0_ * vPrime) /
                        (tPrime + sinGamma0_ * sPrime - cosGamma0_ * vPrime)) -
         lnE_) /
        B_;
    return LatitudeFromIsometric(q);
  };

  // A point that could not be converted leaves a non-finite latitude;
  // starting from it would spoil every later point, so such a start counts as
  // the start value 0.
  const double start = std::isfinite(startLatitude) ? startLatitude : 0.0;
  latitude = pass(pass(start));
  longitude = std::atan((vPrime * sinGamma0_ + sPrime * cosGamma0_) / std::cos(uOverAk)) / B_ - mu_;
  const double Q = std::exp(B_ * q + lnE_);
  const double delta = (-longitude - mu_) * B_;
  convergence = Convergence((Q - 1 / Q) / 2, (Q + 1 / Q) / 2, std::sin(delta), std::cos(delta));
}

}  // namespace ostrel
