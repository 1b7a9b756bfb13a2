#pragma once

#include <string_view>

namespace ostrel {

// The numbered fields of a delimited layout. 0..25 are offered to the user;
// 98 and 99 exist only inside the built-in WayPoints+ output layout.
enum FieldKind : int {
  YCoordNorthingLatitude = 0,
  XCoordEastingLongitude = 1,
  NameField = 2,
  NumberField = 3,
  ElevationField = 4,
  GeoidHeightField = 5,
  EllipsoidHeightField = 6,
  AnythingElseField = 7,
  PhysicalField = 8,
  OwnerField = 9,
  ToPointField = 10,
  FeatureField = 11,
  FigureField = 12,
  StationField = 13,
  OffsetField = 14,
  Attribute1Field = 15,
  Attribute9Field = 23,
  CommentField = 24,
  GeopakCommentField = 25,
  WayPointsPrefixField = 98,  // writes "WP,DMS," in place of what precedes it
  RunDateTimeField = 99,      // writes the run date and time
};

inline constexpr int FieldKindCount = 26;

// The entry of the layout utility's field list, e.g. "YCoord-Northing-Latitude".
std::string_view FieldKindListName(int kind);

// What a generated header line writes for the kind, e.g. "Y Coordinate".
std::string_view HeaderCaption(int kind);

// The two-letter code of the kind's field ("" when it has none). The
// coordinates are LT and LG on a geographic system, YC and XC otherwise.
std::string_view FieldKindCode(int kind, bool geographic);

}  // namespace ostrel
