/*
 * These tests cover ChooseZoneWord, which picks a county's zone word and output name from the
 * county, a north-shore flag and a latitude. They also cover SplitRowByLatitude and
 * IsZoneSplitNorthRow, which move a north catalogue row to the row of the zone its latitude falls
 * in. The tables give latitudes in degrees, and Degrees converts them before each call.
 */
#include "batch/zone_split.h"

#include <gtest/gtest.h>

#include "text/constants.h"

namespace ostrel {
namespace {

// The functions under test take latitudes in radians.
constexpr double Degrees(double d) { return d * RadiansPerDegree; }

TEST(ChooseZoneWord, TheFirstMatchingRuleDecides) {
  struct Case {
    const char* county;
    bool northShore;
    double latitudeDeg;
    const char* zoneWord;
    const char* outputName;
  };
  // Counties match in any case, and "St." is read as "Saint". Saint Aubin alone gets an output
  // name. Bellweather ignores the north-shore flag: 48.0 is SOUTH, while 48.02 and 48.1 are NORTH.
  // Plain Loon, Red Loon and Alder without a rule get an empty word.
  const Case cases[] = {
      {"Bellweather", false, 48.1, "NORTH", ""},
      {"BELLWEATHER", true, 48.0, "SOUTH", ""},    // no north shore in this county
      {"Bellweather", false, 48.02, "NORTH", ""},  // at the dividing latitude
      {"Castine", false, 46.5, "SOUTH", ""},
      {"Corran", true, 46.0, "NORTH SHORE", ""},
      {"Corran", false, 48.0, "NORTH", ""},
      {"Ivesdale", false, 47.4, "SOUTH", ""},
      {"Loon", true, 47.0, "NORTH SHORE", ""},
      {"Loon", false, 49.5, "", ""},
      {"Loon River", false, 49.5, "NORTH", ""},
      {"Loon River", true, 49.0, "SOUTH", ""},
      {"Red Loon", false, 49.5, "", ""},
      {"Saint Aubin", false, 47.0, "SOUTH", "SAINT AUBIN"},
      {"St. Aubin", false, 47.5, "CENTRAL", "SAINT AUBIN"},
      {"Saint Aubin", false, 47.8333333333333, "NORTH", "SAINT AUBIN"},
      {"Saint Aubin", true, 47.0, "NORTH SHORE", "SAINT AUBIN"},
      {"Alder", true, 47.0, "", ""},
  };
  for (const Case& c : cases) {
    const ZoneWordChoice choice = ChooseZoneWord(c.county, c.northShore, Degrees(c.latitudeDeg));
    EXPECT_EQ(choice.ZoneWord, c.zoneWord) << c.county << " " << c.latitudeDeg;
    EXPECT_EQ(choice.OutputName, c.outputName) << c.county;
  }
}

TEST(SplitRowByLatitude, NorthRowsGiveWayToTheZoneOfTheLatitude) {
  struct Case {
    int row;
    double latitudeDeg;
    int expected;
  };
  // Row 80 splits three ways: 47.0 goes to 82, 47.5 to 81 and 48.0 stays at 80. Rows that are not
  // north rows, such as 47, 9 and 5, come back unchanged at any latitude.
  const Case cases[] = {
      {8, 48.1, 8},   {8, 48.0, 9},   {22, 47.0, 23}, {39, 47.6, 39},
      {49, 49.0, 50}, {80, 47.0, 82}, {80, 47.5, 81}, {80, 48.0, 80},
      {47, 40.0, 47}, {9, 49.0, 9},   {5, 40.0, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitRowByLatitude(c.row, Degrees(c.latitudeDeg)), c.expected) << c.row;
  }
  for (int row : {8, 16, 22, 39, 49, 80}) EXPECT_TRUE(IsZoneSplitNorthRow(row)) << row;
  // Rows that a split leads to, such as 9 and 81, and -1 are not north rows themselves.
  for (int row : {5, 9, 47, 48, 81, -1}) EXPECT_FALSE(IsZoneSplitNorthRow(row)) << row;
}

}  // namespace
}  // namespace ostrel
