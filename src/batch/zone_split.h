#pragma once

#include <string_view>

namespace ostrel {

// The zone word a zone-split rule gives a record, and the county name that
// the three-way rule writes instead of the record's own.
struct ZoneWordChoice {
  std::string_view ZoneWord;    // "NORTH", "CENTRAL", "SOUTH", "NORTH SHORE" or empty
  std::string_view OutputName;  // empty unless the deciding rule has one
};

// The first zone-split rule whose key occurs in county + " County" (letter
// case ignored; at its start for a rule that requires it) decides the zone
// word of a record at `latitude` (radians); every other county has none.
ZoneWordChoice ChooseZoneWord(std::string_view county, bool northShore, double latitude);

// A county split by latitude is found by its north row; the row of the zone
// the latitude (radians) lies in replaces it. Any other row is returned as is.
int SplitRowByLatitude(int row, double latitude);

// Whether `row` is the north row of a county that the rules split by latitude.
bool IsZoneSplitNorthRow(int row);

}  // namespace ostrel
