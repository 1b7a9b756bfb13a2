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

struct WholeFileJob {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  std::vector<std::string> options;
};

// Each expected file was checked figure by figure with tests/e2e/check_cpi_acp_figures.py.
const WholeFileJob Jobs[] = {
    {"CPI corner records", "cpi_input.csv", "cpi_expected.csv",
     {"-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"}},
    {"ACP control points", "acp_input.csv", "acp_expected.csv",
     {"-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"}},
};

TEST(WholeFileJobs, CpiAndAcpWriteTheirFilesByteForByte) {
  if (!fs::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  for (const WholeFileJob& job : Jobs) {
    for (const char* mode : {"-B", "-Q"}) {
      SCOPED_TRACE(std::string(job.what) + " " + mode);
      TempFolder folder;
      fs::copy_file(Fixtures / job.source, folder / "in.csv");
      std::vector<std::string> arguments{"in.csv", "out.csv", mode};
      arguments.insert(arguments.end(), job.options.begin(), job.options.end());
      const ProgramRun run = RunOstrel(arguments, folder.Path());
      EXPECT_EQ(run.ExitStatus, 0);
      EXPECT_EQ(run.Err, "Finished: Output File Written\n");
      EXPECT_EQ(ReadFile(folder / "out.csv"), ReadFile(Fixtures / job.expected));
    }
  }
}

}  // namespace
}  // namespace ostrel::e2e
