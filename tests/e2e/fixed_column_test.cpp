/*
 * Runs the real command line on fixed-column survey files copied from fixtures into a fresh
 * temporary folder, then checks exit status, standard error and the target's bytes. A conversion
 * that goes through must match its expected fixture byte for byte and print nothing on standard
 * error. A tab stops the job with status 1 once the lines before it are written. A refused file
 * also exits with 1, prints a message naming the file kind, and leaves no target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// OSTREL_FIXTURES is a path supplied at build time; every source and expected file is named
// relative to it.
const fs::path Fixtures = fs::path(OSTREL_FIXTURES);

// One case: the source is copied to in.txt and converted to out.txt using `options`, which come
// after the two file names.
struct Conversion {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  std::vector<std::string> options;
};

const Conversion Conversions[] = {
    {"80-column control points, North state plane feet to itself",
     "eighty_column/control.txt",
     "eighty_column/control_expected.txt",
     {"-B", "-SF3", "-TF3", "-SP3", "-TP3", "-SUE", "-TUE"}},
    {"80-column alignment, North state plane feet to metres",
     "eighty_column/alignment_feet.txt",
     "eighty_column/alignment_north_metres_e2e.txt",
     {"-B", "-SF3", "-TF3", "-SP3", "-TP3", "-SUE", "-TUM"}},
    {"Blue Book positions, NAD83 latitude and longitude to themselves",
     "blue_book/geodetic.txt",
     "blue_book/geodetic_e2e.txt",
     {"-B", "-SF4", "-TF4", "-SP1", "-TP1", "-SUM", "-TUM"}},
};

// Each case gets its own folder, so an out.txt left by one case cannot satisfy the next.
TEST(FixedColumnFiles, ConvertByteForByte) {
  for (const Conversion& c : Conversions) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    fs::copy_file(Fixtures / c.source, folder / "in.txt");
    std::vector<std::string> arguments{"in.txt", "out.txt"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    // An empty standard error is checked too, so a conversion that prints a warning fails the case
    // even when its bytes match.
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(ReadBytes(folder / "out.txt"), ReadBytes(Fixtures / c.expected));
  }
}

TEST(FixedColumnFiles, TabEndsThePointsAfterTheLinesBeforeIt) {
  TempFolder folder;
  fs::copy_file(Fixtures / "eighty_column/tab.txt", folder / "in.txt");
  const ProgramRun run = RunOstrel(
      {"in.txt", "out.txt", "-Q", "-SF3", "-TF3", "-SP3", "-TP3", "-SUE", "-TUE"}, folder.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "Batch Mode Error: This UCC file contains at least one TAB.  Please correct this.\r\n"
            "The output file will be complete to the first line with a TAB.\n");
  const std::string expected = ReadBytes(Fixtures / "eighty_column/control_expected.txt");
  // Only the first two 82-byte lines of the expected conversion may be written: the lines before
  // the tab's line, and nothing after them.
  EXPECT_EQ(ReadBytes(folder / "out.txt"), expected.substr(0, 2 * 82));
}

// A refused file fails the job: no target is made, not even with the points
// before the refused record.
TEST(FixedColumnFiles, RefusalsNameTheFileAndMakeNoTarget) {
  struct Case {
    const char* source;
    std::vector<std::string> options;
    const char* err;
  };
  const Case cases[] = {
      {"eighty_column/no_records.txt",
       {"-SF3", "-TF3", "-SP3", "-TP3", "-SUE", "-TUE"},
       "Batch Mode Error: This UCC file does not contain any valid records.  Please correct this.\n"},
      {"eighty_column/bad_northing.txt",
       {"-SF3", "-TF3", "-SP3", "-TP3", "-SUE", "-TUE"},
       "Batch Mode Error: Line 2 of this UCC file does not hold a number in the northing columns "
       "46-55.  Please correct this.\n"},
      {"blue_book/grid.txt",
       {"-SF4", "-TF4", "-SP1", "-TP1", "-SUM", "-TUM"},
       "Batch Mode Error: This NGS file does not contain any valid records.  Please correct this.\n"},
      {"blue_book/bad_geoid.txt",
       {"-SF4", "-TF4", "-SP1", "-TP1", "-SUM", "-TUM"},
       "Batch Mode Error: Invalid *86* Record Found on line 2: the geoid height in columns 36-42 "
       "is not a number.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    TempFolder folder;
    fs::copy_file(Fixtures / c.source, folder / "in.txt");
    // -Q stands where the conversions use -B, and these cases expect each refusal as a Batch Mode
    // Error on standard error.
    std::vector<std::string> arguments{"in.txt", "out.txt", "-Q"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, c.err);
    EXPECT_FALSE(fs::exists(folder / "out.txt"));
  }
}

}  // namespace
}  // namespace ostrel::e2e
