/*
 * Checks ShiftNodeTable, which parses lines of latitude, longitude, latitude shift and longitude
 * shift and answers exact node lookups through ReadShiftNode. Parse returns either the table or a
 * GridLineError that names the failing line and the reason. Lookups must agree with a sequential
 * scan of the file (ScanForNode), so repeated and scattered nodes resolve the way the scan
 * resolves them. Random files compare the two over a lattice that reaches one step beyond the
 * file's nodes.
 */
#include "engine/shift_node_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ostrel {
namespace {

// On a parse error this records a non-fatal failure with the line and reason, then returns an
// empty table so the test goes on and its lookups fail visibly.
ShiftNodeTable ParseOk(std::string_view text) {
  auto parsed = ShiftNodeTable::Parse(text);
  if (const auto* error = std::get_if<GridLineError>(&parsed)) {
    ADD_FAILURE() << "line " << error->LineNumber << ": " << error->Reason;
    return {};
  }
  return std::get<ShiftNodeTable>(std::move(parsed));
}

// The lookup as the file is read from its first line: find the first line carrying the latitude,
// go on from there to the first line carrying the longitude, and accept it only if it still
// carries the latitude.
struct Line {
  double Latitude, Longitude, LatitudeShift, LongitudeShift;
};
std::optional<ShiftNode> ScanForNode(const std::vector<Line>& lines, double latitude,
                                     double longitude) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].Latitude != latitude) ++i;
  while (i < lines.size() && lines[i].Longitude != longitude) ++i;
  if (i == lines.size() || lines[i].Latitude != latitude) return std::nullopt;
  return ShiftNode{lines[i].LatitudeShift, lines[i].LongitudeShift};
}

// std::to_string writes six decimals, which hold quarter-degree values exactly (e.g.
// "-93.750000"), so the parsed doubles equal the ones generated. Each line ends in CRLF.
std::string Text(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& l : lines) {
    text += std::to_string(l.Latitude) + "," + std::to_string(l.Longitude) + "," +
            std::to_string(l.LatitudeShift) + "," + std::to_string(l.LongitudeShift) + "\r\n";
  }
  return text;
}

TEST(ShiftNodeTable, KeepsTheExactValuesOfTheFile) {
  const auto nodes = ParseOk("45.25,-93.5,-0.125000,0.845000\r\n45.25,-93.25,0.1,-1e-3\r\n");
  // The values must equal the literals exactly, so parsing "-0.125000" or "-1e-3" must give the
  // same double as the compiler.
  const auto node = ReadShiftNode(nodes, 45.25, -93.5);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->LatitudeShift, -0.125);
  EXPECT_EQ(node->LongitudeShift, 0.845);
  EXPECT_EQ(ReadShiftNode(nodes, 45.25, -93.25)->LongitudeShift, -0.001);
}

TEST(ShiftNodeTable, FindsOnlyLatticeValuesThatAreInTheFile) {
  const auto nodes = ParseOk("45,-93,1,2\n45,-92.75,3,4\n");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Matching is exact: a value one ulp from 45 misses, as do lattice values not in the file, such
  // as 45.25.
  const double beside45 = std::nextafter(45.0, 46.0);
  for (const auto& [latitude, longitude] :
       std::vector<std::pair<double, double>>{{45.25, -93},
                                              {44.75, -93},
                                              {45, -93.25},
                                              {45, -92.5},
                                              {beside45, -93},
                                              {45, std::nextafter(-93.0, 0.0)},
                                              {45.1, -93},
                                              {nan, -93},
                                              {45, nan},
                                              {inf, -93},
                                              {45, -inf},
                                              {1e300, -1e300}}) {
    EXPECT_FALSE(ReadShiftNode(nodes, latitude, longitude)) << latitude << ", " << longitude;
  }
  EXPECT_TRUE(ReadShiftNode(nodes, 45, -92.75));
  // A default-constructed table finds nothing.
  EXPECT_FALSE(ReadShiftNode(ShiftNodeTable(), 45, -93));
}

TEST(ShiftNodeTable, BlockOfALatitudeStartsAtItsFirstLine) {
  const auto nodes = ParseOk(
      "45.25,-93,7,7\n"
      "45,-93,1,1\n"
      "45,-93,5,5\n"        // a repeated node: the first one counts
      "45.25,-93.25,2,2\n"  // met first when looking for 45, -93.25
      "45,-93.25,3,3\n"
      "45.5,-93,6,6\n"
      "45,-92.75,4,4\n");  // a latitude's block need not be contiguous
  EXPECT_EQ(ReadShiftNode(nodes, 45.25, -93)->LatitudeShift, 7);
  EXPECT_EQ(ReadShiftNode(nodes, 45.25, -93.25)->LatitudeShift, 2);
  EXPECT_EQ(ReadShiftNode(nodes, 45, -93)->LatitudeShift, 1);
  EXPECT_FALSE(ReadShiftNode(nodes, 45, -93.25));
  EXPECT_EQ(ReadShiftNode(nodes, 45, -92.75)->LatitudeShift, 4);
  EXPECT_EQ(ReadShiftNode(nodes, 45.5, -93)->LatitudeShift, 6);
}

// Scrambled files with repeated and interleaved nodes: every lookup must agree with the scan.
TEST(ShiftNodeTable, AgreesWithAScanOfTheFileForEveryNode) {
  // The fixed seed makes a failing file reproducible.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> quarter(0, 4);
  for (int file = 0; file < 300; ++file) {
    // Each file has 1 to 30 lines drawn from a 5 by 5 lattice, so repeats and interleaving are
    // common.
    std::vector<Line> lines(1 + random() % 30);
    double shift = 0;
    for (Line& line : lines) {
      // Shifts number the lines in order, so a mismatch shows which line each side picked.
      line = {44 + 0.25 * quarter(random), -94 + 0.25 * quarter(random), ++shift, -shift};
    }
    const auto nodes = ParseOk(Text(lines));
    // Rows and columns -1 and 5 fall one step outside the lattice and must miss.
    for (int row = -1; row <= 5; ++row) {
      for (int column = -1; column <= 5; ++column) {
        const double latitude = 44 + 0.25 * row;
        const double longitude = -94 + 0.25 * column;
        const auto expected = ScanForNode(lines, latitude, longitude);
        const auto found = ReadShiftNode(nodes, latitude, longitude);
        // ASSERT stops at the first disagreement and prints the whole file.
        ASSERT_EQ(found.has_value(), expected.has_value())
            << "file " << file << " node " << latitude << ", " << longitude << "\n"
            << Text(lines);
        if (expected) {
          EXPECT_EQ(found->LatitudeShift, expected->LatitudeShift);
          EXPECT_EQ(found->LongitudeShift, expected->LongitudeShift);
        }
      }
    }
  }
}

TEST(ShiftNodeTable, AcceptsBlanksAroundFieldsAndEmptyLinesAtTheEnd) {
  // Blanks and tabs around fields, CRLF endings, and empty or whitespace-only trailing lines are
  // accepted; empty text parses to an empty table.
  const auto nodes = ParseOk(" 45 ,\t-93, 0.5 ,0.25\t\r\n45,-92.75,1,2\r\n\r\n  \n");
  EXPECT_EQ(ReadShiftNode(nodes, 45, -93)->LongitudeShift, 0.25);
  EXPECT_TRUE(ReadShiftNode(nodes, 45, -92.75));
  EXPECT_FALSE(ReadShiftNode(ParseOk(""), 45, -93));
}

TEST(ShiftNodeTable, NamesTheFirstLineThatIsNoNode) {
  struct Case {
    std::string Line;
    std::string Reason;
  };
  // A fifth field makes the last field fail as the longitude shift; overflowing, nan and inf
  // shifts count as not numbers; an empty line inside the file is an error, unlike empty lines at
  // the end.
  const Case cases[] = {
      {"45,-93.25,0.1", "it does not hold four fields separated by commas"},
      {"45 -93.25 0.1 0.2", "it does not hold four fields separated by commas"},
      {",-93.25,0.1,0.2", "its latitude is not a number"},
      {"45,W93.25,0.1,0.2", "its longitude is not a number"},
      {"45,-93.25,0.1x,0.2", "its latitude shift is not a number"},
      {"45,-93.25,0.1,0.2,0.3", "its longitude shift is not a number"},
      {"45,-93.25,1e999,0.2", "its latitude shift is not a number"},
      {"45,-93.25,0.1,-1e400", "its longitude shift is not a number"},
      {"45,-93.25,nan,0.2", "its latitude shift is not a number"},
      {"45,-93.25,0.1,inf", "its longitude shift is not a number"},
      {"45.1,-93.25,0.1,0.2", "its latitude is not a multiple of 0.25 degree from -90 to 90"},
      {"90.25,-93.25,0.1,0.2", "its latitude is not a multiple of 0.25 degree from -90 to 90"},
      {"45,-180.25,0.1,0.2", "its longitude is not a multiple of 0.25 degree from -180 to 180"},
      {"", "it is empty"},
  };
  for (const Case& c : cases) {
    // The bad line sits third among valid lines, so LineNumber 3 shows that numbering starts at 1
    // and that the first bad line is the one reported.
    const auto parsed =
        ShiftNodeTable::Parse("45,-93,1,1\r\n45,-93.5,1,1\r\n" + c.Line + "\r\n45,-93.75,1,1\r\n");
    const auto* error = std::get_if<GridLineError>(&parsed);
    ASSERT_TRUE(error) << c.Line;
    EXPECT_EQ(error->LineNumber, 3u) << c.Line;
    EXPECT_EQ(error->Reason, c.Reason) << c.Line;
  }
}

}  // namespace
}  // namespace ostrel
