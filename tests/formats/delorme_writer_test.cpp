/*
 * Tests DelormeWriter, which writes one line per point. Each line holds latitude and longitude as
 * signed, packed degrees, minutes and seconds to hundredths of a second, the name padded to 30
 * characters, and the symbol, size and colour numbers from the context. The writer also stores the
 * padded name back into each record.
 */
#include "formats/delorme_writer.h"

#include <gtest/gtest.h>

#include "text/constants.h"
#include "written_text.h"

namespace ostrel {
namespace {

using testing::WrittenText;

double Radians(int degrees, int minutes, double seconds) {
  // The sign comes from degrees alone. For example, (-93, 15, 20.5) gives -(93 + 0.25 + 0.0056944)
  // degrees in radians.
  const double sign = degrees < 0 ? -1 : 1;
  return sign * (std::abs(degrees) + minutes / 60.0 + seconds / 3600.0) * RadiansPerDegree;
}

PointRecord LatLong(double latitude, double longitude, std::string name) {
  PointRecord p;
  p.OutLatNorthY = latitude;
  p.OutLongEastX = longitude;
  p.Name = std::move(name);
  return p;
}

TEST(DelormeWriter, WritesPackedSecondsToHundredthsAndA30CharacterLabel) {
  FormatContext context;
  context.Accuracy = 0;  // the file has its own accuracy
  const std::string longName = "STATE PLANE MONUMENT NUMBER 12345";  // 33 characters
  std::vector<PointRecord> points{
      LatLong(Radians(45, 21, 30.12), Radians(-93, 15, 20.5), "P1"),
      LatLong(Radians(5, 0, 59.996), Radians(-100, 59, 59.999), longName),
      LatLong(Radians(0, 2, 3.4), Radians(0, -0, 0), "")};
  DelormeWriter writer(context);
  // Degrees are not zero-padded, so 5°1'00.00" is written as 50100.00. A name longer than 30
  // characters is written whole, and the default context ends each line with 4,1,1.
  EXPECT_EQ(WrittenText(writer, points, true),
            "452130.12,-931520.50,P1                            ,4,1,1\r\n"
            // Seconds that round to 60 carry into the minutes and degrees.
            "50100.00,-1010000.00," +
                longName +
                ",4,1,1\r\n"
                "00203.40,00000.00,                              ,4,1,1\r\n");
  // Names shorter than 30 characters are padded in the record itself; longer ones are left as they
  // are.
  EXPECT_EQ(points[0].Name, "P1" + std::string(28, ' '));
  EXPECT_EQ(points[1].Name, longName);
}

TEST(DelormeWriter, EndsEveryLineWithTheChosenSymbology) {
  FormatContext context;
  context.DelormeSym = 12;
  context.DelormeSize = 2;
  context.DelormeColor = 7;
  std::vector<PointRecord> points{LatLong(Radians(45, 0, 0), Radians(-93, 0, 0), "A")};
  DelormeWriter writer(context);
  EXPECT_EQ(WrittenText(writer, points),
            "450000.00,-930000.00,A                             ,12,2,7\r\n");
}

}  // namespace
}  // namespace ostrel
