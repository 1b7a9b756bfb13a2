#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(OSTREL_FIXTURES) / "batch";

// The expected files' coordinates were checked with
// tests/e2e/check_whole_file_figures.py.
TEST(WholeFileJobs, GeodeticsSpecialInBatchMode) {
  TempFolder folder;
  fs::copy_file(Fixtures / "geodetics_special.csv", folder / "stations.csv");
  const ProgramRun run = RunOstrel(
      {"stations.csv", "out.csv", "-B", "-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
      folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFile(folder / "out.csv"), ReadFile(Fixtures / "geodetics_special_feet.csv"));
}

}  // namespace
}  // namespace ostrel::e2e
