/*
 * Converts between geodetic positions and transverse Mercator grid coordinates of one zone, raised
 * to the county surface. The constructor derives every constant that does not depend on the point.
 * Forward and InversePass share these constants and compute R and eta^2 afresh at their working
 * latitude. Inverse runs InversePass twice, handing the first pass's latitude to the second, since
 * removing the surface height needs R at a latitude not yet known.
 */
#include "engine/transverse_mercator.h"

#include <cmath>

namespace ostrel {

TransverseMercator::TransverseMercator(const ZoneDefinition& zone)
    : lambda0_(zone.CentralMeridian),
      k0_(zone.ScaleFactor),
      fn_(zone.FalseNorthing),
      fe_(zone.FalseEasting),
      h_(zone.SurfaceHeight) {
  const double a = zone.SemiMajorAxis;
  const double f = zone.Flattening;
  // First eccentricity squared, taken from the zone's own flattening.
  e2_ = 2 * f - f * f;
  oneMinusE2_ = 1 - e2_;
  ak0_ = a * k0_;

  // Third flattening and the rectifying radius.
  const double n = f / (2 - f);
  const double n2 = n * n;
  const double n3 = n2 * n;
  const double n4 = n3 * n;
  // Rectifying radius from a and the third flattening n, truncated at n^4.
  r_ = a * (1 - n) * (1 - n2) * (1 + 9 * n2 / 4 + 225 * n4 / 64);
  rk0_ = r_ * k0_;

  // Coefficients of the geodetic-to-rectifying series, recast below into the cosine-power form
  // omega = phi + sin phi cos phi (u0 + u2 cos^2 + ...) that Forward and the origin use.
  const double u2 = -3 * n / 2 + 9 * n3 / 16;
  const double u4 = 15 * n2 / 16 - 15 * n4 / 32;
  const double u6 = -35 * n3 / 48;
  const double u8 = 315 * n4 / 512;
  u0_ = 2 * (u2 - 2 * u4 + 3 * u6 - 4 * u8);
  u2_ = 8 * (u4 - 4 * u6 + 10 * u8);
  u4_ = 32 * (u6 - 6 * u8);
  u6_ = 128 * u8;

  // The same recasting for the rectifying-to-foot-point series used by InversePass.
  const double m2 = 3 * n / 2 - 27 * n3 / 32;
  const double m4 = 21 * n2 / 16 - 55 * n4 / 32;
  const double m6 = 151 * n3 / 96;
  const double m8 = 1097 * n4 / 512;
  v0_ = 2 * (m2 - 2 * m4 + 3 * m6 - 4 * m8);
  v2_ = 8 * (m4 - 4 * m6 + 10 * m8);
  v4_ = 32 * (m6 - 6 * m8);
  v6_ = 128 * m8;

  const double phi0 = zone.OriginLatitude;
  const double cos0 = std::cos(phi0);
  const double c2 = cos0 * cos0;
  const double c4 = c2 * c2;
  const double c6 = c4 * c2;
  const double omega0 = phi0 + std::sin(phi0) * cos0 * (u0_ + u2_ * c2 + u4_ * c4 + u6_ * c6);
  // Forward subtracts this, so a point on the central meridian at the origin latitude gets exactly
  // the false northing before the surface scaling.
  so_ = k0_ * r_ * omega0;
}

double TransverseMercator::RadiusFromSine(double sinW) const {
  const double w = std::sqrt(1 - e2_ * (sinW * sinW));
  return ak0_ / w;
}

void TransverseMercator::Forward(double latitude, double longitude, double& northing,
                                 double& easting, double& convergence) const {
  const double phi = latitude;
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double cos2 = cosPhi * cosPhi;

  // Constants at the working latitude, which here is the point's own.
  const double R = RadiusFromSine(sinPhi);
  const double eta2 = cos2 * e2_ / oneMinusE2_;

  // Measured from the point to the central meridian: a point east of it has the larger longitude
  // and a negative L, which A1 = -R turns into an easting above the false easting.
  const double L = (lambda0_ - longitude) * cosPhi;
  const double L2 = L * L;

  const double c4 = cos2 * cos2;
  const double c6 = c4 * cos2;
  const double omega = phi + sinPhi * cosPhi * (u0_ + u2_ * cos2 + u4_ * c4 + u6_ * c6);
  const double S = k0_ * omega * r_;

  const double t = std::tan(phi);
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double t6 = t4 * t2;
  const double eta4 = eta2 * eta2;

  const double A2 = R * t / 2;
  const double A4 = (5 - t2 + eta2 * (9 + 4 * eta2)) / 12;
  const double A6 = (61 - 58 * t2 + t4 + eta2 * (270 - 330 * t2)) / 360;
  const double N = S - so_ + fn_ + A2 * L2 * (1 + L2 * (A4 + A6 * L2));

  const double A1 = -R;
  const double A3 = (1 - t2 + eta2) / 6;
  const double A5 = (5 - 18 * t2 + t4 + eta2 * (14 - 58 * t2)) / 120;
  const double A7 = (61 - 479 * t2 + 179 * t4 - t6) / 5040;
  const double E = fe_ + A1 * L * (1 + L2 * (A3 + L2 * (A5 + A7 * L2)));

  const double C1 = -t;
  const double C3 = (1 + 3 * eta2 + 2 * eta4) / 3;
  const double C5 = (2 - t2) / 15;
  // With C1 = -t, a point east of the central meridian gets a positive convergence in the northern
  // hemisphere.
  convergence = C1 * L * (1 + L2 * (C3 + C5 * L2));

  // The county surface: the whole grid value, false origin included, is raised.
  northing = (R + h_) * N / R;
  easting = (R + h_) * E / R;
}

TransverseMercator::Geodetic TransverseMercator::InversePass(double workingLatitude,
                                                             double northing,
                                                             double easting) const {
  const double R = RadiusFromSine(std::sin(workingLatitude));
  // The surface scaling is removed with R at the working latitude, not at the unknown point, so
  // the result depends on the start latitude.
  const double nEllipsoid = R * northing / (R + h_);
  const double eEllipsoid = R * easting / (R + h_);

  // Rectifying latitude, then the foot-point latitude.
  const double omega = (nEllipsoid - fn_ + so_) / rk0_;
  const double cosOmega = std::cos(omega);
  const double co2 = cosOmega * cosOmega;
  const double co4 = co2 * co2;
  const double co6 = co4 * co2;
  const double phiF =
      omega + std::sin(omega) * cosOmega * (v0_ + v2_ * co2 + v4_ * co4 + v6_ * co6);

  const double sinF = std::sin(phiF);
  const double cosF = std::cos(phiF);
  const double Rf = RadiusFromSine(sinF);
  // The easting offset in units of the radius at the foot point; it is positive east of the
  // central meridian.
  const double Q = (eEllipsoid - fe_) / Rf;
  const double Q2 = Q * Q;

  const double t = std::tan(phiF);
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double t6 = t4 * t2;
  const double eta2 = cosF * cosF * e2_ / oneMinusE2_;
  const double eta4 = eta2 * eta2;

  Geodetic g;
  const double B2 = -t * (1 + eta2) / 2;
  const double B4 = -(5 + 3 * t2 + eta2 * (1 - 9 * t2) - 4 * eta4) / 12;
  const double B6 = (61 + 90 * t2 + 45 * t4 + eta2 * (46 - 252 * t2 - 90 * t4)) / 360;
  g.latitude = phiF + B2 * Q2 * (1 + Q2 * (B4 + B6 * Q2));

  const double B3 = -(1 + 2 * t2 + eta2) / 6;
  const double B5 = (5 + 28 * t2 + 24 * t4 + eta2 * (6 + 8 * t2)) / 120;
  const double B7 = -(61 + 662 * t2 + 1320 * t4 + 720 * t6) / 5040;
  const double L = Q * (1 + Q2 * (B3 + Q2 * (B5 + B7 * Q2)));
  // A positive Q gives a longitude larger than lambda0.
  g.longitude = lambda0_ + L / cosF;

  const double D3 = -(1 + t2 - eta2) / 3;
  const double D5 = (2 + 5 * t2 + 3 * t4) / 15;
  g.convergence = t * Q * (1 + Q2 * (D3 + D5 * Q2));
  return g;
}

void TransverseMercator::Inverse(double northing, double easting, double startLatitude,
                                 double& latitude, double& longitude, double& convergence) const {
  // A point that could not be converted may have left a non-finite latitude;
  // starting from it would spoil every later point, so such a start restarts
  // from 0, the latitude held before any point.
  const double start = std::isfinite(startLatitude) ? startLatitude : 0.0;
  const Geodetic first = InversePass(start, northing, easting);
  // Only the first pass's latitude is used; its longitude and convergence are discarded.
  const Geodetic second = InversePass(first.latitude, northing, easting);
  latitude = second.latitude;
  longitude = second.longitude;
  convergence = second.convergence;
}

}  // namespace ostrel
