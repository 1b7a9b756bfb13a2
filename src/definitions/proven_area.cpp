/*
 * Gives the box of latitudes and longitudes, in degrees, over which a row is compared: a box
 * around the origin for county zones, the state or part of it for transverse Mercator rows at
 * scale 0.9996, and a latitude band for state plane rows.
 */
#include "definitions/proven_area.h"

#include "text/constants.h"

namespace ostrel {

namespace {

constexpr double CountyReach = 0.75;  // degrees each way from a county zone's origin

}  // namespace

GeographicArea ProvenArea(const ZoneDefinition& zone) {
  const double phi0 = zone.OriginLatitude / RadiansPerDegree;
  const double lambda0 = zone.CentralMeridian / RadiansPerDegree;
  // For an origin at 45 degrees north the box spans 44.25 to 45.75 degrees.
  const GeographicArea county{phi0 - CountyReach, phi0 + CountyReach, lambda0 - CountyReach,
                              lambda0 + CountyReach};
  switch (zone.Type) {
    case ProjectionType::Geo: return {43.5, 49.4, -97.25, -89.5};
    case ProjectionType::L:
      if (zone.SemiMajorAxis != 6378137) return county;
      break;
    case ProjectionType::T:
    case ProjectionType::UTM:
      if (zone.ScaleFactor != 0.9996) return county;
      // A central meridian of -99 or -87 keeps only the state's longitudes east to -96 or from
      // -90.
      if (lambda0 == -99) return {43.5, 49.4, -97.25, -96};
      if (lambda0 == -87) return {43.5, 49.4, -90, -89.5};
      return {43.5, 49.4, -97.25, -89.5};
    case ProjectionType::O: return county;
    case ProjectionType::SP:
    case ProjectionType::Proj: break;
  }
  switch (zone.StatePlaneZone) {
    case 'N': return {46.5, 49.25, -97.25, -89.5};
    case 'C': return {45.25, 47.5, -97.25, -89.5};
    // Any letter other than N or C gets the southern band.
    default: return {43.5, 45.75, -97.25, -89.5};
  }
}

}  // namespace ostrel
