#include "formats/staged_file_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../test_files.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::vector<std::string> ShapefileSet = {".shp", ".shx", ".dbf", ".prj", ".cpg"};

void WriteOldSet(const fs::path& folder) {
  for (const std::string& extension : ShapefileSet) WriteBytes(folder / ("p" + extension), "old");
  WriteBytes(folder / "p.txt", "not of the set");
}

TEST(StagedFileSet, PlacesTheNewSetWholeAndRemovesOldMembersItLacks) {
  const TempFolder folder;
  WriteOldSet(folder.Path());
  StagedFileSet set;
  ASSERT_TRUE(set.Begin((folder.Path() / "p.shp").string())) << set.Failure();
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    WriteBytes(set.WorkPath(extension), std::string("new") + extension);
  }
  EXPECT_EQ(ReadBytes(folder.Path() / "p.shp"), "old");  // nothing in place before Place
  ASSERT_TRUE(set.Place(ShapefileSet)) << set.Failure();
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    EXPECT_EQ(ReadBytes(folder.Path() / (std::string("p") + extension)),
              std::string("new") + extension);
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "p.cpg"));  // the new set has none
  EXPECT_EQ(ReadBytes(folder.Path() / "p.txt"), "not of the set");
  // The work folder is gone.
  std::size_t files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 5u);
}

TEST(StagedFileSet, ADiscardedSetOrAFailedStartLeavesTheOldFiles) {
  const TempFolder folder;
  WriteOldSet(folder.Path());
  {
    StagedFileSet set;
    ASSERT_TRUE(set.Begin((folder.Path() / "p.shp").string()));
    WriteBytes(set.WorkPath(".shp"), "new");
  }  // destroyed without Place
  for (const std::string& extension : ShapefileSet) {
    EXPECT_EQ(ReadBytes(folder.Path() / ("p" + extension)), "old") << extension;
  }
  StagedFileSet set;
  EXPECT_FALSE(set.Begin((folder.Path() / "no such folder" / "p.shp").string()));
  EXPECT_NE(set.Failure().find("could not create a work folder beside"), std::string::npos)
      << set.Failure();
}

}  // namespace
}  // namespace ostrel
