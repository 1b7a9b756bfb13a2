#include "engine/datum_grid.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "temp_grid_file.h"

namespace ostrel {
namespace {

const std::string Sep(1, static_cast<char>(std::filesystem::path::preferred_separator));

double LatitudeShiftAt45(DatumGrid& grid) {
  const ShiftNodeTable* nodes = grid.Nodes();
  if (!nodes) return -1;
  const auto node = ReadShiftNode(*nodes, 45, -93);
  return node ? node->LatitudeShift : -1;
}

TEST(DatumGrid, ReadsTheFileOnFirstUseAndNotAgainWhilePointsAreConverted) {
  TempGridFile file("45,-93,1.5,0\r\n");
  DatumGrid grid(file.Path());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  file.Write("45,-93,22.5,0\r\n");
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 22.5);
}

TEST(DatumGrid, RefreshRereadsWhenSizeOrModificationTimeChanged) {
  TempGridFile file("45,-93,1.5,0\r\n");
  DatumGrid grid(file.Path());
  ASSERT_TRUE(grid.Refresh());
  const auto modified = std::filesystem::last_write_time(file.Path());

  // Same size, same time: the copy in memory stands (the file is not read again).
  file.Write("45,-93,2.5,0\r\n");
  std::filesystem::last_write_time(file.Path(), modified);
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  // Same size, another time.
  std::filesystem::last_write_time(file.Path(), modified + std::chrono::seconds(10));
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 2.5);

  // Same time, another size.
  file.Write("45,-93,3.75,0\r\n");
  std::filesystem::last_write_time(file.Path(), modified + std::chrono::seconds(10));
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 3.75);
}

TEST(DatumGrid, MissingFileNamesTheProgramFolder) {
  TempGridFile file;
  DatumGrid grid(file.Path());
  EXPECT_EQ(grid.Nodes(), nullptr);
  EXPECT_EQ(grid.LoadError().Title, "VlDatum.dat Error");
  EXPECT_EQ(grid.LoadError().Text,
            "Ostrel stopped because the file containing paramaters for conversions\r\n"
            "between datums, VlDatum.dat, is not present in: " +
                file.Folder().string() +
                "\r\n"
                "Please place that file there before running this type of conversion.\r\n"
                "When you click OK, Ostrel will be terminated.");

  // Once the file is there, the next job's refresh reads it.
  file.Write("45,-93,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  // A file removed after it was read is an error at the next refresh, as at the next lookup.
  std::filesystem::remove(file.Path());
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.Nodes(), nullptr);
  EXPECT_EQ(grid.LoadError().Title, "VlDatum.dat Error");
}

// An installed program: bin/ostrel with the grid in share/ostrel/.
TEST(DatumGrid, InstalledProgramLooksBesideItselfThenInShareOstrel) {
  TempGridFile installed;
  const auto bin = installed.Folder() / "bin";
  const auto share = installed.Folder() / "share" / "ostrel";
  std::filesystem::create_directories(bin);
  DatumGrid grid(GridPlaces(bin));

  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadError().Text,
            "Ostrel stopped because the file containing paramaters for conversions\r\n"
            "between datums, VlDatum.dat, is not present in: " +
                bin.string() + " or " + share.string() +
                "\r\n"
                "Please place that file there before running this type of conversion.\r\n"
                "When you click OK, Ostrel will be terminated.");

  std::filesystem::create_directories(share);
  TempGridFile::WriteTo(share / "VlDatum.dat", "45,-93,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  // A grid put beside the program takes precedence from the next job on, and a line error
  // names the file that was read.
  TempGridFile::WriteTo(bin / "VlDatum.dat", "45,-93,2.5\r\n");
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadError().Text.substr(0, 10 + bin.string().size()),
            "Line 1 of " + bin.string());
}

TEST(DatumGrid, UnreadableFileGivesTheSystemErrorNumber) {
  TempGridFile file;
  std::filesystem::create_directory(file.Path());
  DatumGrid grid(file.Path());
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadError().Title, "VlDatum.dat Error");
  EXPECT_EQ(grid.LoadError().Text, "An attempt to open " + file.Folder().string() +
                                       Sep + "VlDatum.dat caused\r\n" +
                                       "error number " + std::to_string(EISDIR) +
                                       "\r\n"
                                       "Please address this problem.\r\n"
                                       "When you click OK, Ostrel will be terminated.");
}

TEST(DatumGrid, MalformedLineNamesFileAndLine) {
  TempGridFile file("45,-93,1.5,0\r\n45,-92.75,1.5\r\n");
  DatumGrid grid(file.Path());
  EXPECT_EQ(grid.Nodes(), nullptr);
  EXPECT_EQ(grid.LoadError().Title, "VlDatum.dat Error");
  EXPECT_EQ(grid.LoadError().Text,
            "Line 2 of " + file.Folder().string() + Sep +
                "VlDatum.dat is not a datum conversion node:\r\n"
                "it does not hold four fields separated by commas.\r\n"
                "Please address this problem.\r\n"
                "When you click OK, Ostrel will be terminated.");

  file.Write("45,-93,1.5,0\r\n45,-92.75,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);
}

}  // namespace
}  // namespace ostrel
