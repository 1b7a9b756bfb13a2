#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The zone of a county with several zones that a position's latitude falls
// in, with its zone word ("North", "Central" or "South").
struct SplitZone {
  int Row = -1;
  std::string_view Word;
};

// True when `row` is the north row of a county that the zone-split rules
// divide by latitude (the first row the county search finds for it).
bool IsSplitNorthRow(int row);

// For the north row of such a county, the zone that the NAD83 latitude
// (radians) lies in by the rule's dividing latitudes: the south zone below the
// first, the central zone (three-way counties) below the second, else the
// north zone. No value for any other row.
std::optional<SplitZone> SplitCountyZone(int row, double latitude);

}  // namespace ostrel
