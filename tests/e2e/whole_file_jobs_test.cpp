#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(OSTREL_FIXTURES) / "e2e";

struct WholeFileJob {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  std::vector<std::string> options;
};

// Each expected file was checked figure by figure with tests/e2e/check_batch_figures.py.
const WholeFileJob Jobs[] = {
    {"CPI corner records", "cpi_input.csv", "cpi_expected.csv",
     {"-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"}},
    {"ACP control points", "acp_input.csv", "acp_expected.csv",
     {"-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"}},
};

TEST(EndToEnd, CpiAndAcpJobsWriteTheirFilesByteForByte) {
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
