/*
 * Checks that LineReader splits text into lines under every line-end convention, in memory and
 * from files, including lines that straddle its search stretch and its file blocks. It also checks
 * that it refuses missing files, folders, devices, pipes and UTF-16 or UTF-32 text with a message
 * naming the path. LineWriter is checked to end every line with CR LF, to pass on writes larger
 * than its buffer, and to report a failed write at Close. The Lines helper drains a reader the way
 * a job's read loop does.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../test_files.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"

namespace ostrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Copies each returned view into its own string before the next ReadLine, so the result does not
// depend on how long a view stays valid.
std::vector<std::string> Lines(LineReader& in) {
  std::vector<std::string> lines;
  std::string_view line;
  while (in.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, EveryLineEndAndTheLastLineWithoutOne) {
  LineReader in;
  // CR LF counts as one line end, not a CR plus an empty line: "d\r\n\r\n\n" gives "d", "", "".
  // The unended "last" is still a line.
  in.OpenText("a\r\nb\nc\rd\r\n\r\n\nlast");
  EXPECT_EQ(Lines(in), (std::vector<std::string>{"a", "b", "c", "d", "", "", "last"}));
  EXPECT_TRUE(in.AtEnd());

  in.OpenText("f1\nf2\r\nx\ny\r");
  // With only CR as the line end, a lone LF stays inside the line. An LF right after a CR still
  // belongs to that line end, so the second line is "x\ny", not "\nx\ny". The trailing CR opens no
  // empty line.
  in.SetLineEnds(LineReader::LineEnds::CarriageReturn);
  EXPECT_EQ(Lines(in), (std::vector<std::string>{"f1\nf2", "x\ny"}));
}

TEST(LineReader, LongLinesOfEveryLineEndInOneText) {
  // Lengths on both sides of the stretch searched for a line end at a time.
  std::string text;
  std::vector<std::string> expected;
  // 5 lengths times 3 line ends give 15 lines, each filled with its own letter: the fourth line
  // (length 256, LF) is 'd', because expected.size() is 3 when it is made.
  for (const std::size_t length : {255, 256, 257, 511, 600}) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
      expected.emplace_back(length, static_cast<char>('a' + expected.size() % 26));
      text += expected.back() + end;
    }
  }
  LineReader in;
  in.OpenText(text);
  EXPECT_EQ(Lines(in), expected);
}

// block is 1 << 20 = 1048576 bytes. The CR sits at offset 1048575, the last byte of the first
// block, and its LF at 1048576, the first byte of the next, so the pair must still read as one
// line end.
TEST(LineReader, LinesAcrossBlockBoundariesAndLongerThanABlock) {
  TempFolder folder("line_reader_blocks");
  const std::size_t block = 1 << 20;
  // A CR LF split by the block boundary, then a line three blocks long.
  std::string content(block - 1, 'a');
  content += "\r\nshort\r\n";
  content += std::string(3 * block, 'b');
  content += "\nend";
  WriteBytes(folder / "big.txt", content);
  LineReader in;
  ASSERT_TRUE(in.Open((folder / "big.txt").string()));
  const auto lines = Lines(in);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), block - 1);
  EXPECT_EQ(lines[1], "short");
  EXPECT_EQ(lines[2].size(), 3 * block);
  EXPECT_EQ(lines[3], "end");
  // Reading to the end of a well-formed file leaves no failure text.
  EXPECT_TRUE(in.Failure().empty());
}

TEST(LineReader, MissingFileIsRefusedWithItsName) {
  LineReader in;
  EXPECT_FALSE(in.Open("/nonexistent/points.txt"));
  // The message must contain the path it was given, so a user can tell which file is missing.
  EXPECT_NE(in.Failure().find("/nonexistent/points.txt"), std::string::npos);
}

// The first bytes decide: a UTF-8 mark is dropped, wide text is refused by
// its mark or by a first line that is largely NUL bytes; a stray NUL is text.
TEST(LineReader, ByteOrderMarksAndWideText) {
  using namespace std::string_literals;
  const struct {
    std::string bytes;
    // Expected lines when the case is accepted. A lone mark gives none, a NUL inside a line is
    // kept, and a UTF-8 mark after the first line is plain text.
    std::vector<std::string> lines;  // read when the file is accepted
    const char* encoding;            // refused as this, or null
  } cases[] = {
      {"\xEF\xBB\xBF"
       "1,2\r\n3,4\r\n",
       {"1,2", "3,4"},
       nullptr},
      {"\xEF\xBB\xBF", {}, nullptr},
      {"1,2\0x,3\r\n"s, {"1,2\0x,3"s}, nullptr},
      {"\r\n\xEF\xBB\xBF"
       "1\r\n",
       {"",
        "\xEF\xBB\xBF"
        "1"},
       nullptr},
      {"\xFF\xFE"
       "1\0,\0"
       "2\0"s,
       {},
       "UTF-16"},
      {"\xFE\xFF\0"
       "1"s,
       {},
       "UTF-16"},
      {"1\0,\0"
       "2\0\r\0\n\0"s,
       {},
       "UTF-16"},
      {"\0"
       "1\0,\0"
       "2\0\n"s,
       {},
       "UTF-16"},
      {"\r\0\n\0"
       "1\0,\0"
       "2\0\n"s,
       {},
       "UTF-16"},
      {"\xFF\xFE\0\0"
       "1\0\0\0"s,
       {},
       "UTF-32"},
      {"1\0\0\0,\0\0\0\n\0\0\0"s, {}, "UTF-32"},
  };
  TempFolder folder("line_reader_marks");
  const std::string path = (folder.Path() / "in.txt").string();
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    LineReader in;
    const bool opened = in.Open(path);
    // The byte count names the failing case, since the bytes themselves may hold NULs.
    EXPECT_EQ(opened, c.encoding == nullptr) << c.bytes.size();
    if (opened) {
      EXPECT_EQ(Lines(in), c.lines);
    } else {
      // The refusal message is checked whole: path, detected encoding, and the advice to resave.
      EXPECT_EQ(in.Failure(), path + " is " + c.encoding + " text; save it as ANSI or UTF-8.");
    }
  }
  {
    LineReader in;
    // Text given in memory drops a leading UTF-8 mark just as a file does.
    in.OpenText(
        "\xEF\xBB\xBF"
        "a\r\n");
    EXPECT_EQ(Lines(in), std::vector<std::string>{"a"});
  }
}

// A folder or a device is no text file; a pipe is, for a job that reads it once.
TEST(LineReader, NamesThatAreNoFile) {
  TempFolder folder("line_reader_kinds");
  const std::string pipe = (folder.Path() / "pipe").string();
  // The pipe is made with POSIX mkfifo. Only a request for two passes refuses it, while a folder
  // and a device are refused even for one pass.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    LineReader::Passes passes;
    std::string kind;
  } cases[] = {
      {folder.Path().string(), LineReader::Passes::Once, "a folder"},
      {"/dev/zero", LineReader::Passes::Once, "a device"},
      {pipe, LineReader::Passes::Twice, "a named pipe"},
  };
  for (const auto& c : cases) {
    LineReader in;
    EXPECT_FALSE(in.Open(c.path, c.passes));
    // Each refusal names the path and its kind in one fixed sentence.
    EXPECT_EQ(in.Failure(), c.path + " is " + c.kind + ", not a file.");
  }
}

TEST(LineWriter, WritesCarriageReturnLineFeedLines) {
  TempFolder folder("line_writer");
  LineWriter out;
  ASSERT_TRUE(out.Create((folder / "out.txt").string()));
  out.WriteLine("one");
  out.Write(std::string(3 << 20, 'x'));  // larger than the buffer
  // EndLine closes the line begun by Write, giving one 3145728-byte line followed by CR LF.
  out.EndLine();
  // An empty line is written as a bare CR LF.
  out.WriteLine("");
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "one\r\n" + std::string(3 << 20, 'x') + "\r\n\r\n");
}

TEST(LineWriter, FullDiskIsAFailureNotSilence) {
  // Writes to /dev/full always fail with no space left, so the test needs that device.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  LineWriter out;
  // Create still succeeds. The failure shows only when buffered bytes are written, at the latest
  // by Close.
  ASSERT_TRUE(out.Create("/dev/full"));
  out.WriteLine("a point that never reaches the disk");
  EXPECT_FALSE(out.Close());
  EXPECT_NE(out.Failure().find("/dev/full"), std::string::npos);
  // After the failure the writer stays in a failed state.
  EXPECT_FALSE(out.Ok());
}

TEST(LineWriter, UncreatableFileIsRefused) {
  LineWriter out;
  // After a failed Create, further writes are accepted without effect and Close still reports
  // failure.
  EXPECT_FALSE(out.Create("/nonexistent/out.txt"));
  out.WriteLine("dropped");
  EXPECT_FALSE(out.Close());
}

}  // namespace
}  // namespace ostrel
