/*
 * Checks the county tables: CountyName numbers the counties 1 to CountyCount in alphabetical order
 * and gives an empty name outside that range, ZoneCountyNumber maps catalogue rows to counties
 * with 0 for rows without one, and DefaultCountyList builds the list of county rows.
 */
#include "engine/county_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ostrel {
namespace {

TEST(CountyList, NamesInAlphabeticalOrder) {
  EXPECT_EQ(CountyName(1), "Alder");
  EXPECT_EQ(CountyName(37), "Lac des Pins");
  EXPECT_EQ(CountyName(69), "Saint Aubin");
  EXPECT_EQ(CountyName(87), "Yarrow");
  // Numbers outside 1..87 give an empty name.
  EXPECT_EQ(CountyName(0), "");
  EXPECT_EQ(CountyName(88), "");
  // Strictly increasing, so no two counties share a name.
  for (int county = 2; county <= CountyCount; ++county)
    EXPECT_LT(CountyName(county - 1), CountyName(county));
}

TEST(CountyList, RowsBelongToTheirCounty) {
  EXPECT_EQ(ZoneCountyNumber(5), 1);
  EXPECT_EQ(ZoneCountyNumber(8), 4);
  // Rows 8 and 268 both belong to county 4.
  EXPECT_EQ(ZoneCountyNumber(268), 4);
  EXPECT_EQ(ZoneCountyNumber(84), 69);
  EXPECT_EQ(ZoneCountyNumber(102), 87);
  EXPECT_EQ(ZoneCountyNumber(254), 19);
  // Rows with no county, a negative index among them, give 0.
  for (const int index : {0, 1, 4, 103, 108, 251, 263, 264, 267, 269, -1})
    EXPECT_EQ(ZoneCountyNumber(index), 0) << index;
}

TEST(CountyList, SevenCountiesHaveSeveralZones) {
  std::set<int> several;
  // The loop includes 0 and CountyCount + 1, which must not be counted.
  for (int county = 0; county <= CountyCount + 1; ++county)
    if (CountyHasSeveralZones(county)) several.insert(county);
  EXPECT_EQ(several, (std::set<int>{4, 11, 16, 31, 38, 39, 69}));
}

TEST(CountyList, DefaultCountyListAddsTheNorthShoreZones) {
  const std::vector<std::string> rows = DefaultCountyList();
  // 91 rows: an empty first row, 87 counties and three North Shore rows.
  ASSERT_EQ(rows.size(), 91u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "Alder County");
  EXPECT_EQ(rows[90], "Yarrow County");
  std::vector<std::string> shore;
  for (std::size_t k = 1; k < rows.size(); ++k)
    if (rows[k].ends_with("/North Shore Zone")) {
      shore.push_back(rows[k]);
      // Each North Shore row directly follows its own county.
      EXPECT_EQ(rows[k], rows[k - 1] + "/North Shore Zone");
    }
  EXPECT_EQ(shore, (std::vector<std::string>{"Corran County/North Shore Zone",
                                             "Loon County/North Shore Zone",
                                             "Saint Aubin County/North Shore Zone"}));
}

}  // namespace
}  // namespace ostrel
