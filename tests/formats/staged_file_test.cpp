#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "../test_files.h"
#include "formats/line_writer.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The old file stays whole while the new one is written and after a
// discarded one; only Close puts the new one in place.
TEST(StagedFile, TheOldFileIsReplacedOnlyWhenTheNewOneIsFinished) {
  TempFolder folder("staged");
  const std::string path = (folder / "out.txt").string();
  WriteBytes(path, "old\r\n");

  LineWriter discarded;
  ASSERT_TRUE(discarded.Create(path));
  discarded.Write(std::string(3 << 20, 'x'));  // more than the buffer: on disk already
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  discarded.Discard();
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), 1u);

  {
    LineWriter dropped;  // destroyed without Close: a job that never finished
    ASSERT_TRUE(dropped.Create(path));
    dropped.WriteLine("new");
  }
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), 1u);

  LineWriter finished;
  ASSERT_TRUE(finished.Create(path));
  finished.WriteLine("new");
  EXPECT_TRUE(finished.Close());
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(StagedFile, ANewFileGetsTheUsualPermissions) {
  TempFolder folder("staged");
  const mode_t mask = ::umask(027);
  LineWriter out;
  ASSERT_TRUE(out.Create((folder / "new.txt").string()));
  EXPECT_TRUE(out.Close());
  ::umask(mask);
  EXPECT_EQ(fs::status(folder / "new.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A pipe is written directly: the reader gets the lines and the pipe stays.
TEST(StagedFile, APipeIsWrittenDirectly) {
  TempFolder folder("staged");
  const fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(pipe, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  LineWriter out;
  const bool created = out.Create(pipe.string());
  out.WriteLine("through");
  const bool closed = out.Close();
  if (!created) std::ofstream unblock(pipe);  // lets the reader's open return
  reader.join();
  EXPECT_TRUE(created);
  EXPECT_TRUE(closed);
  EXPECT_EQ(received, "through\r\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

// A file of two names is written over in place once the new one is whole,
// so both names see it; a job that stops leaves it as it was.
TEST(StagedFile, AFileOfTwoNamesIsWrittenInPlace) {
  TempFolder folder("staged");
  const fs::path first = folder / "first.txt";
  WriteBytes(first, "old content, longer than the new\r\n");
  fs::create_hard_link(first, folder / "second.txt");
  const auto inode = [](const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
  };
  const ino_t before = inode(first);

  LineWriter dropped;
  ASSERT_TRUE(dropped.Create(first.string()));
  dropped.WriteLine("dropped");
  dropped.Discard();
  EXPECT_EQ(ReadBytes(folder / "second.txt"), "old content, longer than the new\r\n");

  LineWriter out;
  ASSERT_TRUE(out.Create(first.string()));
  out.WriteLine("new");
  EXPECT_TRUE(out.Close()) << out.Failure();
  EXPECT_EQ(ReadBytes(first), "new\r\n");
  EXPECT_EQ(ReadBytes(folder / "second.txt"), "new\r\n");
  EXPECT_EQ(inode(first), before);
  EXPECT_EQ(FilesIn(folder.Path()), 2u);
}

// Root replacing a user's file leaves it the user's, so its owner can still
// read it.
TEST(StagedFile, AReplacedFileKeepsItsOwnerAndGroup) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "needs root and the user nobody";
  TempFolder folder("staged");
  const fs::path path = folder / "theirs.txt";
  WriteBytes(path, "old\r\n");
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  LineWriter out;
  ASSERT_TRUE(out.Create(path.string()));
  out.WriteLine("new");
  EXPECT_TRUE(out.Close()) << out.Failure();
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, nobody->pw_uid);
  EXPECT_EQ(status.st_gid, nobody->pw_gid);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(status.st_nlink, 1u);
  EXPECT_EQ(ReadBytes(path), "new\r\n");
}

// A work file never takes the name it is made beside: a file of that name,
// or a link there, stays untouched, and Discard leaves nothing behind.
TEST(StagedFile, AWorkFileHasANameOfItsOwn) {
  TempFolder folder("staged");
  WriteBytes(folder / "job.~~v", "the user's\r\n");
  fs::create_symlink("elsewhere", folder / "job.~~w");
  for (const char* name : {"job.~~v", "job.~~w"}) {
    LineWriter work;
    ASSERT_TRUE(work.CreateWorkFile((folder / name).string()));
    work.WriteLine("work");
    ASSERT_TRUE(work.Finish());
    EXPECT_EQ(fs::path(work.WorkPath()).parent_path(), folder.Path());
    EXPECT_EQ(ReadBytes(work.WorkPath()), "work\r\n");
    work.Discard();
  }
  EXPECT_EQ(ReadBytes(folder / "job.~~v"), "the user's\r\n");
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
  EXPECT_EQ(FilesIn(folder.Path()), 2u);
}

// A name that fills the system's 255 bytes still gets its temporary file.
TEST(StagedFile, ALongNameIsStagedUnderAShorterOne) {
  TempFolder folder("staged");
  // Two-byte characters, so the cut falls where it could split one.
  const std::string name = std::string(1, 'a') + [] {
    std::string wide;
    for (int i = 0; i < 125; ++i) wide += "\xC3\xA9";
    return wide;
  }() + ".txt";
  ASSERT_EQ(name.size(), 255u);
  WriteBytes(folder / name, "old\r\n");
  LineWriter out;
  ASSERT_TRUE(out.Create((folder / name).string())) << out.Failure();
  out.WriteLine("new");
  EXPECT_TRUE(out.Close()) << out.Failure();
  EXPECT_EQ(ReadBytes(folder / name), "new\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

// Each of the signals removes the temporary files waiting to be put in
// place and ends the program as the signal would; the old file stays.
TEST(StagedFile, SignalsRemoveTheTemporaryFiles) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
    SCOPED_TRACE(signal);
    TempFolder folder("staged");
    WriteBytes(folder / "out.txt", "old\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit noCore{0, 0};  // SIGXFSZ would leave a core file
      ::setrlimit(RLIMIT_CORE, &noCore);
      RemoveStagedFilesOnSignals();
      LineWriter target;
      LineWriter report;
      if (!target.Create((folder / "out.txt").string()) ||
          !report.Create((folder / "new.txt").string())) {
        ::_exit(3);
      }
      target.Write(std::string(2 << 20, 'x'));
      ::raise(signal);
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "old\r\n");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
  }
}

}  // namespace
}  // namespace ostrel
