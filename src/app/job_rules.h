#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// The combinations of formats, projection rows and units that a job refuses,
// each with the message box that says so.

// The source format against the source row: the first rule that holds.
std::optional<Message> SourceCombinationBreach(const JobChoice& choice);

// A file target format against the target row: the first rule that holds.
// Screen output has no rule here.
std::optional<Message> TargetCombinationBreach(const JobChoice& choice);

// The files the source of a job is read from, and those its target writes or
// removes: the named file first, then the members of a GIS file's set.
std::vector<std::string> SourceFiles(const ConversionSettings& settings);
std::vector<std::string> TargetFiles(const ConversionSettings& settings);

// GeoJSON, KML and GPX carry longitude and latitude, never grid coordinates.
inline constexpr const char* LongitudeLatitudeTargetText =
    "GeoJSON, KML and GPX files carry longitude and latitude: these formats are valid only "
    "with the NAD83 lat/long map projection";

// The text that refuses one of those formats as the target with another
// target row; the command line checks it before the format's own choice of
// row could hide the row the user named.
std::optional<std::string> LongitudeLatitudeTargetBreach(TargetFormat format, int targetZone);

// The first of the files a job names that would write over another one or
// over one of the program's own files beside it: the text of its
// "Conflicting file names" box. The source against the target, then the
// report file against the source and the target, then a member the target
// writes that belongs to another file's set, then the target and the report
// file against the program's files. Members of sets count on both sides.
std::optional<std::string> FileNameConflict(const ConversionSettings& settings);

// "t.prj belongs to t.shp, which is not a file of this job." when `side`, a
// file a target writes beside `target`, belongs to the set of another
// existing file (a .prj beside a Shapefile or DXF file the job does not write).
std::optional<std::string> OtherSetConflict(const std::string& side, const std::string& target);

// "Write .prj beside the target file": the target's name with ".prj" in
// place of its extension.
std::string PrjBesidePath(const std::string& targetFile);

// The .prj beside the target against the source (members of its set
// included), the target, the report file and the sets of other files; the
// text of its "Conflicting file names" box.
std::optional<std::string> PrjBesideConflict(const ConversionSettings& settings);

}  // namespace ostrel
