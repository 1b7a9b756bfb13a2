#include "session/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../test_files.h"

namespace ostrel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A file not made yet is one place however it is spelled: writing either
// name would replace the other.
TEST(SameFile, SpellingsOfAFileNotMadeYet) {
  namespace fs = std::filesystem;
  TempFolder folder;
  fs::create_directory(folder / "sub");
  fs::create_directory_symlink("sub", folder / "linked");
  fs::create_symlink("sub/real.csv", folder / "dangling.csv");
  const std::string path = (folder / "sub" / "o.csv").string();
  const struct {
    std::string other;
    bool same;
  } cases[] = {
      {(folder / "sub" / "." / "o.csv").string(), true},
      {(folder / "sub" / ".." / "sub" / "o.csv").string(), true},
      {folder.Path().string() + "/sub//o.csv", true},
      {fs::relative(path).string(), true},
      {(folder / "linked" / "o.csv").string(), true},
      {(folder / "sub" / "o.csv.bak").string(), false},
      {(folder / "o.csv").string(), false},
      {(folder / "sub" / "real.csv").string(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameFile(path, c.other), c.same) << c.other;
    EXPECT_EQ(SameFile(c.other, path), c.same) << c.other;
  }
  // A link to a file not made yet writes that file.
  EXPECT_TRUE(SameFile((folder / "dangling.csv").string(), (folder / "sub" / "real.csv").string()));
  EXPECT_FALSE(fs::exists(path));
}

// The layouts may be kept in the user's configuration folder when the
// program's folder cannot be written; that copy is the program's own too.
TEST(ProgramFileNamed, NamesTheLayoutsWhereverTheyAreKept) {
  TempFolder program;
  TempFolder config;
  WriteBytes(program / "VlDatum.dat", "grid\r\n");
  WriteBytes(config / "Ostrel.cdf", "layouts\r\n");
  const std::string app = program.Path().string();
  const std::string files = config.Path().string();
  const struct {
    std::string path;
    std::string_view named;
  } cases[] = {
      {(program / "VlDatum.dat").string(), "VlDatum.dat"},
      {(program / "Ostrel.cdf").string(), "Ostrel.cdf"},
      {(config / "." / "Ostrel.cdf").string(), "Ostrel.cdf"},
      {(config / "Ostrel.rpt").string(), ""},
      {(config / "VlDatum.dat").string(), ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramFileNamed(c.path, app, files), c.named) << c.path;
  }
  EXPECT_EQ(ProgramFileNamed((config / "Ostrel.cdf").string(), app, ""), "");
}

}  // namespace
}  // namespace ostrel
