#pragma once

#include <string>
#include <vector>

#include "engine/zone_catalogue.h"
#include "text/constants.h"

namespace ostrel::test {

// The user-defined project zone as a user might type it.
inline UserDefinedZoneAnswer SampleUserZone() {
  UserDefinedZoneAnswer answer;
  answer.ProjZoneName = "Test Project";
  answer.StatePlane = 'S';
  answer.YConst = 162000;
  answer.XConst = 1300000;
  answer.CombFact = 0.99995;
  return answer;
}

class SampleZoneProvider : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override { return SampleUserZone(); }
};

// Every catalogue row, the user-defined one with the sample values.
inline std::vector<ZoneDefinition> AllCatalogueRows() {
  SampleZoneProvider provider;
  std::vector<ZoneDefinition> rows(ZoneCatalogueSize);
  for (int index = 0; index < ZoneCatalogueSize; ++index) LookupZone(index, rows[index], provider);
  return rows;
}

// The classes of rows the definitions are proven and reported by.
inline std::string RowClass(const ZoneDefinition& zone) {
  switch (zone.Type) {
    case ProjectionType::Geo: return "latitude and longitude";
    case ProjectionType::T:
      if (zone.SurfaceHeight != 0) return "county transverse Mercator";
      return zone.ScaleFactor == 0.9996 ? "UTM (NAD83)" : "county transverse Mercator 96";
    case ProjectionType::UTM: return "UTM (NAD27)";
    case ProjectionType::L:
      return zone.SemiMajorAxis == 6378137 ? "state plane (NAD83)" : "county Lambert";
    case ProjectionType::O: return "county oblique Mercator";
    case ProjectionType::SP: return "state plane (NAD27)";
    case ProjectionType::Proj: return "project zone (NAD27)";
  }
  return {};
}

// The area, in degrees, over which a row's definition is proven.
struct Area {
  double South, North, West, East;
};

// The state spans 43.5 to 49.4 degrees north and 89.5 to 97.25 degrees west.
// A county zone is proven over a box around its origin at least as large as a
// county (1 degree of latitude by 1.4 degrees of longitude, about 111 by 108
// km); a state plane zone over the state's longitudes and the latitudes of its
// project bands (NAD27 project zones: those of their state plane zone); a UTM zone over the state's
// extent within the zone (zone 15 extended: the whole state).
inline Area AreaOf(const ZoneDefinition& zone) {
  const double phi0 = zone.OriginLatitude / RadiansPerDegree;
  const double lambda0 = zone.CentralMeridian / RadiansPerDegree;
  switch (zone.Type) {
    case ProjectionType::Geo: return {43.5, 49.4, -97.25, -89.5};
    case ProjectionType::L:
      if (zone.SemiMajorAxis != 6378137)
        return {phi0 - 0.5, phi0 + 0.5, lambda0 - 0.7, lambda0 + 0.7};
      break;
    case ProjectionType::T:
    case ProjectionType::UTM:
      if (zone.ScaleFactor != 0.9996) return {phi0 - 0.5, phi0 + 0.5, lambda0 - 0.7, lambda0 + 0.7};
      if (lambda0 == -99) return {43.5, 49.4, -97.25, -96};
      if (lambda0 == -87) return {43.5, 49.4, -90, -89.5};
      return {43.5, 49.4, -97.25, -89.5};
    case ProjectionType::O: return {phi0 - 0.5, phi0 + 0.5, lambda0 - 0.7, lambda0 + 0.7};
    case ProjectionType::SP:
    case ProjectionType::Proj: break;
  }
  switch (zone.StatePlaneZone) {
    case 'N': return {46.5, 49.25, -97.25, -89.5};
    case 'C': return {45.25, 47.5, -97.25, -89.5};
    default: return {43.5, 45.75, -97.25, -89.5};
  }
}

// Calls visit(latitude, longitude) in degrees at the 21 x 21 = 441 corners of
// an even grid over the area.
template <class Visit>
void ForEachProofPoint(const Area& area, Visit visit) {
  constexpr int Steps = 20;
  for (int i = 0; i <= Steps; ++i) {
    for (int j = 0; j <= Steps; ++j) {
      visit(area.South + (area.North - area.South) * i / Steps,
            area.West + (area.East - area.West) * j / Steps);
    }
  }
}

}  // namespace ostrel::test
