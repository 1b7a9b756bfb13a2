#include "formats/dxf_pairs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
    EXPECT_EQ(DxfPairsWellFormed(in), c.wellFormed) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace ostrel
