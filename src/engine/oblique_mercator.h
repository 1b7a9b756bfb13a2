#pragma once

#include "engine/zone_definition.h"

namespace ostrel {

// Hotine oblique Mercator in its rectified form, for the county zones along
// the North Shore. The zone gives the centre (phic = OriginLatitude, lambdac =
// CentralMeridian), the azimuth alphac of the central line at the centre
// (StandardParallel1, from north), the scale factor kc at the centre and the
// semi-major axis a. The eccentricity is fixed to GRS 80 whatever the zone's
// Flattening. The county surface height h scales the grid offsets by
// (N + h) / N, N being the prime-vertical radius at the working latitude,
// before the false origin (FalseNorthing, FalseEasting) is added.
//
// Sources: M. Hotine, "The orthomorphic projection of the spheroid", Empire
// Survey Review 8-9 (1946-47); J. P. Snyder, "Map Projections: A Working
// Manual", U.S. Geological Survey Professional Paper 1395 (1987), chapter 9
// "Oblique Mercator projection", the formulas for the ellipsoid with the
// central line given by its centre and its azimuth there, taken here in
// logarithmic form (ln E, B q) and with the rectified grid
// coordinates x, y turned from u, v by alphac. The conformal latitude goes
// back to the geodetic one by Snyder's series in sin 2chi to sin 8chi
// (chapter 3, "Auxiliary latitudes"), rewritten in powers of cos chi with the
// GRS 80 eccentricity (ConformalC2 to ConformalC8).
//
// Symbols after Hotine and Snyder: B, A, E are the constants of the
// aposphere, gamma0 the azimuth of the central line on it, mu the negated
// longitude of the natural origin. No grid scale factor is computed.
class ObliqueMercator {
 public:
  explicit ObliqueMercator(const ZoneDefinition& zone);

  // latitude, longitude: the geodetic position (radians, west negative).
  // northing, easting: grid coordinates (metres, false origin included); N
  // is taken at the point. convergence: grid north from true north (radians,
  // negative west of the centre's meridian).
  void Forward(double latitude, double longitude, double& northing, double& easting,
               double& convergence) const;

  // northing, easting: grid coordinates (metres).
  // startLatitude: the latitude (radians) at which the first of two passes
  // takes N; the second pass takes it at the first pass's latitude. A
  // non-finite start counts as 0.
  // latitude, longitude (radians, west negative) and convergence (radians)
  // as for Forward.
  void Inverse(double northing, double easting, double startLatitude, double& latitude,
               double& longitude, double& convergence) const;

 private:
  double RadiusOfCurvature(double workingLatitude) const;
  double Convergence(double S, double T, double sinDelta, double cosDelta) const;
  double LatitudeFromIsometric(double q) const;

  double a_, h_, falseNorthing_, falseEasting_;
  double alphac_, sinAlphac_, cosAlphac_;
  double B_;    // sqrt(1 + e'^2 cos^4 phic)
  double Ak_;   // A kc / B
  double lnE_;  // ln of Hotine's constant E
  double sinGamma0_, cosGamma0_;
  double mu_;  // -lambda0
};

}  // namespace ostrel
