#include "engine/datum_grid.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "temp_grid_file.h"

namespace ostrel {
namespace {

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
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::Missing);
  EXPECT_EQ(grid.AppFolder(), file.Folder().string());

  // Once the file is there, the next job's refresh reads it.
  file.Write("45,-93,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  // A file removed after it was read is an error at the next refresh, as at the next lookup.
  std::filesystem::remove(file.Path());
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.Nodes(), nullptr);
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::Missing);
}

// An installed program: bin/ostrel with the grid in share/ostrel/.
TEST(DatumGrid, InstalledProgramLooksBesideItselfThenInShareOstrel) {
  TempGridFile installed;
  const auto bin = installed.Folder() / "bin";
  const auto share = installed.Folder() / "share" / "ostrel";
  std::filesystem::create_directories(bin);
  DatumGrid grid(GridPlaces(bin));

  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::Missing);
  EXPECT_EQ(grid.LoadFailure().Folders, (std::vector<std::string>{bin.string(), share.string()}));

  std::filesystem::create_directories(share);
  TempGridFile::WriteTo(share / "VlDatum.dat", "45,-93,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);

  EXPECT_EQ(grid.AppFolder(), share.string());

  // A grid put beside the program takes precedence from the next job on, and a failure
  // names the file that was read.
  TempGridFile::WriteTo(bin / "VlDatum.dat", "45,-93,2.5\r\n");
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::BadLine);
  EXPECT_EQ(grid.AppFolder(), bin.string());
}

TEST(DatumGrid, UnreadableFileGivesTheSystemErrorNumber) {
  TempGridFile file;
  std::filesystem::create_directory(file.Path());
  DatumGrid grid(file.Path());
  EXPECT_FALSE(grid.Refresh());
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::Unreadable);
  EXPECT_EQ(grid.LoadFailure().ErrorNumber, EISDIR);
}

TEST(DatumGrid, MalformedLineNamesFileAndLine) {
  TempGridFile file("45,-93,1.5,0\r\n45,-92.75,1.5\r\n");
  DatumGrid grid(file.Path());
  EXPECT_EQ(grid.Nodes(), nullptr);
  EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::BadLine);
  EXPECT_EQ(grid.LoadFailure().Line.LineNumber, 2u);
  EXPECT_EQ(grid.LoadFailure().Line.Reason, "it does not hold four fields separated by commas");

  file.Write("45,-93,1.5,0\r\n45,-92.75,1.5,0\r\n");
  EXPECT_TRUE(grid.Refresh());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);
}

// No node at all is as damaged as a cut file: without the check every shift
// would be "data missing" and NAD83 to NAD27 would quietly stay unshifted.
TEST(DatumGrid, EmptyFileIsRefusedAsLineOne) {
  for (const std::string_view text : {std::string_view(""), std::string_view("\r\n \r\n")}) {
    TempGridFile file;
    TempGridFile::WriteTo(file.Path(), text);
    DatumGrid grid(file.Path());
    EXPECT_FALSE(grid.Refresh());
    EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::BadLine);
    EXPECT_EQ(grid.LoadFailure().Line.LineNumber, 1u);
    EXPECT_EQ(grid.LoadFailure().Line.Reason, "it is empty");
  }
}

TEST(DatumGrid, ByteOrderMarkBeforeTheFirstNodeIsSkipped) {
  TempGridFile file(
      "\xEF\xBB\xBF"
      "45,-93,1.5,0\r\n");
  DatumGrid grid(file.Path());
  EXPECT_EQ(LatitudeShiftAt45(grid), 1.5);
}

// A device would be read forever and a pipe would wait for its writer.
TEST(DatumGrid, DeviceOrPipeUnderTheGridsNameIsRefusedUnread) {
  TempGridFile device;
  std::filesystem::create_symlink("/dev/zero", device.Path());
  TempGridFile pipe;
  ASSERT_EQ(::mkfifo(pipe.Path().c_str(), 0600), 0);
  for (const TempGridFile* file : {&device, &pipe}) {
    DatumGrid grid(file->Path());
    EXPECT_EQ(grid.Nodes(), nullptr);
    EXPECT_EQ(grid.LoadFailure().Kind, GridFailureKind::NotAFile);
  }
}

}  // namespace
}  // namespace ostrel
