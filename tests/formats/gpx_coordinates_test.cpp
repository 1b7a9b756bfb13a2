/*
 * Checks ReadGpxCoordinate, which accepts only a whole decimal number: surrounding whitespace, a
 * sign, an exponent and a leading point are allowed. A comma, trailing letters, inner blanks, two
 * signs, inf, nan, hex and out-of-range values are refused, and on refusal the output value stays
 * untouched. GpxCoordinateTexts is opened on a file and an element name, and Next then yields each
 * element's line and raw lat and lon texts until it returns false.
 */
#include "formats/gpx_coordinates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_files.h"

namespace ostrel {
namespace {

TEST(ReadGpxCoordinate, ADecimalNumberAndNothingElse) {
  const struct {
    const char* text;
    double value;
  } good[] = {{"45.1", 45.1}, {" -93.25\n", -93.25}, {"+7", 7}, {"1e1", 10}, {".5", 0.5}};
  for (const auto& c : good) {
    double value = -1;
    EXPECT_TRUE(ReadGpxCoordinate(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* bad :
       {"", " ", "abc", "45,1", "45.1O", "4 5", "+-5", "--5", "inf", "nan", "0x10", "1e999"}) {
    double value = -1;
    EXPECT_FALSE(ReadGpxCoordinate(bad, value)) << '"' << bad << '"';
    EXPECT_EQ(value, -1) << bad;
  }
}

// The elements of one name in file order, with their lines; comments, CDATA
// and other elements are passed by, a namespace prefix is allowed, and a
// missing attribute stays missing.
TEST(GpxCoordinateTexts, ListsTheElementsAsWritten) {
  const testing::TempFolder folder("gpx_texts");
  const std::string path =
      folder.File("in.gpx",
                  "<?xml version=\"1.0\"?>\n"
                  "<gpx><!-- <wpt lat=\"1\" lon=\"2\"/> -->\n"
                  "<wpt lat=\"45.1\" lon='-93.2'><name>a > b</name></wpt>\n"
                  "<rte><rtept lat=\"9\" lon=\"9\"/></rte><![CDATA[<wpt lat=\"3\" lon=\"4\">]]>\n"
                  "<g:wpt\n lon=\"-93.3\" lat = \"abc\"/>\n"
                  "<wpt lon=\"-93.4\"></wpt></gpx>\n");
  GpxCoordinateTexts texts;
  ASSERT_TRUE(texts.Open(path, "wpt"));
  std::vector<std::string> seen;
  GpxCoordinateTexts::Point point;
  while (texts.Next(point)) {
    seen.push_back(std::to_string(point.Line) + " " + point.Latitude.value_or("-") + " " +
                   point.Longitude.value_or("-"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3 45.1 -93.2", "5 abc -93.3", "7 - -93.4"}));
}

}  // namespace
}  // namespace ostrel
