/*
 * Checks PointRecord's two resets and the field-kind lookups. FillEverything first sets every
 * field away from its starting value, so each expectation proves that a reset wrote the field
 * rather than left it alone. Reset restores blank-padded codes and default texts but leaves the
 * carried fields BlueBookSequence, ActionLine and AlignmentLine as they were.
 * ResetForDelimitedLine empties the texts, Feature included, while keeping the fixed-width codes
 * blank.
 */
#include "formats/point_record.h"

#include <gtest/gtest.h>

#include "formats/field_kind.h"

namespace ostrel {
namespace {

void FillEverything(PointRecord& r) {
  // Coordinates get 1 and heights 2, both different from the 0 the resets give them.
  r.InLatNorthY = r.InLongEastX = r.OutLatNorthY = r.OutLongEastX = 1;
  r.Elevation = r.GeoidHeight = r.EllipsoidHeight = 2;
  for (std::string* t :
       {&r.Number,       &r.Name,           &r.AnythingElse, &r.Physical,         &r.Owner,
        &r.ToPoint,      &r.Feature,        &r.Figure,       &r.Station,          &r.Offset,
        &r.Radius,       &r.Comment,        &r.Attribute1,   &r.Attribute5,       &r.Attribute9,
        &r.ColumnCode,   &r.ControlTrailer, &r.BlueBookTail, &r.BlueBookSequence, &r.ActionLine,
        &r.AlignmentLine}) {
    *t = "x";
  }
  r.ElevationPrecision = 3;
  // A non-empty ExtraLines shows that Reset clears it.
  r.ExtraLines = {"ZZ:1"};
}

TEST(PointRecord, ResetGivesEveryFieldItsStartingValueButKeepsTheCarriedOnes) {
  PointRecord r;
  FillEverything(r);
  r.Reset();
  EXPECT_EQ(r.InLatNorthY, 0);
  EXPECT_EQ(r.OutLongEastX, 0);
  EXPECT_EQ(r.Elevation + r.GeoidHeight + r.EllipsoidHeight, 0);
  EXPECT_EQ(r.Number, "");
  // Name resets to 30 blanks, not to an empty string.
  EXPECT_EQ(r.Name, std::string(30, ' '));
  EXPECT_EQ(r.Physical, "   ");
  EXPECT_EQ(r.Owner, "    ");
  EXPECT_EQ(r.ToPoint, "    ");
  EXPECT_EQ(r.Feature, "CTL");
  for (const std::string* t : {&r.Figure, &r.Station, &r.Offset, &r.Radius, &r.Comment,
                               &r.AnythingElse, &r.Attribute1, &r.Attribute5, &r.Attribute9}) {
    EXPECT_EQ(*t, "");
  }
  EXPECT_EQ(r.ElevationPrecision, 0);
  EXPECT_EQ(r.ColumnCode, "  ");
  EXPECT_EQ(r.ControlTrailer, "  MONTLVR23CXXXX");
  EXPECT_EQ(r.BlueBookTail, "BVL23");
  EXPECT_TRUE(r.ExtraLines.empty());
  // These three keep the "x" set above, because Reset carries them from one point to the next.
  EXPECT_EQ(r.BlueBookSequence, "x");
  EXPECT_EQ(r.ActionLine, "x");
  EXPECT_EQ(r.AlignmentLine, "x");

  const PointRecord fresh;
  // A freshly built record holds "AC:SS", so the carried action line has a value before any point
  // is read.
  EXPECT_EQ(fresh.ActionLine, "AC:SS");
}

TEST(PointRecord, DelimitedLineStartsWithEmptyTextsAndBlankCodes) {
  PointRecord r;
  FillEverything(r);
  r.ResetForDelimitedLine();
  EXPECT_EQ(r.InLatNorthY + r.InLongEastX + r.Elevation + r.GeoidHeight + r.EllipsoidHeight, 0);
  for (const std::string* t : {&r.Name, &r.Number, &r.Feature, &r.Figure, &r.Station, &r.Offset,
                               &r.Comment, &r.AnythingElse, &r.Attribute1, &r.Attribute9}) {
    // Unlike Reset, Name and Feature become empty here, not 30 blanks and "CTL".
    EXPECT_EQ(*t, "");
  }
  EXPECT_EQ(r.Physical, "   ");
  EXPECT_EQ(r.Owner, "    ");
  EXPECT_EQ(r.ToPoint, "    ");
}

TEST(FieldKind, NamesCaptionsAndCodes) {
  EXPECT_EQ(FieldKindListName(0), "YCoord-Northing-Latitude");
  EXPECT_EQ(FieldKindListName(1), "XCoord/Easting/Longitude");
  EXPECT_EQ(FieldKindListName(23), "Attribute9");
  EXPECT_EQ(FieldKindListName(25), "GeopakComment");
  EXPECT_EQ(HeaderCaption(6), "Ellipsoid Height");
  EXPECT_EQ(HeaderCaption(10), "OD");
  EXPECT_EQ(HeaderCaption(15), "A1");
  EXPECT_EQ(HeaderCaption(25), "Geopak Comment");
  EXPECT_EQ(HeaderCaption(98), "");
  EXPECT_EQ(FieldKindCode(0, false), "YC");
  // Codes for kinds 0 and 1 depend on the geographic flag: YC for a grid northing, LT for a
  // latitude.
  EXPECT_EQ(FieldKindCode(0, true), "LT");
  EXPECT_EQ(FieldKindCode(1, true), "LG");
  EXPECT_EQ(FieldKindCode(4, true), "ZC");
  EXPECT_EQ(FieldKindCode(7, false), "");
  EXPECT_EQ(FieldKindCode(24, false), "CM");
  // Kinds without a code (7) and out-of-range indexes (-1 here, 98 for captions) give an empty
  // string.
  EXPECT_EQ(FieldKindCode(-1, false), "");
}

}  // namespace
}  // namespace ostrel
