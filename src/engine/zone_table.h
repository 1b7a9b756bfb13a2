#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/county_list.h"
#include "engine/zone_catalogue.h"
#include "engine/zone_definition.h"
#include "engine/zone_split_rule.h"

// The catalogue tables compiled from data/zones.csv and data/zone_split_rules.csv
// at build time. Only the engine's catalogue units read them.
namespace ostrel {

inline constexpr int ZoneSplitRuleCount = 7;

// One catalogue row as stored: the four angles are still decimal degrees.
struct ZoneRow {
  std::int16_t Datum;
  std::string_view Name;
  char StatePlaneZone;
  ProjectionType Type;
  double StandardParallel1;
  double StandardParallel2;
  double CentralMeridian;
  double OriginLatitude;
  double SurfaceHeight;
  double FalseNorthing;
  double FalseEasting;
  double ScaleFactor;
  double SemiMajorAxis;
  double Flattening;
  std::string_view ListLabel;  // list item text before the TAB characters
  int ListTabs;                // 1 to 3
  std::string_view SourceTag;  // appended in the source list only
  int CountyNumber;            // 1..87, 0 for a row of no county
};

// One county, numbered by its position (1..87, alphabetical order).
struct CountyRow {
  std::string_view Name;   // without the word County
  int FirstRow;            // its first county zone row (5..102)
  int ZoneCount;           // how many county zone rows it has in 5..102
  bool HasNorthShoreZone;  // one of them is an oblique North Shore zone
};

extern const std::array<ZoneRow, ZoneCatalogueSize> ZoneRows;
extern const std::array<CountyRow, CountyCount> CountyRows;
extern const std::array<ZoneSplitRule, ZoneSplitRuleCount> ZoneSplitRuleRows;

}  // namespace ostrel
