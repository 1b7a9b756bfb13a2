/*
 * Gives numbered access to a point's nine attribute fields and restores a record's defaults before
 * a read, either fully or only for the fields a delimited line fills. Fixed-width text fields are
 * reset to blanks of their column width rather than emptied.
 */
#include "formats/point_record.h"

namespace ostrel {

namespace {

void Blanks(std::string& text, std::size_t count) { text.assign(count, ' '); }

constexpr std::string PointRecord::*Attributes[] = {
    &PointRecord::Attribute1, &PointRecord::Attribute2, &PointRecord::Attribute3,
    &PointRecord::Attribute4, &PointRecord::Attribute5, &PointRecord::Attribute6,
    &PointRecord::Attribute7, &PointRecord::Attribute8, &PointRecord::Attribute9};

}  // namespace

// number must lie from 1 to 9: Attribute(1) is Attribute1 and Attribute(9) is Attribute9.
std::string& PointRecord::Attribute(int number) { return this->*Attributes[number - 1]; }

const std::string& PointRecord::Attribute(int number) const {
  return this->*Attributes[number - 1];
}

void PointRecord::Reset() {
  InLatNorthY = 0;
  InLongEastX = 0;
  OutLatNorthY = 0;
  OutLongEastX = 0;
  Elevation = 0;
  GeoidHeight = 0;
  EllipsoidHeight = 0;
  Number.clear();
  Blanks(Name, 30);
  AnythingElse.clear();
  Blanks(Physical, 3);
  Blanks(Owner, 4);
  Blanks(ToPoint, 4);
  Feature.assign("CTL");
  Figure.clear();
  Station.clear();
  Offset.clear();
  Radius.clear();
  Comment.clear();
  for (auto attribute : Attributes) (this->*attribute).clear();
  ElevationPrecision = 0;
  Blanks(ColumnCode, 2);
  ControlTrailer.assign("  MONTLVR23CXXXX");
  BlueBookTail.assign("BVL23");
  ExtraLines.clear();
}

// Leaves OutLatNorthY, OutLongEastX, Radius, ElevationPrecision, ColumnCode, ControlTrailer,
// BlueBookTail and ExtraLines as they were, and empties Feature rather than setting it to "CTL".
void PointRecord::ResetForDelimitedLine() {
  InLatNorthY = 0;
  InLongEastX = 0;
  Elevation = 0;
  GeoidHeight = 0;
  EllipsoidHeight = 0;
  for (std::string* t :
       {&Name, &Number, &Feature, &Figure, &Station, &Offset, &Comment, &AnythingElse}) {
    t->clear();
  }
  for (auto attribute : Attributes) (this->*attribute).clear();
  Blanks(Physical, 3);
  Blanks(Owner, 4);
  Blanks(ToPoint, 4);
}

}  // namespace ostrel
