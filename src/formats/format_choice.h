#pragma once

#include <cstdint>

namespace ostrel {

// The format a job reads its points from. The values are the rows of the
// main window's source format list, which the command line (-IF) and the
// stored settings use too; convert only through SourceFormatFromRow and
// SourceFormatToRow.
enum class SourceFormat : std::int16_t {
  None = -1,  // no format chosen
  Keyboard = 0,
  CommaDelimited = 1,
  Tolvar80Column = 2,
  BlueBook = 3,
  Sdms = 4,
  TrimbleCoords = 5,        // point number as read
  TrimbleCoordsPnInPd = 6,  // point number kept in the description
  GeodeticsSpecial = 7,
  BlueBookBatch = 8,
  CpiBatch = 9,
  AcpBatch = 10,
  Maptech = 11,
  WayPointsPlus = 12,
  GeopakPoints = 13,
  GeoPackage = 14,
  Shapefile = 15,
  GeoJson = 16,
  Kml = 17,
  Gpx = 18,
  Dxf = 19,
};

// The format a job writes its points to; the values are the rows of the
// target format list (-OF).
enum class TargetFormat : std::int16_t {
  None = -1,  // no format chosen
  ScreenOnly = 0,
  CommaDelimited = 1,
  Tolvar80Column = 2,
  BlueBook = 3,
  Sdms = 4,
  TrimbleWaypoints = 5,
  Delorme = 6,
  GeodimeterControl = 7,
  GeodeticsSpecial = 8,
  GeodeticsDump = 9,
  CpiBatch = 10,
  AcpBatch = 11,
  Maptech = 12,
  WayPointsPlus = 13,
  GeopakXy = 14,
  GeopakNe = 15,
  GeodimeterAlignment = 16,
  GeoPackage = 17,
  Shapefile = 18,
  GeoJson = 19,
  Kml = 20,
  Gpx = 21,
  Dxf = 22,
};

inline constexpr int SourceFormatCount = 20;  // rows of the source format list
inline constexpr int TargetFormatCount = 23;  // rows of the target format list

// A list row to its format; a row outside the list is None.
constexpr SourceFormat SourceFormatFromRow(int row) {
  return row >= 0 && row < SourceFormatCount ? static_cast<SourceFormat>(row) : SourceFormat::None;
}

constexpr TargetFormat TargetFormatFromRow(int row) {
  return row >= 0 && row < TargetFormatCount ? static_cast<TargetFormat>(row) : TargetFormat::None;
}

// A format to its list row; None is -1, no row.
constexpr int SourceFormatToRow(SourceFormat format) { return static_cast<int>(format); }
constexpr int TargetFormatToRow(TargetFormat format) { return static_cast<int>(format); }

// A file format, not the keyboard or the screen (and not None).
constexpr bool ReadsFile(SourceFormat format) {
  return format != SourceFormat::None && format != SourceFormat::Keyboard;
}

constexpr bool WritesFile(TargetFormat format) {
  return format != TargetFormat::None && format != TargetFormat::ScreenOnly;
}

// The whole-file jobs read a batch file and write their own output; they
// take no part in the point-by-point conversion.
constexpr bool IsWholeFileJob(SourceFormat format) {
  return format == SourceFormat::GeodeticsSpecial || format == SourceFormat::BlueBookBatch ||
         format == SourceFormat::CpiBatch || format == SourceFormat::AcpBatch;
}

}  // namespace ostrel
