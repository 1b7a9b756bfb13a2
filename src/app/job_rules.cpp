/*
 * Checks a job's choices before it runs. The combination checks walk an ordered table of rules for
 * each side. Each rule pairs formats with a projection-row test and an optional meters exception,
 * and the first rule that holds comes back as a message box. The file checks expand source and
 * target into their file sets through the GIS format mapping, compare names with SameFile in a
 * fixed order and return the text of the first clash. PrjBesideConflict does the same for the .prj
 * written beside a target.
 */
#include "app/job_rules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "app/gis_format_rows.h"
#include "engine/zone_index.h"
#include "session/same_file.h"

namespace ostrel {

namespace {

// These row tests each ask ZoneIndex about one projection row, and they are what the rule tables
// plug into Rows.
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
  // Rules are tried in table order and the first that holds returns, so reordering a table changes
  // which message the user sees when two rules hold together.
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
  // All source rules share one title. The icon is None for the Tolvar lat/long rule and Warning
  // for the rest.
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
  // The target table matches the source rules without the Trimble ones. Its last rule shares
  // LongitudeLatitudeTargetText with LongitudeLatitudeTargetBreach, so both checks show the same
  // wording.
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

std::vector<std::string> SourceFiles(const ConversionSettings& s) {
  // Keyboard input reads no file, so the list is empty and no name check can fire against the
  // source.
  if (s.Choice.SourceFormat == SourceFormat::Keyboard) return {};
  if (const auto gis = GisSourceFormat(s.Choice.SourceFormat)) {
    return GisSetFiles(*gis, s.Choice.SourceFile);
  }
  return {s.Choice.SourceFile};
}

std::vector<std::string> TargetFiles(const ConversionSettings& s) {
  // Screen-only output writes no file, which also turns off FileNameConflict's program-file check
  // for the target.
  if (s.Choice.TargetFormat == TargetFormat::ScreenOnly) return {};
  if (const auto gis = GisTargetFormat(s.Choice.TargetFormat)) {
    return GisSetFiles(*gis, s.Choice.TargetFile);
  }
  return {s.Choice.TargetFile};
}

namespace {

// "target file", or "target file t.dbf" for a member of its set.
std::string FileWords(const char* role, const std::vector<std::string>& files, std::size_t at) {
  // Index 0 is the named file and is described by its role alone. Only set members past it add
  // their file name: index 2 of {t.shp, t.shx, t.dbf} gives "target file t.dbf".
  std::string words = std::string(role) + " file";
  if (at > 0) words += " " + std::filesystem::path(files[at]).filename().string();
  return words;
}

// "Report file has same name as target file t.dbf." for the first file of
// `one` that is also a file of `other`.
std::optional<std::string> SharedName(const char* oneRole, const std::vector<std::string>& one,
                                      const char* otherRole,
                                      const std::vector<std::string>& other) {
  // Every pair is compared, and the first match in one's order, then other's, is the one reported.
  for (std::size_t i = 0; i < one.size(); ++i) {
    for (std::size_t j = 0; j < other.size(); ++j) {
      if (!SameFile(one[i], other[j])) continue;
      std::string text =
          FileWords(oneRole, one, i) + " has same name as " + FileWords(otherRole, other, j) + ".";
      // toupper gets the byte as an unsigned char value, which keeps characters above 127 defined.
      // Only the first letter changes, turning "report file …" into "Report file …".
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> OtherSetConflict(const std::string& side, const std::string& target) {
  const std::filesystem::path sidePath(side);
  // extension() keeps the dot, so it compares directly with ".shp", ".dxf" and the member
  // extensions.
  const std::string extension = sidePath.extension().string();
  // The files whose sets have members beside them: a Shapefile's .shp, a DXF file.
  for (const auto& [format, named] :
       {std::pair{GisFormat::Shapefile, ".shp"}, std::pair{GisFormat::Dxf, ".dxf"}}) {
    const std::vector<std::string> members = GisSetMembers(format);
    // A side that already has the owner's extension, or whose extension is not among that format's
    // set members, is not checked against that format.
    if (extension == named || std::find(members.begin(), members.end(), extension) == members.end())
      continue;
    // The owner is the side's name with the set's main extension, so "t.prj" checked against
    // Shapefile gives "t.shp".
    const std::string owner = std::filesystem::path(sidePath).replace_extension(named).string();
    std::error_code error;
    // Only an existing owner that is not this job's own target is a clash. A missing owner, or an
    // error from exists, lets the side pass.
    if (!std::filesystem::exists(owner, error) || SameFile(owner, target)) continue;
    return sidePath.filename().string() + " belongs to " +
           std::filesystem::path(owner).filename().string() + ", which is not a file of this job.";
  }
  return std::nullopt;
}

std::optional<std::string> LongitudeLatitudeTargetBreach(TargetFormat format, int targetZone) {
  const bool longitudeLatitude =
      format == TargetFormat::GeoJson || format == TargetFormat::Kml || format == TargetFormat::Gpx;
  // A negative zone means no row is chosen and passes, as does any format other than GeoJSON, KML
  // and GPX.
  if (!longitudeLatitude || targetZone < 0 || !NotNad83LatLong(targetZone)) return std::nullopt;
  return LongitudeLatitudeTargetText;
}

std::optional<std::string> FileNameConflict(const ConversionSettings& s) {
  const bool report = s.Choice.ReportsEnabled;
  const std::vector<std::string> sources = SourceFiles(s);
  const std::vector<std::string> targets = TargetFiles(s);
  const std::vector<std::string> reports =
      report ? std::vector<std::string>{s.Choice.ReportFile} : std::vector<std::string>{};
  const bool target = !targets.empty();
  // The order of these checks decides which clash the box names when several exist: source against
  // target first, then report against source and against target.
  if (auto shared = SharedName("source", sources, "target", targets)) return shared;
  if (auto shared = SharedName("report", reports, "source", sources)) return shared;
  if (auto shared = SharedName("report", reports, "target", targets)) return shared;
  // Starting at 1 skips the named target, so only the members it writes beside itself are checked
  // against other files' sets.
  for (std::size_t i = 1; i < targets.size(); ++i) {
    if (auto other = OtherSetConflict(targets[i], s.Choice.TargetFile)) {
      return "Target file " + *other;
    }
  }
  if (target) {
    // ProgramFileNamed returns the matching program file's name, or an empty view when the name is
    // none of the program's files.
    if (const std::string_view own =
            ProgramFileNamed(s.Choice.TargetFile, s.Facts.AppFolder, s.Facts.FilesFolder);
        !own.empty()) {
      return "Target file has same name as program file " + std::string(own) + ".";
    }
  }
  // The report file is checked against the program's files only while reports are enabled.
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
  // A target whose extension is already .prj would be overwritten by its own .prj.
  if (SameFile(prj, s.Choice.TargetFile)) return ".prj file has same name as target file.";
  const std::vector<std::string> sources = SourceFiles(s);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (!SameFile(prj, sources[i])) continue;
    // The named source at index 0 is reported by role alone, while a set member adds its file
    // name.
    if (i == 0) return ".prj file has same name as source file.";
    return ".prj file has same name as source file " +
           std::filesystem::path(sources[i]).filename().string() + ".";
  }
  if (s.Choice.ReportsEnabled && SameFile(prj, s.Choice.ReportFile)) {
    return ".prj file has same name as report file.";
  }
  // Last comes the set check: a .prj landing beside another existing Shapefile or DXF file that
  // this job does not write.
  if (auto other = OtherSetConflict(prj, s.Choice.TargetFile)) return ".prj file " + *other;
  return std::nullopt;
}

}  // namespace ostrel
