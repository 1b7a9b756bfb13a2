/*
 * Picks zone words and rows for counties whose zone is split by latitude. It walks ZoneSplitRules
 * in order, and the first rule whose key matches the county, or whose NorthRow equals the row,
 * decides.
 */
#include "batch/zone_split.h"

#include <string>

#include "engine/zone_split_rule.h"
#include "text/letter_case.h"

namespace ostrel {

namespace {

constexpr std::string_view North = "NORTH";
constexpr std::string_view Central = "CENTRAL";
constexpr std::string_view South = "SOUTH";
constexpr std::string_view NorthShore = "NORTH SHORE";

bool KeyMatches(const ZoneSplitRule& rule, std::string_view countyText) {
  return rule.KeyAtStart ? StartsWithIgnoringCase(countyText, rule.Key)
                         : ContainsIgnoringCase(countyText, rule.Key);
}

// A latitude exactly on DividingLatitude1 counts as north.
std::string_view SplitWord(const ZoneSplitRule& rule, double latitude) {
  return latitude >= rule.DividingLatitude1 ? North : South;
}

// Below the first line is south, below the second central, otherwise north; with lines at 30 and
// 31, a latitude of 30.5 gives CENTRAL.
std::string_view ThreeWayWord(const ZoneSplitRule& rule, double latitude) {
  if (latitude < rule.DividingLatitude1) return South;
  return latitude < rule.DividingLatitude2 ? Central : North;
}

}  // namespace

ZoneWordChoice ChooseZoneWord(std::string_view county, bool northShore, double latitude) {
  // Keys are matched against the name with " County" appended, so a key may include that word or
  // anchor on it.
  const std::string countyText = std::string(county) + " County";
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    if (!KeyMatches(rule, countyText)) continue;
    switch (rule.Kind) {
      case ZoneSplitKind::Split: return {SplitWord(rule, latitude), {}};
      case ZoneSplitKind::SplitNorthShore:
        return {northShore ? NorthShore : SplitWord(rule, latitude), {}};
      // Off the north shore, this kind gives an empty word.
      case ZoneSplitKind::NorthShoreOnly: return {northShore ? NorthShore : std::string_view(), {}};
      case ZoneSplitKind::ThreeWayNorthShore:
        return {northShore ? NorthShore : ThreeWayWord(rule, latitude), rule.OutputName};
    }
  }
  // A county that no rule matches gets an empty choice.
  return {};
}

int SplitRowByLatitude(int row, double latitude) {
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    // A rule with a negative NorthRow never matches, even when row is negative too.
    if (rule.NorthRow < 0 || rule.NorthRow != row) continue;
    if (latitude < rule.DividingLatitude1) return rule.SouthRow;
    if (rule.Kind == ZoneSplitKind::ThreeWayNorthShore && latitude < rule.DividingLatitude2)
      return rule.CentralRow;
    // At or north of the dividing latitudes the north row itself is kept, and a row that no rule
    // names is returned unchanged.
    return row;
  }
  return row;
}

bool IsZoneSplitNorthRow(int row) {
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    if (rule.NorthRow >= 0 && rule.NorthRow == row) return true;
  }
  return false;
}

}  // namespace ostrel
