/*
 * Builds the line shown at the end of a file job from a JobSummary's counters and lists, and
 * decides which converted points count as far outside a projected target zone. SummaryText adds
 * sentences in a fixed order: the counts with the first skipped places, the NAD83 realisation
 * note, the written files, the kept files, and the far-outside count with its first places. Each
 * optional part is added only when its field is non-empty or positive.
 */
#include "app/job_summary.h"

#include <cmath>

#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "engine/zone_index.h"
#include "session/kept_files.h"

namespace ostrel {

namespace {

// The singular is used only for exactly 1; zero and negative counts take the plural, e.g. Count(0,
// "point read", "points read") gives "0 points read".
std::string Count(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// The first far-outside points: " (lines 4, 9, ...)" or " (points 1, 2)".
std::string Places(const std::vector<std::int64_t>& first, std::int64_t count, bool byLine) {
  const bool one = first.size() == 1;
  std::string text = byLine ? (one ? " (line " : " (lines ") : (one ? " (point " : " (points ");
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(first[i]);
  }
  if (static_cast<std::size_t>(count) > first.size()) text += ", ...";
  return text + ')';
}

}  // namespace

bool FarOutsideZone(const ZoneDefinition& target, const PointRecord& point,
                    const GeodeticState& afterForward) {
  // A geographic target has no grid to lie outside of, so it never counts; otherwise the engine
  // overload gets the point's output northing/Y and easting/X and the grid scale factor at the
  // converted state.
  if (ZoneIndex(target.Index).IsGeographic()) return false;
  return FarOutsideZone(target, point.OutLatNorthY, point.OutLongEastX, afterForward,
                        GridScaleFactor(target, afterForward));
}

std::string SummaryText(const JobSummary& summary) {
  // Only the read count is pluralised; converted and skipped are bare numbers, as in "1 point
  // read, 1 converted, 0 skipped".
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
  // The realisation note appears only when the source named a realisation of NAD83.
  if (!summary.SourceRealisation.empty()) {
    text += " The source is on " + summary.SourceRealisation +
            ", read as NAD83: Ostrel treats NAD83 realisations alike.";
  }
  if (!summary.Written.empty()) text += " Written: " + NamesText(summary.Written) + '.';
  if (!summary.Kept.empty()) {
    // One kept name reads "... was left as it was."; two or more read "... were left as they
    // were."
    text += ' ' + NamesText(summary.Kept) + (summary.Kept.size() == 1 ? " was" : " were") +
            " left as " + (summary.Kept.size() == 1 ? "it was." : "they were.");
  }
  if (summary.FarOutside > 0) {
    text += ' ' + Count(summary.FarOutside, "point lies", "points lie") +
            " far outside the target zone";
    if (!summary.FirstFarOutside.empty()) {
      // The far-outside places reuse SkippedByLine, so they are named by line or by point in the
      // same way as the skipped ones.
      text += Places(summary.FirstFarOutside, summary.FarOutside, summary.SkippedByLine);
    }
    text += '.';
  }
  return text;
}

}  // namespace ostrel
