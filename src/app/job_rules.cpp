#include "app/job_rules.h"

#include <initializer_list>

#include "session/same_file.h"

namespace ostrel {

namespace {

bool CountyOrProjectRow(int row) {
  return CountyZoneRange.Contains(row) ||
         (row >= BandProjectRange.First && row <= UserDefinedRow) || row == BadCountyRow;
}

// GeoJSON, KML and GPX hold NAD83 latitude and longitude only.
bool NotNad83LatLong(int row) { return row != LatLongNad83Row; }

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

std::optional<Message> FirstBreach(std::initializer_list<Rule> rules, int format, int row,
                                   UnitOption units, const char* title) {
  for (const Rule& rule : rules) {
    if (!OneOf(format, rule.Formats) || !rule.Rows(row)) continue;
    if (rule.NeedsMeters && units == UnitOption::Meters) continue;
    return Message{title, rule.Text, rule.Icon};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Message> SourceCombinationBreach(const ConversionSettings& s) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach(
      {
          {{SourceFormatRow::Tolvar80Column},
           IsLatLongRow,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
           none},
          {{SourceFormatRow::Tolvar80Column},
           IsUtm15Row,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{SourceFormatRow::TrimbleCoords, SourceFormatRow::TrimbleCoordsPnInPd},
           IsUtm15Row,
           false,
           "Trimble Coords.log format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{SourceFormatRow::BlueBook},
           IsStatePlaneRow,
           true,
           "Units must be meters in NGS files containing state plane coordinates",
           warning},
          {{SourceFormatRow::BlueBook},
           CountyOrProjectRow,
           false,
           "NGS Blue Book format not valid with a county map projection or project coordinate "
           "system",
           warning},
          {{SourceFormatRow::TrimbleCoords, SourceFormatRow::TrimbleCoordsPnInPd},
           CountyOrProjectRow,
           false,
           "Trimble Coords.log format not valid with a county map projection or project "
           "coordinate system",
           warning},
          {{SourceFormatRow::GeoJson, SourceFormatRow::Kml, SourceFormatRow::Gpx},
           NotNad83LatLong,
           false,
           "GeoJSON, KML and GPX formats valid only with the NAD83 lat/long map projection",
           warning},
      },
      s.SourceFormat, s.SourceZone, s.SourceUnits, "Invalid source combination");
}

std::optional<Message> TargetCombinationBreach(const ConversionSettings& s) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach(
      {
          {{TargetFormatRow::Tolvar80Column},
           IsLatLongRow,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
           warning},
          {{TargetFormatRow::Tolvar80Column},
           IsUtm15Row,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{TargetFormatRow::BlueBook},
           IsStatePlaneRow,
           true,
           "Units must be meters in NGS Blue Book files containing state plane coordinates.",
           none},
          {{TargetFormatRow::BlueBook},
           CountyOrProjectRow,
           false,
           "NGS Blue Book format not valid with a county map projection or county coordinate "
           "system",
           warning},
          {{TargetFormatRow::GeoJson, TargetFormatRow::Kml, TargetFormatRow::Gpx},
           NotNad83LatLong,
           false,
           "GeoJSON, KML and GPX formats valid only with the NAD83 lat/long map projection",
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
    if (const std::string_view own = ProgramFileNamed(s.TargetFile, s.AppFolder, s.FilesFolder);
        !own.empty()) {
      return "Target file has same name as program file " + std::string(own) + ".";
    }
  }
  if (report) {
    if (const std::string_view own = ProgramFileNamed(s.ReportFile, s.AppFolder, s.FilesFolder);
        !own.empty()) {
      return "Report file has same name as program file " + std::string(own) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace ostrel
