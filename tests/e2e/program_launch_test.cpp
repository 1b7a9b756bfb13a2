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

// Without /proc the program cannot ask the kernel where it lives. Started by
// name through PATH it refuses rather than take the working folder for its
// own (where anyone may have left an ostrel-main); started by a path it runs
// as always. The runs are made in a mount namespace of their own with an
// empty /proc, where the system allows one.
TEST(ProgramLaunch, WithoutProcItIsFoundOnlyByItsPath) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's runtime reads /proc itself";
#endif
  const TempFolder folder;
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "work");
  const fs::path copy = CopyProgram(folder / "bin");
  const fs::path planted = folder / "work" / "ostrel-main";
  WriteBytes(planted, "#!/bin/sh\necho planted > planted.txt\n");
  fs::permissions(planted, fs::perms::owner_all);
  const auto runWithoutProc = [&](const std::string& program) {
    const std::string script = "mount -t tmpfs none /proc 2>/dev/null || exit 77; PATH='" +
                               (folder / "bin").string() + ":'\"$PATH\"; exec " + program + " -h";
    return RunOstrel({"-rm", "sh", "-c", script}, folder / "work", 0, "/usr/bin/unshare");
  };
  if (!fs::exists("/usr/bin/unshare") || runWithoutProc("true").ExitStatus != 0) {
    GTEST_SKIP() << "no mount namespace of its own can be made here (unshare -rm)";
  }

  const ProgramRun byName = runWithoutProc("ostrel");
  EXPECT_EQ(byName.ExitStatus, 1);
  EXPECT_EQ(byName.Out, "");
  EXPECT_EQ(byName.Err,
            "Ostrel Error: Cannot tell the folder of the program: /proc/self/exe cannot be read "
            "and the program was started by name alone; start it by its path (for example "
            "/usr/bin/ostrel).\n");
  EXPECT_FALSE(fs::exists(folder / "work" / "planted.txt"));

  for (const std::string& path : {copy.string(), std::string("../bin/ostrel")}) {
    const ProgramRun byPath = runWithoutProc(path);
    EXPECT_EQ(byPath.ExitStatus, 0) << path << byPath.Err;
    EXPECT_NE(byPath.Out.find("-B"), std::string::npos) << path;
    EXPECT_FALSE(fs::exists(folder / "work" / "planted.txt")) << path;
  }
}

}  // namespace
}  // namespace ostrel::e2e
