#include "survey/grid_factors.h"

#include <cmath>

#include "engine/list_rows.h"
#include "engine/oblique_mercator.h"
#include "engine/transverse_mercator.h"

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

constexpr Ellipsoid DatumEllipsoid(int datum) {
  return datum == 27 ? Ellipsoid{Clarke1866A, Clarke1866F * (2 - Clarke1866F)}
                     : Ellipsoid{Grs80A, Grs80F * (2 - Grs80F)};
}

// Half the step of the numeric scale factor: about 30 m on the ground, small
// enough that the curvature of the grid line stays below 1e-12 of the factor,
// large enough that rounding of the grid coordinates does as well.
constexpr double HalfStep = 5e-6;

}  // namespace

double GaussianMeanRadius(int datum, double latitude) {
  const Ellipsoid e = DatumEllipsoid(datum);
  const double sinPhi = std::sin(latitude);
  return e.a * std::sqrt(1 - e.e2) / (1 - e.e2 * sinPhi * sinPhi);
}

double ZoneSurfaceHeight(const ZoneDefinition& zone) {
  if (!CountyZoneRange.Contains(zone.Index) && zone.Index != BadCountyRow) return 0;
  // A county zone is raised either by its ellipsoid (the Lambert rows, whose
  // formulas see h only through a = 6378137 + h, and the enlarged ellipsoid of
  // "Transverse Mercator 96") or by scaling its grid by (N + h) / N.
  if (zone.SemiMajorAxis != Grs80A) return zone.SemiMajorAxis - Grs80A;
  return zone.SurfaceHeight;
}

double NumericScaleFactor(const ZoneDefinition& zone, const GeodeticState& at) {
  const double east = at.Longitude + HalfStep;
  const double west = at.Longitude - HalfStep;
  double n1 = 0, e1 = 0, n2 = 0, e2 = 0;
  double convergence = 0;
  if (zone.Type == ProjectionType::O) {
    const ObliqueMercator projection(zone);
    projection.Forward(at.Latitude, east, n1, e1, convergence);
    projection.Forward(at.Latitude, west, n2, e2, convergence);
  } else {
    const TransverseMercator projection(zone);
    projection.Forward(at.Latitude, east, n1, e1, convergence);
    projection.Forward(at.Latitude, west, n2, e2, convergence);
  }
  const double a = zone.SemiMajorAxis;
  const double f = zone.Flattening;
  const double e2sq = f * (2 - f);
  const double sinPhi = std::sin(at.Latitude);
  const double N = a / std::sqrt(1 - e2sq * sinPhi * sinPhi);
  // N on the zone's own ellipsoid, raised by the h its grid is scaled by.
  const double onSurface = (N + zone.SurfaceHeight) * std::cos(at.Latitude) * 2 * HalfStep;
  return std::hypot(n1 - n2, e1 - e2) / onSurface;
}

double ElevationFactor(const ZoneDefinition& zone, double latitude, double height) {
  const double R = GaussianMeanRadius(zone.Datum, latitude);
  return (R + ZoneSurfaceHeight(zone)) / (R + height);
}

double GridScaleFactor(const ZoneDefinition& zone, const GeodeticState& afterForward) {
  switch (zone.Type) {
    case ProjectionType::L:
    case ProjectionType::SP: return afterForward.TargetScaleFactor;
    case ProjectionType::Proj: return afterForward.TargetScaleFactor / zone.ScaleFactor;
    default: return NumericScaleFactor(zone, afterForward);
  }
}

}  // namespace ostrel
