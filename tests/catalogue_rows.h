#pragma once

#include "engine/list_rows.h"

// The catalogue rows the tests choose, by what they are. They are the
// projection list's rows, which the settings and the command line hold.
namespace ostrel::testing::zones {

inline constexpr int LatLongNad83 = LatLongNad83Row;
inline constexpr int Utm15Nad83 = Utm15Nad83Row;
inline constexpr int NorthStatePlaneNad83 = StatePlaneNad83Range.First;
inline constexpr int CentralStatePlaneNad83 = 3;
inline constexpr int SouthStatePlaneNad83 = StatePlaneNad83Range.Last;
inline constexpr int AlderCounty = CountyZoneRange.First;  // transverse Mercator
inline constexpr int BastianCounty = 7;                    // Lambert
inline constexpr int CorranCountyNorthShore = 24;          // oblique Mercator
inline constexpr int LatLongNad27 = LatLongNad27Row;
inline constexpr int Utm15Nad27 = Utm15Nad27Row;
inline constexpr int NorthStatePlaneNad27 = StatePlaneNad27Range.First;
inline constexpr int CentralStatePlaneNad27 = 106;
inline constexpr int SouthStatePlaneNad27 = StatePlaneNad27Range.Last;
inline constexpr int Project90_4730 = 109;  // "90-4730 Project (North SP)"
inline constexpr int Project91_4700 = 120;  // "91-4700 Project (North SP)"
inline constexpr int UserDefined = UserDefinedRow;
inline constexpr int SecondDefinitionOfACounty = BadCountyRow;
inline constexpr int DeterminedByBatchFile = BatchFileRow;
inline constexpr int PastTheList = ProjectionRowCount;  // no row of the list

}  // namespace ostrel::testing::zones

namespace ostrel {
namespace zones = testing::zones;
}  // namespace ostrel
