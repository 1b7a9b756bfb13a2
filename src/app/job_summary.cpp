#include "app/job_summary.h"

#include <cmath>

#include "engine/list_rows.h"

namespace ostrel {

namespace {

constexpr double FarScaleDeparture = 1.0 / 5000;

std::string Count(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// "a", "a and b", "a, b and c".
std::string Names(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

bool FarOutsideZone(int targetRow, const PointRecord& point, double targetScaleFactor) {
  if (IsLatLongRow(targetRow)) return false;
  if (point.OutLatNorthY < 0 || point.OutLongEastX < 0) return true;
  return IsStatePlaneRow(targetRow) && std::abs(targetScaleFactor - 1) > FarScaleDeparture;
}

std::string SummaryText(const JobSummary& summary) {
  std::string text = Count(summary.Read, "point read", "points read") + ", " +
                     std::to_string(summary.Converted) + " converted, " +
                     std::to_string(summary.Skipped) + " skipped";
  if (!summary.FirstSkipped.empty()) {
    text += summary.FirstSkipped.size() == 1 ? " (point " : " (points ";
    for (std::size_t i = 0; i < summary.FirstSkipped.size(); ++i) {
      if (i > 0) text += ", ";
      text += std::to_string(summary.FirstSkipped[i]);
    }
    if (static_cast<std::size_t>(summary.Skipped) > summary.FirstSkipped.size()) text += ", ...";
    text += ')';
  }
  text += '.';
  if (!summary.Written.empty()) text += " Written: " + Names(summary.Written) + '.';
  if (!summary.Kept.empty()) {
    text += ' ' + Names(summary.Kept) + (summary.Kept.size() == 1 ? " was" : " were") +
            " left as " + (summary.Kept.size() == 1 ? "it was." : "they were.");
  }
  if (summary.FarOutside > 0) {
    text += ' ' + Count(summary.FarOutside, "point lies", "points lie") +
            " far outside the target zone.";
  }
  return text;
}

std::string NoPointsText(const std::vector<std::string>& kept) {
  std::string text = "No points were converted.";
  if (!kept.empty()) {
    text += "\r\n" + Names(kept) + (kept.size() == 1 ? " was left as it was." : " were left as they were.");
  }
  return text;
}

}  // namespace ostrel
