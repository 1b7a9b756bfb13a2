#pragma once

#include <string>
#include <vector>

#include "definitions/proven_area.h"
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
using Area = GeographicArea;
inline Area AreaOf(const ZoneDefinition& zone) { return ProvenArea(zone); }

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
