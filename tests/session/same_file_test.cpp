#include "session/same_file.h"

#include <gtest/gtest.h>

#include "../test_files.h"

namespace ostrel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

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
