#include "engine/grid_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/list_rows.h"
#include "engine/oblique_mercator.h"
#include "engine/transverse_mercator.h"
#include "engine/zone_index.h"

namespace ostrel {

namespace {

constexpr double Grs80A = 6378137;

// Half the step of the numeric factors: about 30 m on the ground, small
// enough that the curvature of the grid line stays below 1e-12 of the factor,
// large enough that rounding of the grid coordinates does as well.
constexpr double HalfStep = 5e-6;

struct GridPoint {
  double northing = 0;
  double easting = 0;
};

GridPoint Forward(const ZoneDefinition& zone, double latitude, double longitude) {
  GridPoint p;
  double convergence = 0;
  if (zone.Type == ProjectionType::O) {
    ObliqueMercator(zone).Forward(latitude, longitude, p.northing, p.easting, convergence);
  } else {
    TransverseMercator(zone).Forward(latitude, longitude, p.northing, p.easting, convergence);
  }
  return p;
}

double PrimeVerticalRadius(const ZoneDefinition& zone, double latitude) {
  const double e2 = zone.Flattening * (2 - zone.Flattening);
  const double sinPhi = std::sin(latitude);
  return zone.SemiMajorAxis / std::sqrt(1 - e2 * sinPhi * sinPhi);
}

double NumericScaleFactor(const ZoneDefinition& zone, const GeodeticState& at) {
  const GridPoint east = Forward(zone, at.Latitude, at.Longitude + HalfStep);
  const GridPoint west = Forward(zone, at.Latitude, at.Longitude - HalfStep);
  // The transverse Mercator zones scale their grid by the h of their table
  // (the enlarged ellipsoid of "Transverse Mercator 96" has none); the
  // oblique rows' surface is the ellipsoid.
  const double N = PrimeVerticalRadius(zone, at.Latitude);
  const double h = zone.Type == ProjectionType::O ? 0 : zone.SurfaceHeight;
  const double onSurface = (N + h) * std::cos(at.Latitude) * 2 * HalfStep;
  return std::hypot(east.northing - west.northing, east.easting - west.easting) / onSurface;
}

}  // namespace

double ZoneSurfaceHeight(const ZoneDefinition& zone) {
  if (!CountyZoneRange.Contains(zone.Index) && zone.Index != BadCountyRow) return 0;
  if (zone.Type == ProjectionType::O) return 0;
  // A county zone is raised either by its ellipsoid (the Lambert rows, whose
  // formulas see h only through a = 6378137 + h, and the enlarged ellipsoid of
  // "Transverse Mercator 96") or by scaling its grid by (N + h) / N.
  if (zone.SemiMajorAxis != Grs80A) return zone.SemiMajorAxis - Grs80A;
  return zone.SurfaceHeight;
}

double GridScaleFactor(const ZoneDefinition& zone, const GeodeticState& afterForward) {
  switch (zone.Type) {
    case ProjectionType::L:
    case ProjectionType::SP: return afterForward.TargetScaleFactor;
    case ProjectionType::Proj: return afterForward.TargetScaleFactor / zone.ScaleFactor;
    default: return NumericScaleFactor(zone, afterForward);
  }
}

double GridConvergence(const ZoneDefinition& zone, const GeodeticState& afterForward) {
  if (zone.Type != ProjectionType::O) return afterForward.TargetConvergence;
  const GridPoint north = Forward(zone, afterForward.Latitude + HalfStep, afterForward.Longitude);
  const GridPoint south = Forward(zone, afterForward.Latitude - HalfStep, afterForward.Longitude);
  // The meridian's image points east of grid north where the convergence is
  // negative.
  return std::atan2(south.easting - north.easting, north.northing - south.northing);
}

bool FarOutsideZone(const ZoneDefinition& zone, double northing, double easting,
                    const GeodeticState& afterForward, double scale) {
  const ZoneKind kind = ZoneIndex(zone.Index).Kind();
  if (kind == ZoneKind::Geographic) return false;
  if (northing < 0 || easting < 0) return true;
  if (kind == ZoneKind::Utm) return scale - 1 > 1.0 / 1000;
  if (std::abs(scale - 1) > 1.0 / 5000) return true;
  return (kind == ZoneKind::County || kind == ZoneKind::CountySecondDefinition) &&
         zone.Type != ProjectionType::O &&
         DistanceFromOrigin(zone, afterForward.Latitude, afterForward.Longitude) > CountyZoneReach;
}

double DistanceFromOrigin(const ZoneDefinition& zone, double latitude, double longitude) {
  const double e2 = zone.Flattening * (2 - zone.Flattening);
  const double sinPhi0 = std::sin(zone.OriginLatitude);
  const double R = zone.SemiMajorAxis * std::sqrt(1 - e2) / (1 - e2 * sinPhi0 * sinPhi0);
  const double halfDLat = (latitude - zone.OriginLatitude) / 2;
  const double halfDLon = (longitude - zone.CentralMeridian) / 2;
  const double h =
      std::sin(halfDLat) * std::sin(halfDLat) +
      std::cos(zone.OriginLatitude) * std::cos(latitude) * std::sin(halfDLon) * std::sin(halfDLon);
  return 2 * R * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace ostrel
