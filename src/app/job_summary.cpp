#include "app/job_summary.h"

#include <cmath>

#include "engine/list_rows.h"
#include "engine/zone_index.h"
#include "session/kept_files.h"

namespace ostrel {

namespace {

constexpr double FarScaleDeparture = 1.0 / 5000;

std::string Count(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

bool FarOutsideZone(int targetRow, const PointRecord& point, double targetScaleFactor) {
  const ZoneIndex target(targetRow);
  if (target.IsGeographic()) return false;
  if (point.OutLatNorthY < 0 || point.OutLongEastX < 0) return true;
  return target.Kind() == ZoneKind::StatePlane &&
         std::abs(targetScaleFactor - 1) > FarScaleDeparture;
}

std::string SummaryText(const JobSummary& summary) {
  std::string text = Count(summary.Read, "point read", "points read") + ", " +
                     std::to_string(summary.Converted) + " converted, " +
                     std::to_string(summary.Skipped) + " skipped";
  if (!summary.FirstSkipped.empty()) {
    const bool one = summary.FirstSkipped.size() == 1;
    if (summary.SkippedByLine) {
      text += one ? " (line " : " (lines ";
    } else {
      text += one ? " (point " : " (points ";
    }
    for (std::size_t i = 0; i < summary.FirstSkipped.size(); ++i) {
      if (i > 0) text += ", ";
      text += std::to_string(summary.FirstSkipped[i]);
    }
    if (static_cast<std::size_t>(summary.Skipped) > summary.FirstSkipped.size()) text += ", ...";
    text += ')';
  }
  text += '.';
  if (!summary.SourceRealisation.empty()) {
    text += " The source is on " + summary.SourceRealisation +
            ", read as NAD83: Ostrel treats NAD83 realisations alike.";
  }
  if (!summary.Written.empty()) text += " Written: " + NamesText(summary.Written) + '.';
  if (!summary.Kept.empty()) {
    text += ' ' + NamesText(summary.Kept) + (summary.Kept.size() == 1 ? " was" : " were") +
            " left as " + (summary.Kept.size() == 1 ? "it was." : "they were.");
  }
  if (summary.FarOutside > 0) {
    text += ' ' + Count(summary.FarOutside, "point lies", "points lie") +
            " far outside the target zone.";
  }
  return text;
}

}  // namespace ostrel
