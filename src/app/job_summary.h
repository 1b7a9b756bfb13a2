#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geodetic_state.h"
#include "engine/zone_definition.h"
#include "formats/point_record.h"
#include "session/kept_files.h"

namespace ostrel {

// What one file job did, counted as it runs, for the line the main window
// shows at its end.
struct JobSummary {
  // The first skipped points are named by their source line, or by their
  // place among the points read where the source has no lines (the keyboard).
  static constexpr std::size_t SkippedShown = 5;

  std::int64_t Read = 0;                      // points the reader or the keyboard gave
  std::int64_t Converted = 0;                 // points converted and written
  std::int64_t Skipped = 0;                   // points read but not converted
  std::vector<std::int64_t> FirstSkipped;     // 1-based lines or places
  bool SkippedByLine = false;                 // FirstSkipped holds source line numbers
  std::int64_t FarOutside = 0;                // converted points far outside the target zone
  std::vector<std::int64_t> FirstFarOutside;  // their 1-based lines or places, the first few
  std::vector<std::string> Written;           // file names (without folder) put in place
  std::vector<std::string> Kept;              // existing files a job without points left alone
  std::string ReportWritten;                  // the report file put in place, with its folder
  // The realisation of NAD83 the source named, read as NAD83 ("NAD83(HARN)").
  std::string SourceRealisation;

  // `where`: the skipped point's source line, or its place among the points read.
  void CountSkipped(std::int64_t where) {
    ++Skipped;
    if (FirstSkipped.size() < SkippedShown) FirstSkipped.push_back(where);
  }
  // `where` as for CountSkipped.
  void CountFarOutside(std::int64_t where) {
    ++FarOutside;
    if (FirstFarOutside.size() < SkippedShown) FirstFarOutside.push_back(where);
  }
};

// Whether a point converted into `target` (its record and the working state
// the conversion left) lies far outside the zone: the engine's FarOutsideZone
// with the zone's own grid scale factor at the point.
bool FarOutsideZone(const ZoneDefinition& target, const PointRecord& point,
                    const GeodeticState& afterForward);

// "3 points read, 2 converted, 1 skipped (line 7). Written: out.csv and Ostrel.rpt."
// followed by the far-outside count and the first of those points when there
// are some.
std::string SummaryText(const JobSummary& summary);

}  // namespace ostrel
