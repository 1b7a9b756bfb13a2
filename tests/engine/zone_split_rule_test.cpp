/*
 * Checks the zone split rules against fixed values and against the zone catalogue. The first test
 * pins the count, order, kind and flags of the seven rules and selected keys, rows and latitudes.
 * The second test looks up each rule's zones through LookupZone and requires the dividing latitude
 * to fall between the lower zone's StandardParallel2 and the northern zone's StandardParallel1. It
 * also requires the counties named by the rules to equal the set that CountyHasSeveralZones
 * reports.
 */
#include "engine/zone_split_rule.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/county_list.h"
#include "engine/zone_catalogue.h"
#include "text/constants.h"

namespace ostrel {
namespace {

TEST(ZoneSplitRules, SevenRulesInTestOrder) {
  const auto rules = ZoneSplitRules();
  ASSERT_EQ(rules.size(), 7u);
  const ZoneSplitKind kinds[] = {ZoneSplitKind::Split,
                                 ZoneSplitKind::Split,
                                 ZoneSplitKind::SplitNorthShore,
                                 ZoneSplitKind::Split,
                                 ZoneSplitKind::NorthShoreOnly,
                                 ZoneSplitKind::Split,
                                 ZoneSplitKind::ThreeWayNorthShore};
  // Order is 1-based while k is 0-based, so rule k carries Order k+1. Only index 4 has KeyAtStart
  // set, and only index 6 has a non-empty OutputName.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(rules[k].Order, k + 1);
    EXPECT_EQ(rules[k].Kind, kinds[k]);
    EXPECT_EQ(rules[k].KeyAtStart, k == 4);
    EXPECT_EQ(rules[k].OutputName, k == 6 ? "SAINT AUBIN" : "");
  }
  EXPECT_EQ(rules[0].Key, "BELLWEATHER");
  // Latitudes are held in radians and compared exactly, so the table must form each one with the
  // same degrees-times-RadiansPerDegree product.
  EXPECT_EQ(rules[0].DividingLatitude1, 48.02 * RadiansPerDegree);
  EXPECT_EQ(rules[0].NorthRow, 8);
  EXPECT_EQ(rules[0].SouthRow, 9);
  // A row of -1 marks a row the rule does not use; the catalogue test skips every negative row.
  EXPECT_EQ(rules[0].CentralRow, -1);
  EXPECT_EQ(rules[4].Key, "LOON COUNTY");
  EXPECT_EQ(rules[4].NorthShoreRow, 48);
  EXPECT_EQ(rules[6].DividingLatitude1, 47.25 * RadiansPerDegree);
  EXPECT_EQ(rules[6].DividingLatitude2, 47.8333333333333 * RadiansPerDegree);
  EXPECT_EQ(rules[6].NorthShoreRow, 83);
}

// A dividing latitude lies between the zones it separates, and the rules
// cover exactly the counties with several zones.
TEST(ZoneSplitRules, FitTheCatalogue) {
  // Returns a default answer to any user-defined zone question, so the lookups below need no
  // interaction.
  class NoDialog : public UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } provider;
  std::set<int> counties;
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    SCOPED_TRACE(rule.County);
    for (const int row : {rule.NorthRow, rule.CentralRow, rule.SouthRow, rule.NorthShoreRow})
      if (row >= 0) {
        counties.insert(ZoneCountyNumber(row));
        EXPECT_EQ(CountyName(ZoneCountyNumber(row)), rule.County);
      }
    ZoneDefinition north, below;
    // A NorthShoreOnly rule has no north and south zones to compare, so only its rows are counted,
    // which is why the skip comes after the row loop.
    if (rule.Kind == ZoneSplitKind::NorthShoreOnly) continue;
    LookupZone(rule.NorthRow, north, provider);
    // For a three-way rule the band checked is north against central, with the second dividing
    // latitude (47.83 degrees rather than 47.25).
    LookupZone(rule.Kind == ZoneSplitKind::ThreeWayNorthShore ? rule.CentralRow : rule.SouthRow,
               below, provider);
    const double divide = rule.Kind == ZoneSplitKind::ThreeWayNorthShore ? rule.DividingLatitude2
                                                                         : rule.DividingLatitude1;
    EXPECT_GT(divide, below.StandardParallel2);
    EXPECT_LT(divide, north.StandardParallel1);
  }
  std::set<int> several;
  for (int county = 1; county <= CountyCount; ++county)
    if (CountyHasSeveralZones(county)) several.insert(county);
  // Set equality checks both directions: no rule names a single-zone county, and no multi-zone
  // county lacks a rule.
  EXPECT_EQ(counties, several);
}

}  // namespace
}  // namespace ostrel
