#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/datum_shift.h"
#include "engine/list_rows.h"
#include "engine/zone_definition.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// The fields of a comma-separated line: the texts between its commas, untrimmed.
std::vector<std::string_view> CommaFields(std::string_view line);

// A faulty record's line in the target: the marker, then the line as read.
void WriteMarkedLine(LineWriter& out, std::string_view marker, std::string_view line);

// One more field of an output line, after its comma.
void AppendField(std::string& text, std::string_view field);

// Opens SourceFile and creates TargetFile for a job that reads its records
// line by line; false (refused with the file's message) when either fails or
// when both name one file. Shows the hourglass pointer.
bool OpenBatchFiles(Session& session, JobResult& result, LineReader& in, LineWriter& out);

// Closes the job's files and restores the pointer. A job that went through
// puts the target in place and shows "Output File Written" in every batch
// mode; one that converted no record leaves an existing target as it was
// and says so instead. One that stopped on the datum grid, on a read or
// write failure or at the user's request drops the target, which would hold
// only part of the records, so the file it would have replaced stays as it
// was; a failure is reported and kept in `result`.
void FinishBatchJob(Session& session, JobResult& result, LineReader& in, LineWriter& out,
                    bool gridFailed, bool converted);

// A whole-file job that converted no record drops its target when a file of
// that name exists, so that file stays as it was, and says so in every batch
// mode; true when it did. Where no file existed the target is made as usual.
bool KeepsOldTarget(Session& session, LineWriter& out, bool converted);

// Moves the working position from NAD27 to NAD83 for a whole-file job. The
// grid is refreshed at the job's first shift (`gridChecked` tracks it), so a
// job that needs no shift never reads it.
ShiftStatus ShiftToNad83(Session& session, bool& gridChecked);

// Grid coordinates (northing, easting) of `zone`, in feet or metres, to the
// working position on the zone's own datum. False when they give no position;
// the working position is then left as it was.
bool GridToGeodetic(const ZoneDefinition& zone, bool inFeet, double northing, double easting,
                    Session& session);

}  // namespace ostrel
