#include "app/job_rules.h"

#include <initializer_list>

#include "session/same_file.h"

namespace ostrel {

namespace {

bool LatLongRow(int row) { return row == 0 || row == 103; }
bool Utm15Row(int row) { return row == 1 || row == 104; }
bool StatePlaneRow(int row) { return (row >= 2 && row <= 4) || (row >= 105 && row <= 107); }
bool CountyOrProjectRow(int row) {
  return (row >= 5 && row <= 102) || (row >= 108 && row <= 263) || row == 268;
}

bool OneOf(int format, std::initializer_list<int> formats) {
  for (int f : formats) {
    if (f == format) return true;
  }
  return false;
}

struct Rule {
  std::initializer_list<int> Formats;
  bool (*Rows)(int);
  bool NeedsMeters;  // holds only when the side's Meters option is not set
  const char* Text;
  MessageIcon Icon;
};

std::optional<JobRuleBreach> FirstBreach(std::initializer_list<Rule> rules, int format, int row,
                                         UnitOption units, const char* title) {
  for (const Rule& rule : rules) {
    if (!OneOf(format, rule.Formats) || !rule.Rows(row)) continue;
    if (rule.NeedsMeters && units == UnitOption::Meters) continue;
    return JobRuleBreach{rule.Text, title, rule.Icon};
  }
  return std::nullopt;
}

}  // namespace

std::optional<JobRuleBreach> SourceCombinationBreach(const ConversionSettings& s) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach(
      {
          {{2}, LatLongRow, false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection", none},
          {{2}, Utm15Row, false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection", warning},
          {{5, 6}, Utm15Row, false,
           "Trimble Coords.log format not valid with NAD27 or NAD83 UTM map projection", warning},
          {{3}, StatePlaneRow, true,
           "Units must be meters in NGS files containing state plane coordinates", warning},
          {{3}, CountyOrProjectRow, false,
           "NGS Blue Book format not valid with a county map projection or project coordinate "
           "system",
           warning},
          {{5, 6}, CountyOrProjectRow, false,
           "Trimble Coords.log format not valid with a county map projection or project "
           "coordinate system",
           warning},
      },
      s.SourceFormat, s.SourceZone, s.SourceUnits, "Invalid source combination");
}

std::optional<JobRuleBreach> TargetCombinationBreach(const ConversionSettings& s) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach(
      {
          {{2}, LatLongRow, false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
           warning},
          {{2}, Utm15Row, false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection", warning},
          {{3}, StatePlaneRow, true,
           "Units must be meters in NGS Blue Book files containing state plane coordinates.",
           none},
          {{3}, CountyOrProjectRow, false,
           "NGS Blue Book format not valid with a county map projection or county coordinate "
           "system",
           warning},
      },
      s.TargetFormat, s.TargetZone, s.TargetUnits, "Invalid target combination");
}

std::optional<std::string> FileNameConflict(const ConversionSettings& s) {
  const bool source = s.SourceFormat != 0;
  const bool target = s.TargetFormat != 0;
  const bool report = s.ReportsEnabled;
  if (source && target && SameFile(s.SourceFile, s.TargetFile)) {
    return "Source file has same name as target file.";
  }
  if (report && source && SameFile(s.ReportFile, s.SourceFile)) {
    return "Report file has same name as source file.";
  }
  if (report && target && SameFile(s.ReportFile, s.TargetFile)) {
    return "Report file has same name as target file.";
  }
  if (target) {
    if (const std::string_view own = ProgramFileNamed(s.TargetFile, s.AppFolder); !own.empty()) {
      return "Target file has same name as program file " + std::string(own) + ".";
    }
  }
  if (report) {
    if (const std::string_view own = ProgramFileNamed(s.ReportFile, s.AppFolder); !own.empty()) {
      return "Report file has same name as program file " + std::string(own) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace ostrel
