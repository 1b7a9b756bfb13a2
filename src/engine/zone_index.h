#pragma once

#include <cstdint>

#include "engine/list_rows.h"

namespace ostrel {

// What a catalogue zone is, for the rules that treat kinds of zones alike.
enum class ZoneKind : std::uint8_t {
  None,                    // no zone chosen, or no catalogue row
  Geographic,              // latitude and longitude
  Utm,                     // UTM zone 14, 15E or 16
  StatePlane,              // a state plane zone
  County,                  // a county zone
  CountySecondDefinition,  // the second parameter set of one county zone
  BandProject,             // a project zone of a band
  CountyProject,           // a county project zone
  UserDefined,             // the project zone the user defines at each job
  BatchFile,  // "Determined by Batch File": the whole-file jobs name the zone per record
};

// A zone by its catalogue index, the row of the projection lists that the
// command line (-IP, -OP) and the stored settings use. Rules ask it what it
// is instead of comparing rows.
class ZoneIndex {
 public:
  constexpr explicit ZoneIndex(int row) : row_(row) {}

  constexpr int Row() const { return row_; }

  constexpr ZoneKind Kind() const {
    if (IsGeographic()) return ZoneKind::Geographic;
    if (row_ == Utm15Nad83Row || row_ == Utm15Nad27Row || Utm14And16Range.Contains(row_)) {
      return ZoneKind::Utm;
    }
    if (StatePlaneNad83Range.Contains(row_) || StatePlaneNad27Range.Contains(row_)) {
      return ZoneKind::StatePlane;
    }
    if (CountyZoneRange.Contains(row_)) return ZoneKind::County;
    if (row_ == BadCountyRow) return ZoneKind::CountySecondDefinition;
    if (BandProjectRange.Contains(row_)) return ZoneKind::BandProject;
    if (CountyProjectRange.Contains(row_)) return ZoneKind::CountyProject;
    if (row_ == UserDefinedRow) return ZoneKind::UserDefined;
    if (row_ == BatchFileRow) return ZoneKind::BatchFile;
    return ZoneKind::None;
  }

  // Latitude and longitude: angles, which no unit choice touches.
  constexpr bool IsGeographic() const { return row_ == LatLongNad83Row || row_ == LatLongNad27Row; }

  // UTM zone 15E, the one UTM zone of the state, on either datum.
  constexpr bool IsUtm15() const { return row_ == Utm15Nad83Row || row_ == Utm15Nad27Row; }

  // A county zone, project zone or the user-defined zone: the systems that
  // hold surface coordinates of a county or a project.
  constexpr bool IsCountyOrProject() const {
    const ZoneKind kind = Kind();
    return kind == ZoneKind::County || kind == ZoneKind::CountySecondDefinition ||
           kind == ZoneKind::BandProject || kind == ZoneKind::CountyProject ||
           kind == ZoneKind::UserDefined;
  }

  // 27 for a NAD27 zone, else 83 (also for no zone and the batch-file row).
  constexpr int Datum() const { return Nad27Range.Contains(row_) ? 27 : 83; }

 private:
  int row_;
};

}  // namespace ostrel
