#pragma once

#include "engine/geodetic_state.h"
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
// Symbols after Hotine and Snyder, "Map Projections: A Working Manual" (1987):
// B, A, E are the constants of the aposphere, gamma0 the azimuth of the
// central line on it, mu the negated longitude of the natural origin.
class ObliqueMercator {
 public:
  explicit ObliqueMercator(const ZoneDefinition& zone);

  // s.Latitude, s.Longitude (radians, west negative) to grid northing and
  // easting (metres); sets s.TargetConvergence. N is taken at the point.
  void Forward(GeodeticState& s, double& northing, double& easting) const;

  // Grid northing and easting to s.Latitude, s.Longitude and
  // s.SourceConvergence. Two passes: the first takes N at the working latitude
  // held on entry (the previous point's), the second at the latitude the
  // first pass gives.
  void Inverse(double northing, double easting, GeodeticState& s) const;

 private:
  double RadiusOfCurvature(double workingLatitude) const;
  double Convergence(double S, double T, double sinDelta, double cosDelta) const;
  double LatitudeFromIsometric(double q) const;

  double a_, h_, falseNorthing_, falseEasting_;
  double alphac_, sinAlphac_, cosAlphac_;
  double B_;          // sqrt(1 + e'^2 cos^4 phic)
  double Ak_;         // A kc / B
  double lnE_;        // ln of Hotine's constant E
  double sinGamma0_, cosGamma0_;
  double mu_;         // -lambda0
};

}  // namespace ostrel
