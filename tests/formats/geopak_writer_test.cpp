/*
 * Checks the Geopak command lines: one "STO POI" line per point, then "$ END". NE puts N before E
 * and XY puts X before Y, and EL always follows. FEA and DES appear for the first and last sample
 * points but not for the one whose feature and name were cleared. Decimals follow the accuracy: 0
 * gives three and 1 gives two.
 */
#include "formats/geopak_writer.h"

#include <gtest/gtest.h>

#include "written_text.h"

namespace ostrel {
namespace {

using testing::WrittenText;

FormatContext AtAccuracy(int accuracy) {
  FormatContext context;
  context.Accuracy = accuracy;
  return context;
}

std::vector<PointRecord> Points() {
  PointRecord curb;
  curb.Number = "101";
  curb.OutLatNorthY = 1234567.891;
  curb.OutLongEastX = 512345.678;
  curb.Elevation = 256.125;
  curb.Feature = "CURB";
  curb.Name = "EDGE OF PAVEMENT";
  PointRecord bare;
  bare.Number = '7';
  bare.OutLatNorthY = 100.25;
  bare.OutLongEastX = -20.5;
  bare.Feature.clear();
  bare.Name.clear();
  PointRecord unnamed;  // as reset: feature CTL and a name of 30 blanks
  unnamed.Number = '8';
  return {curb, bare, unnamed};
}

TEST(GeopakWriter, NorthingAndEastingCommandsWithFeatureDescriptionAndEnd) {
  std::vector<PointRecord> points = Points();
  GeopakWriter writer(GeopakTarget::NE, AtAccuracy(0));
  EXPECT_EQ(
      WrittenText(writer, points, true),
      "STO POI 101  N 1234567.891  E 512345.678  EL 256.125  FEA CURB  DES \"EDGE OF PAVEMENT\"\r\n"
      "STO POI 7  N 100.250  E -20.500  EL 0.000\r\n"
      "STO POI 8  N 0.000  E 0.000  EL 0.000  FEA CTL  DES \"                              \"\r\n"
      "$ END\r\n");
}

TEST(GeopakWriter, XAndYCommandsPutTheEastingFirst) {
  std::vector<PointRecord> points = Points();
  // The reset point is dropped, so only two STO POI lines come before $ END.
  points.pop_back();
  GeopakWriter writer(GeopakTarget::XY, AtAccuracy(1));
  EXPECT_EQ(
      WrittenText(writer, points, true),
      "STO POI 101  X 512345.68  Y 1234567.89  EL 256.13  FEA CURB  DES \"EDGE OF PAVEMENT\"\r\n"
      "STO POI 7  X -20.50  Y 100.25  EL 0.00\r\n"
      "$ END\r\n");
}

}  // namespace
}  // namespace ostrel
