/*
 * Checks that the command-line help starts with the usage line and uses blanks rather than tabs.
 * Each option sits on its own line indented two blanks, and numbered rows are right-aligned in
 * five columns, as " 1", "14" and "270" show.
 */
#include "app/help_text.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(HelpText, ListsOptionsAndNumberedRows) {
  const std::string text = HelpText();
  // rfind from position 0 can only match at the start, so this checks that the text begins with
  // the usage line.
  EXPECT_EQ(text.rfind("Usage: ostrel", 0), 0u);
  EXPECT_EQ(text.find('\t'), std::string::npos);
  for (const char* line :
       {"\n  -SPn ", "\n  -Rname ", "\n  -Pname ", "\n  -Yd ", "\n  -Jn ", "\n  -h ",
        "\n  ostrel --definition n ", "\n  ostrel --identify file\n", "\n    1  Keyboard\n",
        "\n   14  Geopak Print Points File\n", "\n   17  Geodimeter Raw Alignment File\n",
        "\n    6  100 units\n", "\n    1  Latitude & Longitude  NAD83\n",
        "\n  270  Determined by Batch File\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ostrel
