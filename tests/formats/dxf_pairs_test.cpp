#include "formats/dxf_pairs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../test_files.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

TEST(DxfPairs, TellsTheTextShapeOfADxfFile) {
  const struct {
    std::string text;
    bool wellFormed;
  } cases[] = {
      {"  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n", true},
      {"0\nSECTION\n-5\nx\n 10 \n1.5\n", true},
      {"\xEF\xBB\xBF  0\nSECTION\n", true},
      {"  0\nEOF\nanything after the end\n", true},
      {"  0\nSECTION\n  0\nEOF\n\n\n", true},
      {"  0\nSECTION\n\n\x1a", true},
      {"AutoCAD Binary DXF\r\n\x1a", true},
      // Files that kept GDAL's DXF reader busy without end.
      {"h      *\x99\r\n     *\x99\r", false},
      {" 70\n    @&\r\0@a\0\0    0\n"s, false},
      {"  0\nR\r", false},
      {"  0\nSECTION\nTEXT\nvalue\n", false},
      {"  0\nSECTION\n  2\n", false},
      {"  0\nSECTION\n\n  0\nEOF\n", false},
      {"", false},
      {"\n\n", false},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(DxfPairsWellFormed(in), c.wellFormed) << ::testing::PrintToString(c.text);
  }
}

// The header of a template as a DXF writer copies it, and what setting
// $INSUNITS makes of it.
TEST(DxfPairs, SetsAHeaderVariableInPlace) {
  const std::string header =
      "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1018\r\n"
      "  9\r\n$INSUNITS\r\n 70\r\n     1\r\n  9\r\n$SHORT\r\n 70\r\n1\r\n"
      "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  9\r\n$LATE\r\n 70\r\n     0\r\n";
  const struct {
    const char* variable;
    int value;
    bool set;
    std::string from;  // the text that changes, and what it becomes
    std::string to;
  } cases[] = {
      {"$INSUNITS", 21, true, "$INSUNITS\r\n 70\r\n     1\r\n", "$INSUNITS\r\n 70\r\n    21\r\n"},
      {"$INSUNITS", 6, true, "$INSUNITS\r\n 70\r\n     1\r\n", "$INSUNITS\r\n 70\r\n     6\r\n"},
      {"$SHORT", 21, false, "", ""},  // no room for two digits
      {"$LATE", 1, false, "", ""},    // not in the header
      {"$NONE", 1, false, "", ""},
  };
  for (const auto& c : cases) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "drawing.dxf";
    testing::WriteBytes(file, header);
    EXPECT_EQ(SetDxfHeaderInteger(file, c.variable, c.value), c.set) << c.variable;
    std::string expected = header;
    if (c.set) expected.replace(expected.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(testing::ReadBytes(file), expected) << c.variable;
  }
}

}  // namespace
}  // namespace ostrel
