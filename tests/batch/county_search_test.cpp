/*
 * Tests the county-zone lookups. They cover splitting county texts into at most CountyWordLimit
 * words, cutting a zone tag such as "-16L-" out of a list text, and the CountyZoneRows searches by
 * words in the name, by words in the list text, by county name with zone word, and by tag. The
 * expected row numbers are those of the table CountyZoneRows builds.
 */
#include "batch/county_search.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(CountyWordList, SplitsAtBlanksDropsEmptyPiecesAndStopsAtEightWords) {
  EXPECT_EQ(CountyWordList({"  Saint  Aubin ", "North Shore"}),
            (std::vector<std::string>{"Saint", "Aubin", "North", "Shore"}));
  EXPECT_TRUE(CountyWordList({"", "   "}).empty());
  // Ten words go in, the list keeps CountyWordLimit of them, and the last one kept is "h", the
  // eighth, so the later words are dropped.
  EXPECT_EQ(CountyWordList({"a b c d e", "f g h i j"}).size(), CountyWordLimit);
  EXPECT_EQ(CountyWordList({"a b c d e", "f g h i j"}).back(), "h");
}

TEST(CountyZoneTag, RunsFromTheFirstHyphenToTheNextOneAfterTheNumber) {
  EXPECT_EQ(CountyZoneTag("Alder County\t\t\tNAD83  -1-"), "-1-");
  EXPECT_EQ(CountyZoneTag("Corran County/North Shore Zone\tNAD83  -16L-"), "-16L-");
  EXPECT_EQ(CountyZoneTag("Saint Aubin County/North Zone\t\tNAD83  -69N- St. Aubin St Aubin"),
            "-69N-");
  // A text without a hyphen has no tag and yields the empty string.
  EXPECT_EQ(CountyZoneTag("North State Plane\t\t\tNAD83"), "");
}

class CountyZoneRowsTest : public ::testing::Test {
 protected:
  CountyZoneRows rows;
};

TEST_F(CountyZoneRowsTest, CoversTheCountyZonesAndFindsTheStatePlaneRows) {
  EXPECT_EQ(rows.FirstRow(), 5);
  EXPECT_EQ(rows.LastRow(), 102);
  EXPECT_EQ(rows.Zone(6).Name, "Ambrose County");
  EXPECT_EQ(rows.StatePlaneRow('N'), 2);
  EXPECT_EQ(rows.StatePlaneRow('C'), 3);
  EXPECT_EQ(rows.StatePlaneRow('S'), 4);
  // A blank zone letter lands on the same row as 'S'.
  EXPECT_EQ(rows.StatePlaneRow(' '), 4);
}

TEST_F(CountyZoneRowsTest, WordSearchesTakeTheFirstRowHoldingEveryWord) {
  // With no words every row matches, so the first row, FirstRow(), comes back.
  EXPECT_EQ(rows.FindByWordsInName({}), 5);
  EXPECT_EQ(rows.FindByWordsInName({"corran"}), 22);
  EXPECT_EQ(rows.FindByWordsInName({"Corran", "South"}), 23);
  EXPECT_EQ(rows.FindByWordsInName({"Corran", "North", "Shore"}), 24);
  EXPECT_EQ(rows.FindByWordsInName({"Nowhere"}), -1);
  EXPECT_EQ(rows.FindByWordsInName({"St.", "Aubin"}),
            -1);  // other spellings live in the list texts
  // The list-text search finds the other spellings, and upper-case words match there just as
  // lower-case words match in the name search.
  EXPECT_EQ(rows.FindByWordsInListText({"St.", "Aubin"}), 80);
  EXPECT_EQ(rows.FindByWordsInListText({"OTTER", "BURN"}), 67);
}

TEST_F(CountyZoneRowsTest, CountyNameSearchTakesTheZoneWordAndTheWordCounty) {
  struct Case {
    const char* zoneWord;
    const char* county;
    int row;
  };
  const Case cases[] = {
      {"", "ALDER", 5},
      {"", "Lac Des Pins", 46},
      {"SOUTH", "BELLWEATHER", 9},
      {"NORTH SHORE", "Corran", 24},
      {"", "LOON", 47},
      {"NORTH SHORE", "LOON", 48},
      {"", "LOON RIVER", 49},
      {"CENTRAL", "SAINT AUBIN", 81},
      {"", "Loon Lake", -1},
      {"SOUTH", "Alder", -1},
  };
  // The streamed zone word and county name identify a failing case. A pair that matches no row,
  // such as Loon Lake or SOUTH Alder, gives -1.
  for (const Case& c : cases) {
    EXPECT_EQ(rows.FindByCountyName(c.zoneWord, c.county), c.row) << c.zoneWord << " " << c.county;
  }
}

TEST_F(CountyZoneRowsTest, TagSearchCountsLetterCase) {
  EXPECT_EQ(rows.FindByTag("-16L-"), 24);
  EXPECT_EQ(rows.FindByTag("-4N-"), 8);
  EXPECT_EQ(rows.FindByTag("-16l-"), -1);
  // Every row's own tag leads back to that row, so no two rows in the range share a tag.
  for (int row = rows.FirstRow(); row <= rows.LastRow(); ++row) {
    EXPECT_EQ(rows.FindByTag(CountyZoneTag(rows.SourceListText(row))), row) << row;
  }
}

}  // namespace
}  // namespace ostrel
