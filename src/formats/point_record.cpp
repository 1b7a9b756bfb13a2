#include "formats/point_record.h"

namespace ostrel {

namespace {

void Blanks(std::string& text, std::size_t count) { text.assign(count, ' '); }

}  // namespace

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
  for (std::string* a : {&Attribute1, &Attribute2, &Attribute3, &Attribute4, &Attribute5,
                         &Attribute6, &Attribute7, &Attribute8, &Attribute9}) {
    a->clear();
  }
  ElevationPrecision = 0;
  Blanks(ColumnCode, 2);
  ControlTrailer.assign("  MONTLVR23CXXXX");
  BlueBookTail.assign("BVL23");
  ExtraLines.clear();
}

void PointRecord::ResetForDelimitedLine() {
  InLatNorthY = 0;
  InLongEastX = 0;
  Elevation = 0;
  GeoidHeight = 0;
  EllipsoidHeight = 0;
  for (std::string* t : {&Name, &Number, &Feature, &Figure, &Station, &Offset, &Comment,
                         &AnythingElse, &Attribute1, &Attribute2, &Attribute3, &Attribute4,
                         &Attribute5, &Attribute6, &Attribute7, &Attribute8, &Attribute9}) {
    t->clear();
  }
  Blanks(Physical, 3);
  Blanks(Owner, 4);
  Blanks(ToPoint, 4);
}

}  // namespace ostrel
