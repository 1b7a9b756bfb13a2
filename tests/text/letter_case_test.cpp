/*
 * Checks the ASCII case-free helpers on their edges. An empty needle is always contained and is
 * found at offset 0, even in empty text. A needle longer than the text never matches.
 * FindIgnoringCase gives 6, the offset of the blank after "Corran", and StartsWithIgnoringCase
 * matches only at the very start.
 */
#include "text/letter_case.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(LetterCase, ComparesAsciiLettersWithoutCase) {
  EXPECT_EQ(UpperCase("Saint Aubin 69n-"), "SAINT AUBIN 69N-");
  EXPECT_TRUE(ContainsIgnoringCase("Corran County/North Shore Zone", "NORTH SHORE"));
  EXPECT_TRUE(ContainsIgnoringCase("Alder County", ""));
  EXPECT_FALSE(ContainsIgnoringCase("Alder", "Alder County"));
  EXPECT_EQ(FindIgnoringCase("Corran County/North Shore Zone", " county"), 6u);
  EXPECT_EQ(FindIgnoringCase("Corran", "Shore"), std::string_view::npos);
  EXPECT_EQ(FindIgnoringCase("", ""), 0u);
  EXPECT_TRUE(StartsWithIgnoringCase("Loon County", "LOON COUNTY"));
  EXPECT_FALSE(StartsWithIgnoringCase("Red Loon County", "LOON COUNTY"));
}

}  // namespace
}  // namespace ostrel
