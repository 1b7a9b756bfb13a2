#pragma once

#include <cstdint>

namespace ostrel {

// The rows of the main window's lists that the rules single out. Rows are
// numbered from 0; the projection rows double as the zone catalogue's keys.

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
inline constexpr std::int16_t BadCountyRow = 268;  // the second definition of one county zone
inline constexpr std::int16_t BatchFileRow = 269;  // "Determined by Batch File"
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

}  // namespace ostrel
