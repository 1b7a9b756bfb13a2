/*
 * Maps each field kind number to its list entry, header caption and two-letter code through one
 * table indexed by the kind. The three lookups share one bounds check, so a kind outside 0..25,
 * such as 98 or 99, gives an empty text.
 */
#include "formats/field_kind.h"

#include <array>

namespace ostrel {

namespace {

struct FieldKindTexts {
  std::string_view listName;
  std::string_view caption;
  std::string_view code;
};

// The rows must stay in FieldKind order, because a kind's value is its index here: row 0 is
// YCoordNorthingLatitude and row 25 is GeopakCommentField. An empty code means the kind has no
// two-letter code.
constexpr std::array<FieldKindTexts, FieldKindCount> Kinds{{
    {"YCoord-Northing-Latitude", "Y Coordinate", "YC"},
    {"XCoord/Easting/Longitude", "X Coordinate", "XC"},
    {"Name", "Point Name", "PD"},
    {"Number", "Point Number", "PN"},
    {"Elevation", "Elevation", "ZC"},
    {"GeoidHeight", "Geoid Height", "HG"},
    {"EllipsoidHeight", "Ellipsoid Height", "HE"},
    {"AnythingElse", "Anything Else", ""},
    {"Physical", "PH", "PH"},
    {"Owner", "OW", "OW"},
    {"ToPoint", "OD", "OD"},
    {"Feature", "FE", "FE"},
    {"Figure", "FG", "FG"},
    {"Station", "Station", "ST"},
    {"Offset", "Offset", "OF"},
    {"Attribute1", "A1", ""},
    {"Attribute2", "A2", ""},
    {"Attribute3", "A3", ""},
    {"Attribute4", "A4", ""},
    {"Attribute5", "A5", ""},
    {"Attribute6", "A6", ""},
    {"Attribute7", "A7", ""},
    {"Attribute8", "A8", ""},
    {"Attribute9", "A9", ""},
    {"Comment", "Comment", "CM"},
    {"GeopakComment", "Geopak Comment", ""},
}};

bool Listed(int kind) { return kind >= 0 && kind < FieldKindCount; }

}  // namespace

std::string_view FieldKindListName(int kind) { return Listed(kind) ? Kinds[kind].listName : ""; }

std::string_view HeaderCaption(int kind) { return Listed(kind) ? Kinds[kind].caption : ""; }

// The geographic check comes before the table, so on a geographic system kind 0 gives LT instead
// of the table's YC; every other kind ignores the flag.
std::string_view FieldKindCode(int kind, bool geographic) {
  if (geographic && kind == YCoordNorthingLatitude) return "LT";
  if (geographic && kind == XCoordEastingLongitude) return "LG";
  return Listed(kind) ? Kinds[kind].code : "";
}

}  // namespace ostrel
