#include "app/definition_launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace ostrel {
namespace {

// The main program finds the grid and the layouts from the folder of the
// ostrel that started it: bin/ for an installed one.
TEST(DefinitionLaunch, AnInstalledHelperBelongsToTheBinFolderBesideItsLibexec) {
  const struct {
    const char* helperFolder;
    const char* programFolder;
  } cases[] = {
      {"/usr/libexec/ostrel", "/usr/bin"},
      {"/tmp/prefix/libexec/ostrel", "/tmp/prefix/bin"},
      {"/home/me/ostrel/build", "/home/me/ostrel/build"},  // a build folder
      {"/opt/libexec/tools", "/opt/libexec/tools"},        // a copy elsewhere
      {"/opt/ostrel", "/opt/ostrel"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartingProgramFolder(c.helperFolder), std::filesystem::path(c.programFolder))
        << c.helperFolder;
  }
}

// Without /proc (a self link that cannot be read) only a path the program was
// started by names its folder; a bare name found through PATH never resolves
// to the working folder.
TEST(DefinitionLaunch, WithoutTheSelfLinkOnlyAPathInArgv0NamesTheFolder) {
  const std::filesystem::path noLink = "/nonexistent/self/exe";
  const std::filesystem::path here = std::filesystem::current_path();
  const struct {
    const char* argv0;
    std::optional<std::filesystem::path> folder;
  } cases[] = {
      {"/usr/bin/ostrel", "/usr/bin"}, {"./ostrel", here / "."}, {"build/ostrel", here / "build"},
      {"ostrel", std::nullopt},        {"", std::nullopt},       {nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunningProgramFolder(c.argv0, noLink), c.folder)
        << (c.argv0 != nullptr ? c.argv0 : "(null)");
  }
  // With the link, argv[0] plays no part.
  EXPECT_EQ(RunningProgramFolder("ostrel"),
            std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace ostrel
