#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "../test_files.h"

namespace ostrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::vector<std::string> Lines(LineReader& in) {
  std::vector<std::string> lines;
  std::string_view line;
  while (in.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, EveryLineEndAndTheLastLineWithoutOne) {
  LineReader in;
  in.OpenText("a\r\nb\nc\rd\r\n\r\n\nlast");
  EXPECT_EQ(Lines(in), (std::vector<std::string>{"a", "b", "c", "d", "", "", "last"}));
  EXPECT_TRUE(in.AtEnd());

  in.OpenText("f1\nf2\r\nx\ny\r");
  in.SetLineEnds(LineReader::LineEnds::CarriageReturn);
  EXPECT_EQ(Lines(in), (std::vector<std::string>{"f1\nf2", "x\ny"}));
}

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
  EXPECT_TRUE(in.Failure().empty());
}

TEST(LineReader, MissingFileIsRefusedWithItsName) {
  LineReader in;
  EXPECT_FALSE(in.Open("/nonexistent/points.txt"));
  EXPECT_NE(in.Failure().find("/nonexistent/points.txt"), std::string::npos);
}

TEST(LineWriter, WritesCarriageReturnLineFeedLines) {
  TempFolder folder("line_writer");
  LineWriter out;
  ASSERT_TRUE(out.Create((folder / "out.txt").string()));
  out.WriteLine("one");
  out.Write(std::string(3 << 20, 'x'));  // larger than the buffer
  out.EndLine();
  out.WriteLine("");
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "one\r\n" + std::string(3 << 20, 'x') + "\r\n\r\n");
}

TEST(LineWriter, FullDiskIsAFailureNotSilence) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  LineWriter out;
  ASSERT_TRUE(out.Create("/dev/full"));
  out.WriteLine("a point that never reaches the disk");
  EXPECT_FALSE(out.Close());
  EXPECT_NE(out.Failure().find("/dev/full"), std::string::npos);
  EXPECT_FALSE(out.Ok());
}

TEST(LineWriter, UncreatableFileIsRefused) {
  LineWriter out;
  EXPECT_FALSE(out.Create("/nonexistent/out.txt"));
  out.WriteLine("dropped");
  EXPECT_FALSE(out.Close());
}

}  // namespace
}  // namespace ostrel
