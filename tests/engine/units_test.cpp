/*
 * Tests UnitsIn and UnitsOut, which convert a point's coordinates and heights between feet and
 * metres according to a feet flag and the zone. On a projected zone UnitsIn divides every field by
 * FeetPerMetre. On a geographic row it leaves the angles alone and converts only the heights.
 * UnitsOut turns the source back into feet when it was read in feet, and writes the target and
 * heights in the unit asked for.
 */
#include "engine/units.h"

#include <gtest/gtest.h>

#include "engine/zone_index.h"
#include "text/constants.h"

namespace ostrel {
namespace {

// A projected source zone, and the first NAD83 state plane row as a projected target.
constexpr ZoneIndex Utm15(Utm15Nad83Row);
constexpr ZoneIndex NorthStatePlane(StatePlaneNad83Range.First);

// Every field is nonzero, so each test can see which fields a call converts.
PointCoordinates FeetPoint() {
  PointCoordinates p;
  p.InLatNorthY = 1000;
  p.InLongEastX = 2000;
  p.Elevation = 100;
  p.GeoidHeight = -30;
  p.EllipsoidHeight = 70;
  return p;
}

TEST(UnitsIn, FeetOnAProjectedZoneBecomeMetres) {
  PointCoordinates p = FeetPoint();
  UnitsIn(true, Utm15, p);
  // The literal equals 1000 / FeetPerMetre and is compared exactly, like the symbolic forms below.
  EXPECT_EQ(p.InLatNorthY, 304.8006096012192);
  EXPECT_EQ(p.InLongEastX, 2000 / FeetPerMetre);
  EXPECT_EQ(p.Elevation, 100 / FeetPerMetre);
  EXPECT_EQ(p.GeoidHeight, -30 / FeetPerMetre);
  EXPECT_EQ(p.EllipsoidHeight, 70 / FeetPerMetre);
}

TEST(UnitsIn, GeographicRowsKeepTheirAnglesButNotTheirHeights) {
  for (const int row : {LatLongNad83Row, LatLongNad27Row}) {
    PointCoordinates p = FeetPoint();
    p.InLatNorthY = 0.8;
    p.InLongEastX = -1.6;
    UnitsIn(true, ZoneIndex(row), p);
    EXPECT_EQ(p.InLatNorthY, 0.8);
    EXPECT_EQ(p.InLongEastX, -1.6);
    EXPECT_EQ(p.Elevation, 100 / FeetPerMetre);
  }
}

TEST(UnitsIn, MetresAreLeftAlone) {
  PointCoordinates p = FeetPoint();
  UnitsIn(false, Utm15, p);
  EXPECT_EQ(p.InLatNorthY, 1000);
  EXPECT_EQ(p.Elevation, 100);
}

TEST(UnitsOut, FeetInFeetOutReturnsTheHeightsAndSourceAsRead) {
  PointCoordinates p = FeetPoint();
  UnitsIn(true, Utm15, p);
  // The target northing is in metres, as UnitsIn left the source, so feet output should turn it
  // back into 1000.
  p.OutLatNorthY = 304.8006096012192;
  p.OutLongEastX = 0;
  // Dividing and then multiplying by FeetPerMetre can leave a last-bit difference, hence
  // EXPECT_DOUBLE_EQ.
  UnitsOut(true, Utm15, true, NorthStatePlane, p);
  EXPECT_DOUBLE_EQ(p.InLatNorthY, 1000);
  EXPECT_DOUBLE_EQ(p.InLongEastX, 2000);
  EXPECT_DOUBLE_EQ(p.OutLatNorthY, 1000);
  EXPECT_DOUBLE_EQ(p.Elevation, 100);
  EXPECT_DOUBLE_EQ(p.GeoidHeight, -30);
  EXPECT_DOUBLE_EQ(p.EllipsoidHeight, 70);
  EXPECT_EQ(p.OutLongEastX, 0);  // no height or coordinate of 0 becomes a value
}

TEST(UnitsOut, FeetInMetresOutWritesMetresAndShowsTheSourceInFeet) {
  PointCoordinates p = FeetPoint();
  UnitsIn(true, Utm15, p);
  p.OutLatNorthY = 5000000;
  p.OutLongEastX = 400000;
  // With metres out, the target and the heights stay in metres, but the source coordinates are
  // still restored to feet.
  UnitsOut(true, Utm15, false, NorthStatePlane, p);
  EXPECT_DOUBLE_EQ(p.InLatNorthY, 1000);
  EXPECT_EQ(p.OutLatNorthY, 5000000);
  EXPECT_EQ(p.OutLongEastX, 400000);
  EXPECT_EQ(p.Elevation, 100 / FeetPerMetre);
}

TEST(UnitsOut, GeographicTargetKeepsItsAnglesInFeet) {
  PointCoordinates p;
  p.OutLatNorthY = 0.8;
  p.OutLongEastX = -1.6;
  p.Elevation = 10;
  // The source was read in metres and the target is geographic, so only the elevation is scaled:
  // 10 m becomes 10 * FeetPerMetre.
  UnitsOut(false, Utm15, true, ZoneIndex(LatLongNad27Row), p);
  EXPECT_EQ(p.OutLatNorthY, 0.8);
  EXPECT_EQ(p.OutLongEastX, -1.6);
  EXPECT_EQ(p.Elevation, 10 * FeetPerMetre);
}

}  // namespace
}  // namespace ostrel
