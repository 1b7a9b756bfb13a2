#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/point_record.h"
#include "session/kept_files.h"

namespace ostrel {

// What one file job did, counted as it runs, for the line the main window
// shows at its end.
struct JobSummary {
  // The first skipped points are named by their source line, or by their
  // place among the points read where the source has no lines (the keyboard).
  static constexpr std::size_t SkippedShown = 5;

  std::int64_t Read = 0;                   // points the reader or the keyboard gave
  std::int64_t Converted = 0;              // points converted and written
  std::int64_t Skipped = 0;                // points read but not converted
  std::vector<std::int64_t> FirstSkipped;  // 1-based lines or places
  bool SkippedByLine = false;              // FirstSkipped holds source line numbers
  std::int64_t FarOutside = 0;             // converted points far outside the target zone
  std::vector<std::string> Written;        // file names (without folder) put in place
  std::vector<std::string> Kept;           // existing files a job without points left alone
  // The realisation of NAD83 the source named, read as NAD83 ("NAD83(HARN)").
  std::string SourceRealisation;

  // `where`: the skipped point's source line, or its place among the points read.
  void CountSkipped(std::int64_t where) {
    ++Skipped;
    if (FirstSkipped.size() < SkippedShown) FirstSkipped.push_back(where);
  }
};

// A converted point lies far outside a projected target zone when its
// northing or easting is negative, or, in a state plane zone, when its grid
// scale factor differs from 1 by more than 1:5,000. Latitude-longitude
// targets have no zone to leave.
bool FarOutsideZone(int targetRow, const PointRecord& point, double targetScaleFactor);

// "3 points read, 2 converted, 1 skipped (line 7). Written: out.csv and Ostrel.rpt."
// followed by the far-outside count when there is one.
std::string SummaryText(const JobSummary& summary);

}  // namespace ostrel
