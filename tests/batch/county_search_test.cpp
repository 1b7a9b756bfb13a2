#include "batch/county_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "batch/zone_split.h"
#include "engine/projection_list.h"
#include "engine/zone_split_rule.h"
#include "text/constants.h"

namespace ostrel {
namespace {

TEST(CountyTag, FromTheFirstHyphenToTheNextOneAfterIt) {
  EXPECT_EQ(CountyTag("Ambrose County\t\t\tNAD83  -2-"), "-2-");
  EXPECT_EQ(CountyTag("Corran County/North Shore Zone\tNAD83  -16L-"), "-16L-");
  EXPECT_EQ(CountyTag("Saint Aubin County/North Zone\t\tNAD83  -69N- St. Aubin St Aubin"), "-69N-");
  EXPECT_EQ(CountyTag("North State Plane\t\t\tNAD83"), "");
  EXPECT_EQ(CountyTag("x -4"), "");
  EXPECT_EQ(TagNumber("-16L-"), 16);
  EXPECT_EQ(TagNumber("-1-"), 1);
  EXPECT_EQ(TagNumber("-N-"), 0);
}

// Every county zone row has a tag of its own, found first on that row.
TEST(CountyRowSearch, EveryRowIsFoundByItsTag) {
  const CountyRowSearch rows;
  for (int row = FirstCountyZoneRow; row <= LastCountyZoneRow; ++row) {
    ASSERT_FALSE(rows.Tag(row).empty()) << row;
    EXPECT_EQ(rows.FindTag(rows.Tag(row)), row);
  }
  EXPECT_EQ(rows.FindTag("-4n-"), -1);  // tags keep their letter case
  EXPECT_EQ(rows.Tag(LastCountyZoneRow + 1), "");
}

TEST(CountyRowSearch, CountyNameWithZoneWordIgnoringCase) {
  const CountyRowSearch rows;
  EXPECT_EQ(rows.FindCounty("", "ambrose"), 6);
  EXPECT_EQ(rows.FindCounty("", "Bellweather"), 8);  // a split county's first row is its north zone
  EXPECT_EQ(rows.FindCounty("SOUTH", "Bellweather"), 9);
  EXPECT_EQ(rows.FindCounty("North Shore", "Corran"), 24);
  EXPECT_EQ(rows.FindCounty("", "Loon"), 47);         // "Loon River County" does not hold "Loon County"
  EXPECT_EQ(rows.FindCounty("", "Atlantis"), -1);
  EXPECT_EQ(rows.FindCounty("Lake", "Corran"), -1);
}

TEST(CountyWords, SplitAtBlanksEightAtMost) {
  EXPECT_EQ(CountyWords("  Lac  des Pins ", "North Shore"),
            (std::vector<std::string>{"Lac", "des", "Pins", "North", "Shore"}));
  EXPECT_EQ(CountyWords("a b c d e f", "g h i j"),
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
  EXPECT_TRUE(CountyWords("", "").empty());

  const CountyRowSearch rows;
  EXPECT_EQ(rows.FindAllWords(CountyWords("saint aubin", "central")), 81);
  EXPECT_EQ(rows.FindAllWords(CountyWords("St. Aubin", "North Shore")), 83);
  EXPECT_EQ(rows.FindAllWords(CountyWords("Castine", "Central")), -1);
  // Words beyond the eighth are not searched for.
  EXPECT_EQ(rows.FindAllWords(CountyWords("Castine County Zone North NAD83 - 11N Castine", "Atlantis")), 16);
}

// The split counties take the zone their latitude lies in, by the rule's
// dividing latitudes; other rows have no split.
TEST(SplitCountyZone, ByTheDividingLatitudes) {
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    SCOPED_TRACE(rule.County);
    if (rule.Kind == ZoneSplitKind::NorthShoreOnly) {
      EXPECT_FALSE(SplitCountyZone(rule.NorthShoreRow, 0.8).has_value());
      continue;
    }
    ASSERT_TRUE(IsSplitNorthRow(rule.NorthRow));
    const double d1 = rule.DividingLatitude1;
    const auto below = SplitCountyZone(rule.NorthRow, std::nextafter(d1, 0.0));
    EXPECT_EQ(below->Row, rule.SouthRow);
    EXPECT_EQ(below->Word, "South");
    const double d2 = rule.Kind == ZoneSplitKind::ThreeWayNorthShore ? rule.DividingLatitude2 : d1;
    if (d2 != d1) {
      const auto central = SplitCountyZone(rule.NorthRow, d1);
      EXPECT_EQ(central->Row, rule.CentralRow);
      EXPECT_EQ(central->Word, "Central");
    }
    const auto at = SplitCountyZone(rule.NorthRow, d2);
    EXPECT_EQ(at->Row, rule.NorthRow);
    EXPECT_EQ(at->Word, "North");
    EXPECT_FALSE(SplitCountyZone(rule.SouthRow, d1 - 1).has_value());
  }
  EXPECT_FALSE(IsSplitNorthRow(6));
  EXPECT_FALSE(IsSplitNorthRow(-1));
  EXPECT_EQ(SplitCountyZone(80, 47.5 * RadiansPerDegree)->Row, 81);  // Saint Aubin, central band
}

}  // namespace
}  // namespace ostrel
