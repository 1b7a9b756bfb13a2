#include "app/job_rules.h"

#include <filesystem>
#include <initializer_list>

#include "engine/zone_index.h"
#include "session/same_file.h"

namespace ostrel {

namespace {

bool IsGeographic(int row) { return ZoneIndex(row).IsGeographic(); }
bool IsUtm15(int row) { return ZoneIndex(row).IsUtm15(); }
bool IsStatePlane(int row) { return ZoneIndex(row).Kind() == ZoneKind::StatePlane; }
bool IsCountyOrProject(int row) { return ZoneIndex(row).IsCountyOrProject(); }

// GeoJSON, KML and GPX hold NAD83 latitude and longitude only.
bool NotNad83LatLong(int row) { return row != LatLongNad83Row; }

template <typename Format>
bool OneOf(Format format, std::initializer_list<Format> formats) {
  for (Format f : formats) {
    if (f == format) return true;
  }
  return false;
}

template <typename Format>
struct Rule {
  std::initializer_list<Format> Formats;
  bool (*Rows)(int);
  bool NeedsMeters;  // holds only when the side's Meters option is not set
  const char* Text;
  MessageIcon Icon;
};

template <typename Format>
std::optional<Message> FirstBreach(std::initializer_list<Rule<Format>> rules, Format format,
                                   int row, UnitOption units, const char* title) {
  for (const Rule<Format>& rule : rules) {
    if (!OneOf(format, rule.Formats) || !rule.Rows(row)) continue;
    if (rule.NeedsMeters && units == UnitOption::Meters) continue;
    return Message{title, rule.Text, rule.Icon};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Message> SourceCombinationBreach(const JobChoice& choice) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach<SourceFormat>(
      {
          {{SourceFormat::Tolvar80Column},
           IsGeographic,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
           none},
          {{SourceFormat::Tolvar80Column},
           IsUtm15,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{SourceFormat::TrimbleCoords, SourceFormat::TrimbleCoordsPnInPd},
           IsUtm15,
           false,
           "Trimble Coords.log format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{SourceFormat::BlueBook},
           IsStatePlane,
           true,
           "Units must be meters in NGS files containing state plane coordinates",
           warning},
          {{SourceFormat::BlueBook},
           IsCountyOrProject,
           false,
           "NGS Blue Book format not valid with a county map projection or project coordinate "
           "system",
           warning},
          {{SourceFormat::TrimbleCoords, SourceFormat::TrimbleCoordsPnInPd},
           IsCountyOrProject,
           false,
           "Trimble Coords.log format not valid with a county map projection or project "
           "coordinate system",
           warning},
          {{SourceFormat::GeoJson, SourceFormat::Kml, SourceFormat::Gpx},
           NotNad83LatLong,
           false,
           "GeoJSON, KML and GPX formats valid only with the NAD83 lat/long map projection",
           warning},
      },
      choice.SourceFormat, choice.SourceZone, choice.SourceUnits, "Invalid source combination");
}

std::optional<Message> TargetCombinationBreach(const JobChoice& choice) {
  constexpr MessageIcon none = MessageIcon::None;
  constexpr MessageIcon warning = MessageIcon::Warning;
  return FirstBreach<TargetFormat>(
      {
          {{TargetFormat::Tolvar80Column},
           IsGeographic,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
           warning},
          {{TargetFormat::Tolvar80Column},
           IsUtm15,
           false,
           "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
           warning},
          {{TargetFormat::BlueBook},
           IsStatePlane,
           true,
           "Units must be meters in NGS Blue Book files containing state plane coordinates.",
           none},
          {{TargetFormat::BlueBook},
           IsCountyOrProject,
           false,
           "NGS Blue Book format not valid with a county map projection or county coordinate "
           "system",
           warning},
          {{TargetFormat::GeoJson, TargetFormat::Kml, TargetFormat::Gpx},
           NotNad83LatLong,
           false,
           LongitudeLatitudeTargetText,
           warning},
      },
      choice.TargetFormat, choice.TargetZone, choice.TargetUnits, "Invalid target combination");
}

std::optional<std::string> LongitudeLatitudeTargetBreach(TargetFormat format, int targetZone) {
  const bool longitudeLatitude =
      format == TargetFormat::GeoJson || format == TargetFormat::Kml || format == TargetFormat::Gpx;
  if (!longitudeLatitude || targetZone < 0 || !NotNad83LatLong(targetZone)) return std::nullopt;
  return LongitudeLatitudeTargetText;
}

std::optional<std::string> FileNameConflict(const ConversionSettings& s) {
  const bool source = s.Choice.SourceFormat != SourceFormat::Keyboard;
  const bool target = s.Choice.TargetFormat != TargetFormat::ScreenOnly;
  const bool report = s.Choice.ReportsEnabled;
  if (source && target && SameFile(s.Choice.SourceFile, s.Choice.TargetFile)) {
    return "Source file has same name as target file.";
  }
  if (report && source && SameFile(s.Choice.ReportFile, s.Choice.SourceFile)) {
    return "Report file has same name as source file.";
  }
  if (report && target && SameFile(s.Choice.ReportFile, s.Choice.TargetFile)) {
    return "Report file has same name as target file.";
  }
  if (target) {
    if (const std::string_view own =
            ProgramFileNamed(s.Choice.TargetFile, s.Facts.AppFolder, s.Facts.FilesFolder);
        !own.empty()) {
      return "Target file has same name as program file " + std::string(own) + ".";
    }
  }
  if (report) {
    if (const std::string_view own =
            ProgramFileNamed(s.Choice.ReportFile, s.Facts.AppFolder, s.Facts.FilesFolder);
        !own.empty()) {
      return "Report file has same name as program file " + std::string(own) + ".";
    }
  }
  return std::nullopt;
}

std::string PrjBesidePath(const std::string& targetFile) {
  return std::filesystem::path(targetFile).replace_extension(".prj").string();
}

std::optional<std::string> PrjBesideConflict(const ConversionSettings& s) {
  const std::string prj = PrjBesidePath(s.Choice.TargetFile);
  if (SameFile(prj, s.Choice.TargetFile)) return ".prj file has same name as target file.";
  if (s.Choice.SourceFormat != SourceFormat::Keyboard && SameFile(prj, s.Choice.SourceFile)) {
    return ".prj file has same name as source file.";
  }
  if (s.Choice.ReportsEnabled && SameFile(prj, s.Choice.ReportFile)) {
    return ".prj file has same name as report file.";
  }
  return std::nullopt;
}

}  // namespace ostrel
