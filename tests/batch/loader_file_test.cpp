/*
 * These tests cover LoaderRecord, which joins values into one comma-separated data line, and
 * WriteLoaderOpening, which writes the control header that must precede the records in the same
 * LineWriter file.
 */
#include "batch/loader_file.h"

#include <gtest/gtest.h>

#include "../test_files.h"

namespace ostrel {
namespace {

TEST(LoaderRecord, EnclosesOnlyValuesThatWouldShiftTheColumns) {
  LoaderRecord record;
  for (const char* value : {"PLAIN", "", "SMITH, J", "6\" DISK", "TWO\r\nLINES", "-29.123"})
    record.Add(value);
  // Only values holding a comma, a quote or a line break are enclosed, with inner quotes doubled.
  // Empty values and a leading minus sign stay bare.
  EXPECT_EQ(record.Text(), "PLAIN,,\"SMITH, J\",\"6\"\" DISK\",\"TWO\r\nLINES\",-29.123");
}

TEST(LoaderOpening, NamesTheTableAndTheFieldRuleAndEndsAtBeginData) {
  testing::TempFolder folder("loader_opening");
  LineWriter file;
  ASSERT_TRUE(file.Create((folder / "t.ctl").string()));
  WriteLoaderOpening(file, "GEOD.T", "A,B");
  LoaderRecord record;
  record.Add("1");
  record.Add("2");
  record.WriteTo(file);
  ASSERT_TRUE(file.Close());
  // The record follows BEGINDATA directly, and WriteTo adds no line ending after it.
  EXPECT_EQ(testing::ReadBytes(folder / "t.ctl"),
            "LOAD DATA\r\nINFILE *\r\nAPPEND\r\n\r\nINTO TABLE GEOD.T\r\n"
            "FIELDS TERMINATED BY \",\" OPTIONALLY ENCLOSED BY '\"'\r\n(A,B)\r\n\r\n"
            "BEGINDATA\r\n1,2");
}

}  // namespace
}  // namespace ostrel
