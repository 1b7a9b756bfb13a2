/*
 * Checks, row by row, which catalogue rows are geographic, which take a convergence report and
 * which take a scale report. It also checks that a UTM-in-feet case needs both a feet label and a
 * UTM zone name.
 */
#include "reports/system_classes.h"

#include <gtest/gtest.h>

#include "engine/zone_index.h"

namespace ostrel {
namespace {

TEST(SystemClasses, RowsAtTheEdgesOfEachClass) {
  struct Case {
    int row;
    bool latLong;
    bool convergence;
    bool scale;
  };
  // The rows sit on either side of each class boundary: 1 is in no class, 2 and 4 take both
  // convergence and scale, and 5 takes convergence only.
  const Case cases[] = {
      {0, true, false, false},    {1, false, false, false},   {2, false, true, true},
      {4, false, true, true},     {5, false, true, false},    {102, false, true, false},
      {103, true, false, false},  {104, false, false, false}, {105, false, true, true},
      {107, false, true, true},   {108, false, false, false}, {263, false, false, false},
      {267, false, false, false}, {268, false, true, false},  {269, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(ZoneIndex(c.row).IsGeographic(), c.latLong);
    EXPECT_EQ(IsConvergenceTarget(c.row), c.convergence);
    EXPECT_EQ(IsScaleTarget(c.row), c.scale);
  }
}

TEST(SystemClasses, UtmInFeetNeedsBothTheFeetLabelAndAUtmName) {
  EXPECT_TRUE(IsUtmInFeet("(ft)", "Universal Transverse Mercator Zone 15E"));
  EXPECT_FALSE(IsUtmInFeet("(m)", "Universal Transverse Mercator Zone 15E"));
  EXPECT_FALSE(IsUtmInFeet("(ft)", "Velmora State Plane North Zone"));
}

}  // namespace
}  // namespace ostrel
