#include "engine/datum_shift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "temp_grid_file.h"
#include "text/constants.h"

namespace ostrel {
namespace {

// Rows 45 to 45.75, columns -93.5 to -92.75: the latitude shift of a node is 10 x row + column
// (counted from 0), its longitude shift the negative of that, so each node tells where it is.
// The node at (leftOutRow, leftOutColumn) can be left out.
std::string NumberedGrid(int leftOutRow = -1, int leftOutColumn = -1) {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (row == leftOutRow && column == leftOutColumn) continue;
      const int id = 10 * row + column;
      text += std::to_string(45 + 0.25 * row) + "," + std::to_string(-93.5 + 0.25 * column) + "," +
              std::to_string(id) + "," + std::to_string(-id) + "\r\n";
    }
  }
  return text;
}

ShiftNodeTable Parse(const std::string& text) {
  return std::get<ShiftNodeTable>(ShiftNodeTable::Parse(text));
}

double Id(double latitude, double longitude) {
  return 10 * (latitude - 45) / 0.25 + (longitude + 93.5) / 0.25;
}

TEST(FindShiftCell, EdgesBelongToTheCellsAsTheGridRulesSay) {
  const ShiftNodeTable nodes = Parse(NumberedGrid());
  struct Case {
    double Latitude, Longitude, South, East;
  };
  const Case cases[] = {
      {45.25, -93.1, 45, -93},      // a quarter is the north edge of the cell below
      {45.0, -93.1, 45, -93},       // a whole degree is the south edge
      {45 - 2e-9, -93.1, 45, -93},  // within the snapping tolerance of 45
      {45.5, -93.1, 45.25, -93},   {45.6, -93.1, 45.5, -93},
      {45.1, -93, 45, -92.75},     // a whole degree is the west edge
      {45.1, -93.25, 45, -93.25},  // a quarter is the east edge of the cell to the west
      {45.1, -93.4, 45, -93.25},   {45.1, -92.76, 45, -92.75},
      {45.1, -92.75, 45, -92.75},
  };
  for (const Case& c : cases) {
    const auto cell = FindShiftCell(nodes, c.Latitude, c.Longitude);
    ASSERT_TRUE(cell) << c.Latitude << ", " << c.Longitude;
    EXPECT_EQ(cell->SouthLatitude, c.South) << c.Latitude << ", " << c.Longitude;
    EXPECT_EQ(cell->EastLongitude, c.East) << c.Latitude << ", " << c.Longitude;
    const double north = c.South + 0.25;
    const double west = c.East - 0.25;
    EXPECT_EQ(cell->SW.LatitudeShift, Id(c.South, west));
    EXPECT_EQ(cell->SE.LatitudeShift, Id(c.South, c.East));
    EXPECT_EQ(cell->NE.LatitudeShift, Id(north, c.East));
    EXPECT_EQ(cell->NW.LatitudeShift, Id(north, west));
    EXPECT_EQ(cell->NW.LongitudeShift, -Id(north, west));
  }
}

TEST(FindShiftCell, NotFoundWhenAnyNodeOfTheCellIsMissing) {
  const ShiftNodeTable nodes = Parse(NumberedGrid());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [latitude, longitude] : std::vector<std::pair<double, double>>{
           {45 - 4e-9, -93.1},  // just outside the snapping tolerance: the cell from 44.75
           {45.8, -93.1},
           {45.1, -93.6},
           {45.1, -92.7},
           {nan, -93.1},
           {45.1, nan},
           {inf, -93.1},
           {45.1, -inf},
           {-1e300, 1e300}}) {
    EXPECT_FALSE(FindShiftCell(nodes, latitude, longitude)) << latitude << ", " << longitude;
  }

  // Without its SW node the cell 45 to 45.25, -93 to -92.75 is missing, its other nodes there.
  const ShiftNodeTable withoutSw = Parse(NumberedGrid(0, 2));
  EXPECT_FALSE(ReadShiftNode(withoutSw, 45, -93));
  EXPECT_FALSE(FindShiftCell(withoutSw, 45.1, -92.9));
  EXPECT_TRUE(FindShiftCell(withoutSw, 45.3, -92.9));
}

TEST(InterpolateShift, GivesTheNodeValuesAtTheCornersAndBlendsBetween) {
  struct Case {
    double Latitude, Longitude, Value;
  };
  // SW 1, SE 2, NE 4, NW 8 in the cell 45 to 45.25, -93.25 to -93.
  const Case cases[] = {
      {45, -93, 2},        // x = 0, y = 0
      {45.25, -93.25, 8},  // x = 1, y = 1
      {45, -93.25, 1},     // x = 1, y = 0
      {45.25, -93, 4},     // x = 0, y = 1
      {45.125, -93.125, 3.75},
      {45, -93.0625, 1.75},  // a quarter of the way west along the south edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InterpolateShift(1, 2, 4, 8, -93, c.Longitude, 45, c.Latitude), c.Value)
        << c.Latitude << ", " << c.Longitude;
  }
}

// Radians whose conversion back to degrees gives exactly the wanted value.
double ExactRadians(double degrees) {
  double radians = degrees * RadiansPerDegree;
  for (int step = 0; step < 8 && radians * DegreesPerRadian != degrees; ++step) {
    radians = std::nextafter(radians, radians * DegreesPerRadian < degrees ? 10.0 : -10.0);
  }
  EXPECT_EQ(radians * DegreesPerRadian, degrees);
  return radians;
}

GeodeticState At(double latitude, double longitude) {
  GeodeticState s;
  s.Latitude = latitude * RadiansPerDegree;
  s.Longitude = longitude * RadiansPerDegree;
  return s;
}

// A uniform shift of 0.36" north and 3.6" west over the cells around 45.1, -93.1.
TEST(DatumShift, AddsTheShiftAndFindsItsWayBack) {
  TempGridFile file(
      "45,-93.25,0.36,3.6\r\n45,-93,0.36,3.6\r\n45.25,-93.25,0.36,3.6\r\n45.25,-93,0.36,3.6\r\n");
  DatumGrid grid(file.Path());

  for (const double longitude : {-93.1, 93.1}) {  // a positive longitude is taken as west
    GeodeticState s = At(45.1, longitude);
    ASSERT_EQ(Nad27ToNad83(grid, s), ShiftStatus::Shifted);
    EXPECT_NEAR(s.Latitude * DegreesPerRadian, 45.1001, 1e-12);
    EXPECT_NEAR(s.Longitude * DegreesPerRadian, -93.101, 1e-12);

    ASSERT_EQ(Nad83ToNad27(grid, s), ShiftStatus::Shifted);
    EXPECT_NEAR(s.Latitude * DegreesPerRadian, 45.1, 1e-10);
    EXPECT_NEAR(s.Longitude * DegreesPerRadian, -93.1, 1e-10);
  }
}

void ExpectUnchanged(const GeodeticState& s, double latitude, double longitude) {
  // Bitwise, so that NaN compares too.
  EXPECT_EQ(std::memcmp(&s.Latitude, &latitude, sizeof latitude), 0) << s.Latitude;
  EXPECT_EQ(std::memcmp(&s.Longitude, &longitude, sizeof longitude), 0) << s.Longitude;
}

TEST(DatumShift, LeavesThePositionAloneWhenNoShiftIsPossible) {
  TempGridFile file(NumberedGrid());
  DatumGrid grid(file.Path());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [latitude, longitude] :
       std::vector<std::pair<double, double>>{{45.8 * RadiansPerDegree, -93.1 * RadiansPerDegree},
                                              {nan, -1.6},
                                              {0.8, nan},
                                              {inf, -1.6},
                                              {0.8, -inf},
                                              {1e308, -1e308}}) {
    GeodeticState s;
    s.Latitude = latitude;
    s.Longitude = longitude;
    EXPECT_EQ(Nad27ToNad83(grid, s), ShiftStatus::DataMissing);
    ExpectUnchanged(s, latitude, longitude);
    EXPECT_EQ(Nad83ToNad27(grid, s), ShiftStatus::DataMissing);
    ExpectUnchanged(s, latitude, longitude);
  }

  TempGridFile missing;
  DatumGrid noFile(missing.Path());
  GeodeticState s = At(45.1, -93.1);
  const GeodeticState start = s;
  EXPECT_EQ(Nad27ToNad83(noFile, s), ShiftStatus::FileError);
  EXPECT_EQ(Nad83ToNad27(noFile, s), ShiftStatus::FileError);
  ExpectUnchanged(s, start.Latitude, start.Longitude);
}

// A latitude shift that grows by exactly the distance from the south edge sends every estimate
// back and forth between the south edge and the NAD83 latitude.
TEST(DatumShift, IterationThatDoesNotSettleFailsAndKeepsTheNad83Position) {
  TempGridFile file("45,-93.25,0,0\r\n45,-93,0,0\r\n45.25,-93.25,900,0\r\n45.25,-93,900,0\r\n");
  DatumGrid grid(file.Path());
  GeodeticState s = At(45.1, -93.1);
  const GeodeticState start = s;
  EXPECT_EQ(Nad83ToNad27(grid, s), ShiftStatus::IterationFailed);
  ExpectUnchanged(s, start.Latitude, start.Longitude);
}

class RealDatumGrid : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(OSTREL_DATUM_GRID)) {
      GTEST_SKIP() << "The datum grid " << OSTREL_DATUM_GRID
                   << " is missing; copy VlDatum.dat into the shared data folder and rebuild.";
    }
  }
  DatumGrid grid_{OSTREL_DATUM_GRID};
};

// Source: the grid file's record of the node, "45.25,-93.5,-0.125000,0.845000"
// (shifts in seconds of arc).
TEST_F(RealDatumGrid, PointOnANodeGetsExactlyItsShifts) {
  const ShiftNodeTable* nodes = grid_.Nodes();
  ASSERT_NE(nodes, nullptr) << grid_.AppFolder();
  const auto node = ReadShiftNode(*nodes, 45.25, -93.5);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->LatitudeShift, -0.125);
  EXPECT_EQ(node->LongitudeShift, 0.845);

  const auto cell = FindShiftCell(*nodes, 45.25, -93.5);
  ASSERT_TRUE(cell);
  EXPECT_EQ(InterpolateShift(cell->SW.LatitudeShift, cell->SE.LatitudeShift, cell->NE.LatitudeShift,
                             cell->NW.LatitudeShift, cell->EastLongitude, -93.5,
                             cell->SouthLatitude, 45.25),
            -0.125);
  EXPECT_EQ(InterpolateShift(cell->SW.LongitudeShift, cell->SE.LongitudeShift,
                             cell->NE.LongitudeShift, cell->NW.LongitudeShift, cell->EastLongitude,
                             -93.5, cell->SouthLatitude, 45.25),
            0.845);

  GeodeticState s;
  s.Latitude = ExactRadians(45.25);
  s.Longitude = ExactRadians(-93.5);
  ASSERT_EQ(Nad27ToNad83(grid_, s), ShiftStatus::Shifted);
  EXPECT_EQ(s.Latitude, (45.25 + -0.125 / 3600) * RadiansPerDegree);
  EXPECT_EQ(s.Longitude, (-93.5 - 0.845 / 3600) * RadiansPerDegree);
}

TEST_F(RealDatumGrid, RoundTripReturnsTheStartPosition) {
  int points = 0;
  for (double latitude = 41; latitude < 50; latitude += 0.37) {
    for (double longitude = -100; longitude <= -87; longitude += 0.53) {
      for (const auto& [lat, lon] : {std::pair{latitude, longitude}, std::pair{latitude, -87.0},
                                     std::pair{49.999, longitude}}) {
        GeodeticState s = At(lat, lon);
        ASSERT_EQ(Nad27ToNad83(grid_, s), ShiftStatus::Shifted) << lat << ", " << lon;
        ASSERT_EQ(Nad83ToNad27(grid_, s), ShiftStatus::Shifted) << lat << ", " << lon;
        EXPECT_NEAR(s.Latitude * DegreesPerRadian, lat, 2e-10) << lat << ", " << lon;
        EXPECT_NEAR(s.Longitude * DegreesPerRadian, lon, 2e-10) << lat << ", " << lon;
        ++points;
      }
    }
  }
  EXPECT_GT(points, 1500);
}

TEST_F(RealDatumGrid, NoShiftAtFiftyNorthWhereTheGridEnds) {
  for (auto* shift : {&Nad27ToNad83, &Nad83ToNad27}) {
    GeodeticState s = At(50, -93.1);
    const GeodeticState start = s;
    EXPECT_EQ(shift(grid_, s), ShiftStatus::DataMissing);
    ExpectUnchanged(s, start.Latitude, start.Longitude);
  }
}

}  // namespace
}  // namespace ostrel
