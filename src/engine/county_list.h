#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The counties, numbered 1..87 in alphabetical order as the county tags of the
// source projection list number them.
inline constexpr int CountyCount = 87;

// The county's name without the word County; empty for a number outside 1..87.
std::string_view CountyName(int countyNumber);

// The county a catalogue row belongs to (county zones, the second definition
// of row 268 and the county project zones); 0 for any other row.
int ZoneCountyNumber(int index);

// True for the seven counties whose coordinate system has more than one zone.
bool CountyHasSeveralZones(int countyNumber);

// The rows of the default county list: an empty row, then "<County> County"
// for every county, followed by "<County> County/North Shore Zone" for the
// counties with a north-shore zone.
std::vector<std::string> DefaultCountyList();

}  // namespace ostrel
