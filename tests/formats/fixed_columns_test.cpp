#include <gtest/gtest.h>

#include "../test_files.h"
#include "formats/fixed_columns.h"

namespace ostrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(Columns, ReadsPastTheLineEndAsBlanks) {
  EXPECT_EQ(Columns("0012NAME", 1, 4), "0012");
  EXPECT_EQ(Columns("0012NAME", 5, 10), "NAME  ");
  EXPECT_EQ(Columns("0012", 5, 7), "   ");
  EXPECT_EQ(Columns("", 1, 2), "  ");
  EXPECT_TRUE(IsBlank(Columns("0012", 58, 65)));
  EXPECT_FALSE(IsBlank(" x "));
  EXPECT_TRUE(IsBlank(""));
}

TEST(ColumnLine, PadsToEachColumnAndStartsANewLineWhenPassed) {
  TempFolder folder("column_line");
  LineWriter out;
  ASSERT_TRUE(out.Create((folder / "out.txt").string()));
  ColumnLine line(out);
  line.At(1, "0012");
  line.At(5, "AB");
  line.At(10, "XY");     // gap filled with blanks
  line.At(12, "12345");  // ends at column 16
  line.At(17, "Z");      // exactly at the next column: same line
  line.At(17, "W");      // column 17 already used: new line
  line.End();
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(ReadBytes(folder / "out.txt"),
            "0012AB   XY12345Z\r\n"
            "                W\r\n");
}

}  // namespace
}  // namespace ostrel
