/*
 * Checks the no-points message alone, then naming one kept file, then listing several with commas
 * and a final "and".
 */
#include "session/kept_files.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(KeptFiles, NoPointsTextNamesTheKeptFiles) {
  EXPECT_EQ(NoPointsText({}), "No points were converted.");
  EXPECT_EQ(NoPointsText({"t.txt"}), "No points were converted.\r\nt.txt was left as it was.");
  EXPECT_EQ(NoPointsText({"a", "b", "c"}),
            "No points were converted.\r\na, b and c were left as they were.");
}

}  // namespace
}  // namespace ostrel
