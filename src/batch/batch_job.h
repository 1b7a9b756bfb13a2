#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datum_shift.h"
#include "engine/zone_definition.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "session/session.h"

namespace ostrel {

// Fixed rows of the projection lists that the whole-file jobs convert through.
inline constexpr int Utm15Nad83Row = 1;
inline constexpr int NorthStatePlaneRow = 2;
inline constexpr int CentralStatePlaneRow = 3;
inline constexpr int SouthStatePlaneRow = 4;
inline constexpr int Nad27RowOffset = 103;  // the NAD27 row of rows 0..4
inline constexpr int Utm14Nad27Row = 264;
inline constexpr int Utm16Nad27Row = 265;
inline constexpr int Utm14Nad83Row = 266;
inline constexpr int Utm16Nad83Row = 267;

// An error that ends a whole-file job (a wrong target format, a file that
// cannot be opened): Message := text; batch mode (-B) turns interactive
// first; the box is shown in every batch mode, since the conversion job
// clears Message after a whole-file job.
void ReportBatchJobError(Session& job, const std::string& text, const std::string& title);

// Opens SourceFile and creates TargetFile for a job; false (error reported)
// when either fails. Shows the hourglass pointer.
bool OpenBatchFiles(Session& job, LineReader& in, LineWriter& out);

// Closes the job's files and restores the pointer. A job that went through
// shows "Output File Written" in every batch mode; one that stopped on the
// datum grid or a read or write failure reports it and removes the target,
// which would hold only part of the records.
void FinishBatchJob(Session& job, LineReader& in, LineWriter& out, bool gridFailed);

// Moves the working position from NAD27 to NAD83 for a whole-file job. The
// grid is refreshed at the job's first shift (`gridChecked` tracks it), so a
// job that needs no shift never reads it.
ShiftStatus ShiftToNad83(Session& job, bool& gridChecked);

// The zone of a fixed catalogue row (never the user-defined row, which only
// the keyboard and file jobs offer).
ZoneDefinition CatalogueZone(int row);

// The state plane row of a county zone's letter: North, Central, else South.
int StatePlaneRowOf(char statePlaneZone);

// The fields of a comma-separated line: the texts between its commas, untrimmed.
std::vector<std::string_view> CommaFields(std::string_view line);

// Northing and easting of one zone.
struct GridPoint {
  double North = 0;
  double East = 0;
};

// Grid coordinates in `zone` to the working position on the zone's own
// datum, the lengths read in feet or metres. False when the coordinates give
// no position (the working position is then left as it was).
bool GridToGeodetic(const ZoneDefinition& zone, bool inFeet, GridPoint point,
                    Session& job);

// The working position (NAD83) in a NAD83 `zone`, in U.S. survey feet; no
// value when the zone cannot show it.
std::optional<GridPoint> GeodeticToGridFeet(const ZoneDefinition& zone, Session& job);

}  // namespace ostrel
