#pragma once

#include <cstdint>

namespace ostrel {

// The rows of the main window's lists that the rules single out. Rows are
// numbered from 0; the projection rows double as the zone catalogue's keys.

// Rows of the source format list.
namespace SourceFormatRow {
enum : std::int16_t {
  Keyboard = 0,
  CommaDelimited = 1,
  Tolvar80Column = 2,
  BlueBook = 3,
  Sdms = 4,
  TrimbleCoords = 5,          // point number as read
  TrimbleCoordsPnInPd = 6,    // point number kept in the description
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
  Count = 20,
};
}  // namespace SourceFormatRow

// Rows of the target format list.
namespace TargetFormatRow {
enum : std::int16_t {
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
  Count = 23,
};
}  // namespace TargetFormatRow

// Single rows of the projection lists.
inline constexpr std::int16_t LatLongNad83Row = 0;
inline constexpr std::int16_t Utm15Nad83Row = 1;
inline constexpr std::int16_t LatLongNad27Row = 103;
inline constexpr std::int16_t Utm15Nad27Row = 104;
inline constexpr std::int16_t UserDefinedRow = 263;
inline constexpr std::int16_t Utm14Nad27Row = 264;
inline constexpr std::int16_t Utm16Nad27Row = 265;
inline constexpr std::int16_t Utm14Nad83Row = 266;
inline constexpr std::int16_t Utm16Nad83Row = 267;
inline constexpr std::int16_t BadCountyRow = 268;     // the second definition of one county zone
inline constexpr std::int16_t BatchFileRow = 269;     // "Determined by Batch File"
inline constexpr std::int16_t ProjectionRowCount = 270;
inline constexpr std::int16_t Nad27RowOffset = LatLongNad27Row;  // rows 0..4 to their NAD27 rows

inline constexpr std::int16_t AccuracyRowCount = 6;
inline constexpr std::int16_t NotationRowCount = 5;

// A block of consecutive projection rows, both ends included.
struct RowRange {
  std::int16_t First;
  std::int16_t Last;
  constexpr bool Contains(int row) const { return row >= First && row <= Last; }
};

inline constexpr RowRange StatePlaneNad83Range{2, 4};
inline constexpr RowRange CountyZoneRange{5, 102};
inline constexpr RowRange StatePlaneNad27Range{105, 107};
inline constexpr RowRange BandProjectRange{108, 251};
inline constexpr RowRange CountyProjectRange{252, 262};
inline constexpr RowRange Nad27Range{LatLongNad27Row, Utm16Nad27Row};
inline constexpr RowRange Utm14And16Range{Utm14Nad27Row, Utm16Nad83Row};

// Latitude and longitude on either datum: angles, which no unit choice touches.
constexpr bool IsLatLongRow(int row) { return row == LatLongNad83Row || row == LatLongNad27Row; }

constexpr bool IsUtm15Row(int row) { return row == Utm15Nad83Row || row == Utm15Nad27Row; }

// A UTM zone (14, 15E or 16) on either datum.
constexpr bool IsUtmRow(int row) { return IsUtm15Row(row) || Utm14And16Range.Contains(row); }

constexpr bool IsStatePlaneRow(int row) {
  return StatePlaneNad83Range.Contains(row) || StatePlaneNad27Range.Contains(row);
}

// A NAD27 row lies in 103..265; every other row up to 268 is NAD83.
constexpr bool IsNad27Row(int row) { return Nad27Range.Contains(row); }

}  // namespace ostrel
