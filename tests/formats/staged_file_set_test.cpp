#include "formats/staged_file_set.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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

// A target given as a link is followed: the set is written beside the file it
// names, under that file's stem, and the link stays a link. Each replaced
// member keeps its permissions, and under root its owner and group.
TEST(StagedFileSet, FollowsALinkedTargetAndKeepsTheOldMembersAttributes) {
  const TempFolder folder;
  const fs::path real = folder.Path() / "real";
  fs::create_directory(real);
  WriteOldSet(real);
  ASSERT_EQ(::chmod((real / "p.shp").c_str(), 0640), 0);
  const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
  if (nobody != nullptr) {
    ASSERT_EQ(::chown((real / "p.dbf").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  fs::create_symlink("real/p.shp", folder.Path() / "link.shp");

  StagedFileSet set;
  ASSERT_TRUE(set.Begin((folder.Path() / "link.shp").string())) << set.Failure();
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    WriteBytes(set.WorkPath(extension), std::string("new") + extension);
  }
  ASSERT_TRUE(set.Place(ShapefileSet)) << set.Failure();

  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.shp"));
  EXPECT_EQ(ReadBytes(folder.Path() / "link.shp"), "new.shp");
  EXPECT_EQ(ReadBytes(real / "p.dbf"), "new.dbf");
  EXPECT_FALSE(fs::exists(real / "p.prj"));
  EXPECT_FALSE(fs::exists(folder.Path() / "link.dbf"));
  struct stat status {};
  ASSERT_EQ(::stat((real / "p.shp").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  if (nobody != nullptr) {
    ASSERT_EQ(::stat((real / "p.dbf").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
  }
}

// A read-only member is refused as a single staged file would be: the
// rename that replaces a set could otherwise replace it all the same.
TEST(StagedFileSet, RefusesAReadOnlyOldMemberAndKeepsTheSet) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only file";
  const TempFolder folder;
  WriteOldSet(folder.Path());
  ASSERT_EQ(::chmod((folder.Path() / "p.dbf").c_str(), 0444), 0);
  StagedFileSet set;
  ASSERT_TRUE(set.Begin((folder.Path() / "p.shp").string())) << set.Failure();
  WriteBytes(set.WorkPath(".shp"), "new");
  WriteBytes(set.WorkPath(".dbf"), "new");
  EXPECT_FALSE(set.Place(ShapefileSet));
  EXPECT_NE(set.Failure().find("p.dbf: the file is read-only."), std::string::npos)
      << set.Failure();
  for (const std::string& extension : ShapefileSet) {
    EXPECT_EQ(ReadBytes(folder.Path() / ("p" + extension)), "old") << extension;
  }
}

// Nothing hidden is left in the folder: no work folder, no kept copy.
bool NothingHidden(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().front() == '.') return false;
  }
  return true;
}

// A set being written is dropped by each cleanup signal, work folder and
// all; the old set stays.
TEST(StagedFileSet, SignalsRemoveTheWorkFolder) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
    SCOPED_TRACE(signal);
    const TempFolder folder;
    WriteOldSet(folder.Path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      RemoveStagedFilesOnSignals();
      StagedFileSet set;
      if (!set.Begin((folder.Path() / "p.shp").string(), ShapefileSet)) ::_exit(3);
      for (const std::string& extension : ShapefileSet) WriteBytes(set.WorkPath(extension), "new");
      ::raise(signal);
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    for (const std::string& extension : ShapefileSet) {
      EXPECT_EQ(ReadBytes(folder.Path() / ("p" + extension)), "old") << extension;
    }
    EXPECT_TRUE(NothingHidden(folder.Path()));
  }
}

// SIGTERM while the members are put in place (a member of two names is
// copied over in place, which takes a while) waits until the new set is
// whole: no member is ever missing or old beside new ones.
TEST(StagedFileSet, ASignalWhileTheSetIsPutInPlaceWaitsForTheWholeSet) {
  const TempFolder folder;
  WriteOldSet(folder.Path());
  fs::create_hard_link(folder.Path() / "p.dbf", folder.Path() / "other.dbf");
  const std::string bigDbf(64 << 20, 'd');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RemoveStagedFilesOnSignals();
    StagedFileSet set;
    if (!set.Begin((folder.Path() / "p.shp").string(), ShapefileSet)) ::_exit(3);
    for (const char* extension : {".shp", ".shx", ".prj"}) {
      WriteBytes(set.WorkPath(extension), std::string("new") + extension);
    }
    WriteBytes(set.WorkPath(".dbf"), bigDbf);
    if (!set.Place(ShapefileSet)) ::_exit(5);
    ::sleep(30);  // the signal ends it here at the latest
    ::_exit(4);
  }
  // The old .dbf's copy in the work folder shows the set is being put in place.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool moving = false;
  while (!moving && std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path(), error)) {
      if (entry.path().filename().string().starts_with(".ostrel-") &&
          fs::exists(entry.path() / ".kept0", error)) {
        moving = true;
      }
    }
    if (!moving) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  for (const char* extension : {".shp", ".shx", ".prj"}) {
    EXPECT_EQ(ReadBytes(folder.Path() / (std::string("p") + extension)),
              std::string("new") + extension);
  }
  EXPECT_EQ(fs::file_size(folder.Path() / "p.dbf"), bigDbf.size());
  EXPECT_EQ(fs::file_size(folder.Path() / "other.dbf"), bigDbf.size());  // one file, two names
  EXPECT_FALSE(fs::exists(folder.Path() / "p.cpg"));
  EXPECT_TRUE(NothingHidden(folder.Path()));
}

// A target name that fills the system's 255 bytes: the set is staged under
// shorter names and put in place under the whole ones, over an old set.
TEST(StagedFileSet, ALongTargetNameIsStagedUnderShorterNames) {
  const TempFolder folder;
  const std::string stem(251, 'n');
  for (const char* extension : {".shp", ".dbf"})
    WriteBytes(folder.Path() / (stem + extension), "old");
  StagedFileSet set;
  ASSERT_TRUE(set.Begin((folder.Path() / (stem + ".shp")).string(), ShapefileSet)) << set.Failure();
  EXPECT_LT(set.WorkPath(".shp").filename().string().size(), 200u);
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    WriteBytes(set.WorkPath(extension), std::string("new") + extension);
  }
  ASSERT_TRUE(set.Place(ShapefileSet)) << set.Failure();
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    EXPECT_EQ(ReadBytes(folder.Path() / (stem + extension)), std::string("new") + extension);
  }
  EXPECT_TRUE(NothingHidden(folder.Path()));
}

}  // namespace
}  // namespace ostrel
