// ostrel starts the main program for every command line but those of its
// helper programs; a copy of ostrel without it says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

TEST(ProgramLaunch, ACopyWithoutTheMainProgramSaysSo) {
  const TempFolder folder;
  fs::copy_file(OSTREL_PROGRAM, folder / "ostrel");
  const std::vector<std::vector<std::string>> lines = {
      {}, {"in.csv", "out.csv", "-B", "-SF2", "-TF2", "-SP1", "-TP3"}, {"-h"}};
  for (const auto& line : lines) {
    const ProgramRun run = RunOstrel(line, folder.Path(), 0, folder / "ostrel");
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err,
              "Ostrel Error: Cannot start ostrel-main (looked for beside the program and in "
              "../libexec/ostrel/): No such file or directory\n");
  }
}

}  // namespace
}  // namespace ostrel::e2e
