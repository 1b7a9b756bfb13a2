#include <gtest/gtest.h>

#include <ctime>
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
  EXPECT_EQ(ReadBytes(folder / "out.csv"), ReadBytes(Fixtures / "geodetics_special_feet.csv"));
}

// Today as "mm/dd/yyyy": a quiet run's entry date is the day the program started.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%m/%d/%Y", std::localtime(&now));
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// Quiet batch: no dialog, the project year from the file, the stored (start-up)
// batch information, and the closing box on standard error.
TEST(WholeFileJobs, GeodeticsDumpInQuietBatchMode) {
  TempFolder folder;
  fs::copy_file(Fixtures / "blue_book_stations.txt", folder / "stations.txt");
  const ProgramRun run = RunOstrel({"stations.txt", "stations.out", "-Q", "-SF9", "-TF10", "-SP1",
                                    "-TP1", "-SUM", "-TUE", "-Y9"},
                                   folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err,
            "Finished: Skipped 2 incorrect records of 6 records total.\n"
            "See the MAN section of the VUE file for details.\n");
  const std::string today = Today();
  const auto expected = [&](const std::string& extension) {
    return Replaced(ReadBytes(Fixtures / ("blue_book_stations" + extension)), "12/16/2026", today);
  };
  EXPECT_EQ(ReadBytes(folder / "stations.vue"),
            Replaced(expected(".vue"), "{BASE}", "stations"));
  EXPECT_EQ(ReadBytes(folder / "stations.man"), expected(".man"));
  EXPECT_EQ(ReadBytes(folder / "stations.ele"), expected(".ele"));
  EXPECT_EQ(ReadBytes(folder / "stations.96"), expected(".96"));
  EXPECT_FALSE(fs::exists(folder / "stations.~~v"));
  EXPECT_FALSE(fs::exists(folder / "stations.~~w"));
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
      EXPECT_EQ(ReadBytes(folder / "out.csv"), ReadBytes(Fixtures / job.expected));
    }
  }
}

}  // namespace
}  // namespace ostrel::e2e
