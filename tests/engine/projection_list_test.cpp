/*
 * Checks the texts of the projection list items for source and target choice: sample items by
 * index, the tab padding and datum suffix of each catalogue row, the tags that only source items
 * of rows 5 to 102 carry, and a case-blind county search. A source item is its target item
 * followed by the tag, so each source item must start with the target item. Indices outside the
 * list give an empty string.
 */
#include "engine/projection_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/county_list.h"
#include "engine/zone_catalogue.h"

namespace ostrel {
namespace {

// Uppercases byte by byte; the cast to unsigned char keeps std::toupper defined for bytes above
// 127.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(ProjectionList, ItemTextsOfTheExamples) {
  struct Case {
    int index;
    const char* target;
    const char* source;
  };
  // Rows 80 and 84 show that a source item may carry extra words after the closing dash of its
  // tag.
  const Case cases[] = {
      {0, "Latitude & Longitude\t\tNAD83", "Latitude & Longitude\t\tNAD83"},
      {1, "Universal Transverse Mercator (15E)\tNAD83",
       "Universal Transverse Mercator (15E)\tNAD83"},
      {5, "Alder County\t\t\tNAD83", "Alder County\t\t\tNAD83  -1-"},
      {8, "Bellweather County/North Zone *Good*\tNAD83",
       "Bellweather County/North Zone *Good*\tNAD83  -4N-"},
      {24, "Corran County/North Shore Zone\tNAD83", "Corran County/North Shore Zone\tNAD83  -16L-"},
      {47, "Loon County\t\t\tNAD83", "Loon County\t\t\tNAD83  -38M-"},
      {80, "Saint Aubin County/North Zone\t\tNAD83",
       "Saint Aubin County/North Zone\t\tNAD83  -69N- St. Aubin St Aubin"},
      {84, "Saint Aubin County/Transv Merc 96\tNAD83",
       "Saint Aubin County/Transv Merc 96\tNAD83  -69T- St. Aubin St Aubin"},
      {105, "North State Plane\t\t\tNAD27", "North State Plane\t\t\tNAD27"},
      {108, "90-4730 Project (North Shore)\t\tNAD27", "90-4730 Project (North Shore)\t\tNAD27"},
      {263, "User Defined Project Zone\t\tNAD27", "User Defined Project Zone\t\tNAD27"},
      {264, "UTM Zone 14\t\t\tNAD27", "UTM Zone 14\t\t\tNAD27"},
      {266, "UTM Zone 14\t\t\tNAD83", "UTM Zone 14\t\t\tNAD83"},
      {268, "Bellweather County/North Zone *Bad*\tNAD83",
       "Bellweather County/North Zone *Bad*\tNAD83"},
      {269, "Determined by Batch File", "Determined by Batch File"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ProjectionListItem(ProjectionList::Target, c.index), c.target);
    EXPECT_EQ(ProjectionListItem(ProjectionList::Source, c.index), c.source);
  }
  // One past the last item and a negative index both give an empty item.
  EXPECT_EQ(ProjectionListItem(ProjectionList::Source, 270), "");
  EXPECT_EQ(ProjectionListItem(ProjectionList::Source, -1), "");
}

TEST(ProjectionList, EveryItemFollowsTheTabAndTagRules) {
  const auto source = ProjectionListItems(ProjectionList::Source);
  const auto target = ProjectionListItems(ProjectionList::Target);
  ASSERT_EQ(source.size(), 270u);
  ASSERT_EQ(target.size(), 270u);
  std::set<std::string> tags;
  for (int index = 0; index < ZoneCatalogueSize; ++index) {
    SCOPED_TRACE(index);
    const std::string& item = target[index];
    const std::size_t tabs = item.find('\t');
    ASSERT_NE(tabs, std::string::npos);
    const std::size_t labelLength = tabs;
    // Pads the label to a column: up to 17 characters get three tabs, 18 to 29 get two, and longer
    // labels get one. For example, "Alder County" (12) gets three tabs and "Saint Aubin
    // County/North Zone" (29) gets two.
    const std::size_t tabCount = labelLength <= 17 ? 3 : labelLength <= 29 ? 2 : 1;
    EXPECT_EQ(item.substr(tabs),
              std::string(tabCount, '\t') + (index <= 102 || index >= 266 ? "NAD83" : "NAD27"));
    ASSERT_TRUE(source[index].starts_with(item));
    const std::string tag = source[index].substr(item.size());
    if (index >= 5 && index <= 102) {
      ASSERT_TRUE(tag.starts_with("  -")) << tag;
      // The code keeps its dashes. For "  -69N- St. Aubin", find gives 6, so substr(2, 5) is
      // "-69N-".
      const std::string code = tag.substr(2, tag.find('-', 3) - 1);
      // No two rows may share a code.
      EXPECT_TRUE(tags.insert(code).second) << code;
      // Every tag is first found, letter case kept, on its own row.
      const auto first =
          std::find_if(source.begin() + 5, source.begin() + 103,
                       [&](const std::string& s) { return s.find(code) != std::string::npos; });
      // Because the dashes are kept, "-1-" does not match inside "-16L-", so a short code is not
      // found first on a later-numbered row.
      EXPECT_EQ(first - source.begin(), index) << code;
    } else {
      EXPECT_EQ(tag, "");
    }
  }
  // Rows 5 to 102 are 98 rows, each with a distinct tag.
  EXPECT_EQ(tags.size(), 98u);
}

// The whole-file jobs find a county's zone by searching the source items of
// rows 5 to 102 for "<County> County", letter case ignored.
TEST(ProjectionList, CountySearchFindsEachCountysFirstRow) {
  const auto source = ProjectionListItems(ProjectionList::Source);
  for (int county = 1; county <= CountyCount; ++county) {
    const std::string key = Upper(std::string(CountyName(county)) + " County");
    SCOPED_TRACE(key);
    int found = -1;
    // The loop stops at the first row whose uppercased item contains the key.
    for (int index = 5; index <= 102 && found < 0; ++index)
      if (Upper(source[index]).find(key) != std::string::npos) found = index;
    ASSERT_GE(found, 5);
    EXPECT_EQ(ZoneCountyNumber(found), county);
    // The row found must belong to the county and be its first row: either row 5 or a row preceded
    // by another county's row.
    EXPECT_TRUE(found == 5 || ZoneCountyNumber(found - 1) != county);
  }
}

}  // namespace
}  // namespace ostrel
