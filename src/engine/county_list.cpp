/*
 * Answers county questions from the generated CountyRows and ZoneRows tables. Every index is
 * bounds-checked first, so a bad number gives an empty name, county 0 or false instead of reading
 * past a table. It also builds the default county list in table order.
 */
#include "engine/county_list.h"

#include "engine/zone_table.h"

namespace ostrel {

namespace {
bool IsCounty(int countyNumber) { return countyNumber >= 1 && countyNumber <= CountyCount; }
}  // namespace

std::string_view CountyName(int countyNumber) {
  // County numbers start at 1, so county 1 reads CountyRows[0].
  return IsCounty(countyNumber) ? CountyRows[countyNumber - 1].Name : std::string_view();
}

int ZoneCountyNumber(int index) {
  return index >= 0 && index < ZoneCatalogueSize ? ZoneRows[index].CountyNumber : 0;
}

bool CountyHasSeveralZones(int countyNumber) {
  return IsCounty(countyNumber) && CountyRows[countyNumber - 1].ZoneCount > 1;
}

std::vector<std::string> DefaultCountyList() {
  std::vector<std::string> rows{std::string()};
  for (const CountyRow& county : CountyRows) {
    const std::string name = std::string(county.Name) + " County";
    rows.push_back(name);
    if (county.HasNorthShoreZone) rows.push_back(name + "/North Shore Zone");
  }
  return rows;
}

}  // namespace ostrel
