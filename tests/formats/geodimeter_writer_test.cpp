/*
 * Checks the Geodimeter writer's labelled lines. Control points give 5= number, 4= name with its
 * blanks kept, 37= northing, 38= easting and 39= elevation, and a zero elevation leaves 39= empty.
 * Alignment points give 80= station and 64= radius only when those texts are set, so a bare
 * tangent point yields just 37 and 38. Coordinate decimals follow the accuracy: 0 gives three, 1
 * two, 2 one, and 5 rounds to hundreds.
 */
#include "formats/geodimeter_writer.h"

#include <gtest/gtest.h>

#include "written_text.h"

namespace ostrel {
namespace {

using testing::WrittenText;

PointRecord GridPoint(double northing, double easting) {
  PointRecord p;
  p.OutLatNorthY = northing;
  p.OutLongEastX = easting;
  return p;
}

FormatContext AtAccuracy(int accuracy) {
  FormatContext context;
  context.Accuracy = accuracy;
  return context;
}

TEST(GeodimeterWriter, ControlPointsGiveNumberNameCoordinatesAndElevationLabels) {
  PointRecord bare = GridPoint(123456.789, 512345.678);
  bare.Number = "12";
  bare.Name = "MON A" + std::string(25, ' ');
  // At two decimals -0.004 becomes 0.00 with no minus sign, 0.005 goes up to 0.01, and 256.125
  // becomes 256.13.
  PointRecord high = GridPoint(-0.004, 0.005);
  high.Number = "A7";
  high.Name = "";
  high.Elevation = 256.125;
  std::vector<PointRecord> points{bare, high};
  GeodimeterWriter writer(GeodimeterFile::Control, AtAccuracy(1));
  EXPECT_EQ(WrittenText(writer, points, true),
            "5=12\r\n"
            "4=MON A                         \r\n"
            "37=123456.79\r\n"
            "38=512345.68\r\n"
            "39=\r\n"
            "5=A7\r\n"
            "4=\r\n"
            "37=0.00\r\n"
            "38=0.01\r\n"
            "39=256.13\r\n");
}

TEST(GeodimeterWriter, AlignmentPointsKeepStationAndRadiusTextsAsRead) {
  // Columns 10-22 and 23-34 of an 80-column alignment record, blanks included.
  PointRecord curve = GridPoint(123456.7891, 512345.6784);
  curve.Station = "    12+34.56 ";
  curve.Radius = "   1000.000 R";
  curve.Number = "12";
  curve.Elevation = 250;
  const PointRecord tangent = GridPoint(123500, 512400);
  std::vector<PointRecord> points{curve, tangent};
  GeodimeterWriter writer(GeodimeterFile::Alignment, AtAccuracy(0));
  EXPECT_EQ(WrittenText(writer, points, true),
            "80=    12+34.56 \r\n"
            "37=123456.789\r\n"
            "38=512345.678\r\n"
            "64=   1000.000 R\r\n"
            "37=123500.000\r\n"
            "38=512400.000\r\n");
}

TEST(GeodimeterWriter, CoordinatesFollowTheAccuracyRow) {
  struct Case {
    int accuracy;
    const char* expected;
  };
  const Case cases[] = {
      {2, "37=1234.6\r\n38=0.0\r\n"},  // halves go up, so -0.05 is 0.0
      {5, "37=1200\r\n38=0\r\n"},
  };
  for (const Case& c : cases) {
    // Worked numbers: at accuracy 5, 1234.56 is written as 1200 and -0.05 as 0.
    std::vector<PointRecord> points{GridPoint(1234.56, -0.05)};
    GeodimeterWriter writer(GeodimeterFile::Alignment, AtAccuracy(c.accuracy));
    EXPECT_EQ(WrittenText(writer, points), c.expected) << "accuracy " << c.accuracy;
  }
}

}  // namespace
}  // namespace ostrel
