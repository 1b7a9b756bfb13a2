#include "app/zone_filter.h"

#include <gtest/gtest.h>

#include "engine/projection_list.h"

namespace ostrel {
namespace {

std::vector<int> Rows(const std::vector<bool>& matches) {
  std::vector<int> rows;
  for (std::size_t row = 0; row < matches.size(); ++row) {
    if (matches[row]) rows.push_back(int(row));
  }
  return rows;
}

// Against the catalogue's own source list (270 rows): rows 8 and 9 are
// Bellweather County's NAD83 zones, 268 its second north parameter set.
TEST(ZoneFilter, KeepsTheRowsThatHoldEveryWord) {
  const struct {
    const char* text;
    std::vector<int> rows;
  } cases[] = {
      {"bell", {8, 9, 268}}, {"  BELL   south ", {9}},  // letter case and blanks aside
      {"bell nad27", {}},                               // every word must match
      {"-4s-", {9}},                                    // the county tag of the source list
      {"zzz", {}},
  };
  ZoneFilter filter(ProjectionListItems(ProjectionList::Source));
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(filter.Match(c.text)), c.rows) << c.text;
    EXPECT_EQ(filter.FirstMatch(), c.rows.empty() ? -1 : c.rows.front()) << c.text;
  }
  EXPECT_EQ(filter.Match("").size(), 270u);
  EXPECT_EQ(Rows(filter.Match(" ")).size(), 270u);
  EXPECT_EQ(filter.FirstMatch(), 0);
}

TEST(ZoneFilter, TabsBetweenNameAndDatumCountAsBlanks) {
  ZoneFilter filter({"North State Plane\t\tNAD83", "North State Plane\t\tNAD27"});
  EXPECT_EQ(Rows(filter.Match("plane nad27")), (std::vector<int>{1}));
  EXPECT_EQ(Rows(filter.Match("plane\tnad83")), (std::vector<int>{0}));
}

}  // namespace
}  // namespace ostrel
