#pragma once

#include <span>
#include <string_view>

namespace ostrel {

// How a county with more than one zone picks the zone word of a record.
enum class ZoneSplitKind {
  Split,               // "NORTH" at or above the dividing latitude, else "SOUTH"
  SplitNorthShore,     // "NORTH SHORE" when the record is flagged, else as Split
  NorthShoreOnly,      // "NORTH SHORE" when the record is flagged, else no zone word
  ThreeWayNorthShore,  // "NORTH SHORE" when flagged; else SOUTH, CENTRAL, NORTH by two latitudes
};

// One zone-split rule of the whole-file jobs. The rules are tested in their
// order; the first whose key occurs in the record's county name decides.
struct ZoneSplitRule {
  int Order = 0;
  std::string_view County;  // county name as the catalogue writes it
  std::string_view Key;     // upper case; searched with letter case ignored
  bool KeyAtStart = false;  // the key must stand at the start of the searched text
  ZoneSplitKind Kind = ZoneSplitKind::Split;
  double DividingLatitude1 = 0;  // radians; three-way: SOUTH below, CENTRAL from it
  double DividingLatitude2 = 0;  // radians; three-way only: NORTH at or above it
  std::string_view OutputName;   // replaces the record's county name (three-way rule only)
  int NorthRow = -1;             // catalogue rows of the county's zones, -1 when it has none
  int CentralRow = -1;
  int SouthRow = -1;
  int NorthShoreRow = -1;
};

// The seven rules, in the order they are tested.
std::span<const ZoneSplitRule> ZoneSplitRules();

}  // namespace ostrel
