/*
 * Completes a comma-separated dump of corner records, one record per line, with twelve new
 * columns. Run writes its own heading, skips lines that have no comma or that hold a heading, and
 * gives every other line to ConvertRecord. ConvertRecord finds the county, turns the source system
 * columns into a geodetic position, shifts NAD27 positions to NAD83 through the grid, and projects
 * the result to state plane, county and UTM zone 15 NAD83. The county's name, row, letter and tag
 * are kept from one record to the next, so a run of records in the same county skips the search.
 * Only a grid file error stops the loop; any other fault writes a marker line and the job goes on.
 */
#include "batch/cpi_batch.h"

#include <charconv>

#include "batch/job_refusal.h"
#include "batch/zone_split.h"
#include "engine/convert_point.h"
#include "engine/county_list.h"
#include "engine/zone_split_rule.h"
#include "text/angle_text.h"
#include "text/constants.h"
#include "text/letter_case.h"
#include "text/number_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// These are the input's columns followed by the twelve columns that ConvertRecord appends, from
// HA83_FT to SOURCE_COORDS, in the same order as its AppendField calls.
constexpr std::string_view Heading =
    "CORNER_TYPE,TYPE_NUM,PM,TWP,TWP_FRACT,RNG,RNG_FRACT,RNG_DIR,1ST_DIV_TYPE,"
    "1ST_DIV_DESIG,2ND_DIV_TYPE,2ND_DIV_DESIG,GLO_ACREAGE,3RD_DIV_TYPE,"
    "3RD_DIV_DESIG,GCDB,ORIG_SURVEY_DATE,GLO_SET?,REFERENCE?,CORNER_NOTES,"
    "COUNTY,CIVIL_TOWNSHIP,SURVEY_PT_TEXT,GEOGPOS_DATE,LAT_NORTH_Y,LONG_EAST_X,"
    "HORIZ_COORD_SYSTEM,HORIZ_COORD_UNITS,HORIZ_ACC,HORIZ_ACC_METHOD,"
    "HORIZ_DET_METHOD,HORIZ_COORD_TEXT,ADJUSTMENT,SURVEY_DATE,SURVEYOR,"
    "SURVEY_EVENT_TEXT,PROJECT_NAME,PROJECT_TEXT,PROJECT_DATE,AGENCY,"
    "PROJECT_LEADER,DISK/MON_STAMPING,MONUMENT_TYPE,DISK_TYPE,SET_DATE,"
    "CONDITION,DESCRIPTION/NOTES,ELEVATION,VERT_ACCURACY,VERT_UNITS,VERT_DATUM,"
    "VERT_DET_METHOD,GEOID_HEIGHT,GEOID_YEAR,USGS_QUADRANGLE,"
    "HA83_FT,LAT,LON,SPX,SPY,SPZONE,CCX,CCY,CCZONE,UTX,UTY,SOURCE_COORDS";

constexpr std::string_view CountyNotFound = "**** County Not Found ****";
constexpr std::string_view CcsNotFound = "**** CCS System Not Found ****";
constexpr std::string_view SpZoneNotFound = "**** S.P. Zone Not Found ****";
constexpr std::string_view SystemNotFound = "**** Coordinate System Not Found ****,";
constexpr std::string_view BadCoordinates = "**** Bad Coordinate Values ****";
constexpr std::string_view DataMissing = "**** NADCON Data Missing ****";

constexpr std::string_view DegreesPattern = "#.000000000";
constexpr int CoordinateAccuracy = 0;

// Columns the job reads, counted from 0; a record must reach the last.
constexpr std::size_t CountyColumn = 20;
constexpr std::size_t NorthColumn = 24;
constexpr std::size_t EastColumn = 25;
constexpr std::size_t SystemColumn = 26;
constexpr std::size_t UnitsColumn = 27;
constexpr std::size_t AccuracyColumn = 28;
constexpr std::size_t AdjustmentColumn = 32;

// The oblique zone's CCZONE word. The source list calls that zone the North
// Shore zone, so the county search looks for those words instead.
constexpr std::string_view ObliqueZoneWord = "Lake";
constexpr std::string_view ObliqueSearchWord = "North Shore";

// The county name with every "Oblique" (letter case ignored) removed, trimmed.
std::string CleanCountyName(std::string_view column) {
  constexpr std::string_view oblique = "OBLIQUE";
  std::string name;
  // Every search starts again on the shortened column. "St. Louis OBLIQUE" leaves "St. Louis " in
  // name and an empty column, and trimming then gives "St. Louis".
  for (auto at = FindIgnoringCase(column, oblique); at != std::string_view::npos;
       at = FindIgnoringCase(column, oblique)) {
    name += column.substr(0, at);
    column.remove_prefix(at + oblique.size());
  }
  name += column;
  return std::string(TrimBlanks(name));
}

// The county number of a tag ("-16L-" gives 16); 0 when it holds none.
int TagNumber(std::string_view tag) {
  const auto digits = tag.find_first_of("0123456789");
  if (digits == std::string_view::npos) return 0;
  int number = 0;
  // For "-4N-" the first digit is at 1 and from_chars stops at "N", giving 4.
  std::from_chars(tag.data() + digits, tag.data() + tag.size(), number);
  return number;
}

// The zone word of a split county's zone row.
std::string_view SplitZoneWord(int northRow, int row) {
  // South or Central comes only from a rule whose NorthRow matches. The north row itself, or a row
  // that no rule covers, gives "North".
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    if (rule.NorthRow != northRow) continue;
    if (row == rule.SouthRow) return "South";
    if (row == rule.CentralRow) return "Central";
  }
  return "North";
}

// The UTM row a system text names: zone 14, 16, else 15.
int UtmRow(std::string_view system, bool nad27) {
  // "14" is tested first, so a text holding both 14 and 16 is taken as zone 14.
  if (system.find("14") != std::string_view::npos) return nad27 ? Utm14Nad27Row : Utm14Nad83Row;
  if (system.find("16") != std::string_view::npos) return nad27 ? Utm16Nad27Row : Utm16Nad83Row;
  return nad27 ? Utm15Nad27Row : Utm15Nad83Row;
}

// The state plane zone letter of "-N", "-C" or "-S" from the fourth character
// on; a blank when none occurs.
char StatePlaneLetter(std::string_view system) {
  // The search starts after the first three characters, and N, C and S are tried in that order.
  // For "SPC-S NAD83" the rest is "-S NAD83", which gives 'S'.
  const std::string_view rest = system.size() > 3 ? system.substr(3) : std::string_view();
  for (char letter : {'N', 'C', 'S'}) {
    const char part[] = {'-', letter};
    if (ContainsIgnoringCase(rest, std::string_view(part, 2))) return letter;
  }
  return ' ';
}

// HA83_FT: the accuracy in feet, coarser the larger it is.
std::string AccuracyText(double feet) {
  // More than 49 ft gives index 4, from 5 ft gives 3, from 1 ft gives 2, and below that 1. The
  // default of 50 therefore gives 4.
  const int index = feet > 49 ? 4 : feet >= 5 ? 3 : feet >= 1 ? 2 : 1;
  return FormatToAccuracy(feet, index);
}

}  // namespace

CpiBatch::CpiBatch(Session& job) : job_(job), projector_(job, true) {}

JobResult RunCpiBatch(Session& job) { return CpiBatch(job).Run(); }

JobResult CpiBatch::Run() {
  ConversionSettings& settings = job_.Settings;
  if (settings.Choice.TargetFormat != TargetFormat::CpiBatch) {
    RefuseWholeFileJob(job_, result_, "The target format must be CPI Database Dump",
                       "Invalid target");
    return result_;
  }
  LineReader in;
  LineWriter out;
  if (!OpenBatchFiles(job_, result_, in, out)) return result_;
  // The heading is written once, before any record, and the source's own heading lines are skipped
  // below.
  out.WriteLine(Heading);
  // Clearing the remembered county makes the first record search.
  county_.clear();
  bool gridFailed = false;
  std::string_view line;
  // The loop ends at a grid failure, at a cancel request, or when ReadLine returns false.
  // FinishBatchJob handles each case.
  while (!gridFailed && !job_.CancelRequested && in.ReadLine(line)) {
    // Any line holding "CORNER_TYPE" anywhere counts as a heading.
    if (line.find(',') == std::string_view::npos ||
        line.find("CORNER_TYPE") != std::string_view::npos)
      continue;
    gridFailed = !ConvertRecord(line, out);
  }
  FinishBatchJob(job_, result_, in, out, gridFailed, converted_);
  return result_;
}

bool CpiBatch::FindRecordCounty(std::string_view column, std::string_view line, LineWriter& out) {
  // The word is tested before CleanCountyName removes it.
  const bool oblique = ContainsIgnoringCase(column, "OBLIQUE");
  // zoneWord_ is reset for every record. It stays empty unless the record is oblique, so that the
  // tag or the latitude split can set it later.
  zoneWord_ = oblique ? ObliqueZoneWord : std::string_view();
  const std::string name = CleanCountyName(column);
  // A multi-zone county leaves county_ empty, so such records search every time.
  if (!name.empty() && name == county_) return true;
  // An empty name would find the first county of the list, which is no
  // county the record names.
  int row = -1;
  // An oblique record looks for "North Shore" plus "<name> County". Any other record passes an
  // empty zone word, which every row holds.
  if (!name.empty()) row = rows_.FindByCountyName(oblique ? ObliqueSearchWord : "", name);
  if (row < 0) {
    WriteMarkedLine(out, CountyNotFound, line);
    return false;
  }
  countyRow_ = row;
  countyLetter_ = rows_.Zone(row).StatePlaneZone;
  countyTag_ = CountyZoneTag(rows_.SourceListText(row));
  // Counties with several zones are not remembered by name, because their row can change from
  // record to record.
  county_ = CountyHasSeveralZones(TagNumber(countyTag_)) ? std::string() : name;
  return true;
}

int CpiBatch::CcsSourceRow(std::string_view system) {
  // The tag runs from "CCS" to "NAD", or to the end of a text without "NAD".
  std::string_view rest = system.substr(FindIgnoringCase(system, "CCS") + 3);
  rest = rest.substr(0, FindIgnoringCase(rest, "NAD"));
  std::string tag;
  for (char c : rest) {
    if (c != ' ') tag.push_back(c);
  }
  if (tag.empty()) return -1;
  // If the tag matches the remembered one, the remembered row is used without a search.
  if (tag == countyTag_) return countyRow_;
  const int row = rows_.FindByTag(tag);
  if (row < 0) return -1;
  // The tag takes over the remembered row only for the same county number. Otherwise countyRow_
  // stays on the COUNTY column's row, which the county projection uses later.
  if (TagNumber(tag) == TagNumber(countyTag_)) {
    countyRow_ = row;
    countyTag_ = tag;
  }
  // The zone word comes from the remembered tag, not from this record's tag. The first pair found
  // wins: "-4N-" gives North, and "-16L-" gives Lake. A tag with no letter leaves zoneWord_ as it
  // was.
  static constexpr std::pair<std::string_view, std::string_view> words[] = {
      {"N-", "North"}, {"C-", "Central"},  {"S-", "South"},
      {"L-", "Lake"},  {"M-", "Mercator"}, {"T-", "Mercator"}};
  for (const auto& [letter, word] : words) {
    if (ContainsIgnoringCase(countyTag_, letter)) {
      zoneWord_ = word;
      break;
    }
  }
  return row;
}

bool CpiBatch::ConvertRecord(std::string_view line, LineWriter& out) {
  const std::vector<std::string_view> columns = CommaFields(line);
  // A record that stops short of the adjustment column has no system, units or accuracy to read.
  if (columns.size() <= AdjustmentColumn) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  if (!FindRecordCounty(columns[CountyColumn], line, out)) return true;
  double first = 0;
  double second = 0;
  // ParseStrict is used so that a coordinate carrying any stray text is rejected rather than read
  // in part.
  if (!ParseStrict(columns[NorthColumn], first) || !ParseStrict(columns[EastColumn], second)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  ConversionSettings& settings = job_.Settings;
  const std::string_view system = TrimBlanks(columns[SystemColumn]);
  const bool nad27 =
      ContainsIgnoringCase(system, "NAD27") || ContainsIgnoringCase(system, "NAD 27");
  const bool metres = ContainsIgnoringCase(TrimBlanks(columns[UnitsColumn]), "METERS");
  // The source label follows the units column for each record, while the target label is always
  // feet.
  settings.Labels.SourceUnitsLabel = metres ? "(m)" : "(ft)";
  settings.Labels.TargetUnitsLabel = "(ft)";
  const std::string_view accuracyText = columns[AccuracyColumn];
  double accuracy = ParseLenient(accuracyText);
  const std::string_view adjustment = TrimBlanks(columns[AdjustmentColumn]);
  settings.Choice.Adjustment = NadAdjustment::None;
  // The enum's integer value is searched for as decimal text. If several years occur, the one
  // later in this list wins.
  for (NadAdjustment year : {NadAdjustment::Y1986, NadAdjustment::Y1996, NadAdjustment::Y2007}) {
    if (adjustment.find(std::to_string(static_cast<int>(year))) != std::string_view::npos)
      settings.Choice.Adjustment = year;
  }
  // The accuracy is in metres when the units column says METERS or the text holds an "M", unless
  // it also holds an "F". For example, "2m" becomes 2 × FeetPerMetre.
  if ((metres || ContainsIgnoringCase(accuracyText, "M")) &&
      !ContainsIgnoringCase(accuracyText, "F"))
    accuracy *= FeetPerMetre;
  // Zero means no usable accuracy; 50 ft then formats at the coarsest index.
  if (accuracy == 0) accuracy = 50;

  // The source system: the position it gives, its datum and its name.
  GeodeticState& s = job_.Geodetic;
  int sourceDatum = nad27 ? 27 : 83;
  std::string sourceName;
  bool positioned = true;
  const bool ccs = ContainsIgnoringCase(system, "CCS");
  // "LAT" is tested first. The first column is latitude in packed DMS, and the longitude is forced
  // negative (west).
  if (ContainsIgnoringCase(system, "LAT")) {
    DmsParts parts;
    s.Latitude = AngleFromNotation(first, PackedDms, parts);
    s.Longitude = AngleFromNotation(second, PackedDms, parts);
    if (s.Longitude > 0) s.Longitude = -s.Longitude;
    sourceName = "Latitude and Longitude";
  } else {
    int row = -1;
    if (ContainsIgnoringCase(system, "UTM")) {
      row = UtmRow(system, nad27);
    } else if (ccs) {
      row = CcsSourceRow(system);
      if (row < 0) {
        WriteMarkedLine(out, CcsNotFound, line);
        return true;
      }
    } else if (ContainsIgnoringCase(system, "SPC")) {
      const char letter = StatePlaneLetter(system);
      if (letter == ' ') {
        WriteMarkedLine(out, SpZoneNotFound, line);
      } else {
        // Adding Nad27RowOffset to the NAD83 state plane row gives the same zone on NAD27.
        row = rows_.StatePlaneRow(letter) + (nad27 ? Nad27RowOffset : 0);
      }
    } else {
      WriteMarkedLine(out, SystemNotFound, line);
    }
    if (row >= 0) {
      const ZoneDefinition source = CatalogueZone(row);
      sourceDatum = source.Datum;
      sourceName = source.Name;
      // A unit column that does not say metres means feet.
      positioned = GridToGeodetic(source, !metres, first, second, job_);
    } else {
      positioned = false;
    }
  }
  // The range check applies to NAD83 positions as well as NAD27 ones.
  if (!positioned || !InShiftRange(s)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  if (sourceDatum == 27) {
    // Only a file error stops the whole job; any other status that is not a shift marks just this
    // record.
    switch (ShiftToNad83(job_, gridChecked_)) {
      case ShiftStatus::Shifted: break;
      case ShiftStatus::FileError: return false;
      default: WriteMarkedLine(out, DataMissing, line); return true;
    }
    // A shifted position's accuracy grows by half a foot.
    accuracy += 0.5;
  }

  int countyRow = countyRow_;
  // The latitude split runs only when neither the oblique test nor a CCS tag has given a zone
  // word.
  if (!ccs && zoneWord_.empty()) {
    countyRow = SplitRowByLatitude(countyRow_, s.Latitude);
    if (IsZoneSplitNorthRow(countyRow_)) zoneWord_ = SplitZoneWord(countyRow_, countyRow);
  }
  // Every value first, so that a record is written whole or not at all.
  const double latitude = s.Latitude;
  const double longitude = s.Longitude;
  // The state plane zone comes from the county's letter, not from the source system.
  const int statePlaneRow = rows_.StatePlaneRow(countyLetter_);
  const char statePlaneLetter = CatalogueZone(statePlaneRow).StatePlaneZone;
  double spNorth = 0, spEast = 0, ccNorth = 0, ccEast = 0, utmNorth = 0, utmEast = 0;
  // The UTM columns always use zone 15 NAD83, whatever zone the source named.
  if (!projector_.Project(statePlaneRow, latitude, longitude, spNorth, spEast) ||
      !projector_.Project(countyRow, latitude, longitude, ccNorth, ccEast) ||
      !projector_.Project(Utm15Nad83Row, latitude, longitude, utmNorth, utmEast)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  std::string record(line);
  AppendField(record, AccuracyText(accuracy));
  AppendField(record, FormatPattern(latitude * DegreesPerRadian, DegreesPattern));
  AppendField(record, FormatPattern(longitude * DegreesPerRadian, DegreesPattern));
  // Easting comes before northing, matching SPX then SPY in the heading.
  AppendField(record, FormatToAccuracy(spEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(spNorth, CoordinateAccuracy));
  AppendField(record, std::string_view(&statePlaneLetter, 1));
  AppendField(record, FormatToAccuracy(ccEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(ccNorth, CoordinateAccuracy));
  AppendField(record, zoneWord_);
  AppendField(record, FormatToAccuracy(utmEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(utmNorth, CoordinateAccuracy));
  // For example, "NAD27 " followed by the source zone's name. A LAT record gets the datum from its
  // text and "Latitude and Longitude".
  AppendField(record, "NAD" + std::to_string(sourceDatum) + " " + sourceName);
  out.WriteLine(record);
  converted_ = true;
  return true;
}

}  // namespace ostrel
