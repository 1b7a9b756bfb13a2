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
  EXPECT_EQ(ReadFile(folder / "out.csv"), ReadFile(Fixtures / "geodetics_special_feet.csv"));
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
    return Replaced(ReadFile(Fixtures / ("blue_book_stations" + extension)), "12/16/2026", today);
  };
  EXPECT_EQ(ReadFile(folder / "stations.vue"),
            Replaced(expected(".vue"), "{BASE}", "stations"));
  EXPECT_EQ(ReadFile(folder / "stations.man"), expected(".man"));
  EXPECT_EQ(ReadFile(folder / "stations.ele"), expected(".ele"));
  EXPECT_EQ(ReadFile(folder / "stations.96"), expected(".96"));
  EXPECT_FALSE(fs::exists(folder / "stations.~~v"));
  EXPECT_FALSE(fs::exists(folder / "stations.~~w"));
}

}  // namespace
}  // namespace ostrel::e2e
