#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "formats/line_writer.h"
#include "../test_files.h"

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

}  // namespace
}  // namespace ostrel
