#include "app/definition_launch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ostrel
