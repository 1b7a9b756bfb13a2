/*
 * Runs the ACP job line by line. Each data line is split at commas into x, y, county name and a
 * system code, and the code picks the source zone and datum. The point goes to NAD83 latitude and
 * longitude in job_.Geodetic, shifted from NAD27 when the code holds "27", and is then projected
 * into its county, state plane and UTM 15 zones. A line that fails a check is copied after a
 * marker and the job goes on; only a failed datum grid stops it. The county rows, the projector
 * and the once-only grid check live in the AcpBatch object for the whole job.
 */
#include "batch/acp_batch.h"

#include <algorithm>
#include <cmath>

#include "batch/job_refusal.h"
#include "batch/zone_split.h"
#include "text/angle_text.h"
#include "text/letter_case.h"
#include "text/number_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The names appended to the heading, in the order ConvertLine appends the values; the leading
// comma joins them to the source heading.
constexpr std::string_view HeadingFields =
    ",LATD,LATM,LATS,LOND,LONM,LONS,CCX,CCY,CCZONE,SPX,SPY,SPZONE,UTX,UTY";

constexpr std::string_view ZoneNotSpecified = " **** County Zone Not Specified **** ";
constexpr std::string_view NotInState = " **** Point is not in Velmora **** ";
constexpr std::string_view CountyNotFound = " **** County Name Was Not Found **** ";
constexpr std::string_view NoDatum = " **** No Coordinate Datum Found **** ";
constexpr std::string_view BadCoordinates = " **** Bad Coordinate Values **** ";
constexpr std::string_view DataMissing = " **** NADCON Data Missing **** ";

constexpr std::string_view SecondsPattern = "#.00000";
constexpr int CoordinateAccuracy = 0;

// The coordinate systems a code names, the first five in the order tested.
enum class System { LatLong, Utm, NorthPlane, CentralPlane, SouthPlane, County, Unknown };

// Codes match by containment, letter case aside, and the first match wins: "spn27" is the north
// state plane and "MSPC" the central one. An empty code, or one holding "CC" such as "CCS", is a
// county code.
System SystemOfCode(std::string_view code) {
  static constexpr std::pair<std::string_view, System> codes[] = {{"LL", System::LatLong},
                                                                  {"UTM", System::Utm},
                                                                  {"SPN", System::NorthPlane},
                                                                  {"SPC", System::CentralPlane},
                                                                  {"SPS", System::SouthPlane}};
  for (const auto& [part, system] : codes) {
    if (ContainsIgnoringCase(code, part)) return system;
  }
  if (code.empty() || ContainsIgnoringCase(code, "CC")) return System::County;
  return System::Unknown;
}

// The NAD83 row of the first five systems; the NAD27 row is Nad27RowOffset on.
int SystemRow(System system, const CountyZoneRows& rows) {
  // Only the first five systems reach this switch, so the default stands for the south plane.
  switch (system) {
    case System::LatLong: return LatLongNad83Row;
    case System::Utm: return Utm15Nad83Row;
    case System::NorthPlane: return rows.StatePlaneRow('N');
    case System::CentralPlane: return rows.StatePlaneRow('C');
    default: return rows.StatePlaneRow('S');
  }
}

// The zone word a whole county code names ("CCN" North, ...), else none.
std::string_view ZoneWordOfCode(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> words[] = {
      {"CCN", "North"}, {"CCC", "Central"}, {"CCS", "South"}, {"CCL", "North Shore"}};
  for (const auto& [whole, word] : words) {
    // Only a code of exactly that length matches, so "ccn" names North while "CCN27" gives no zone
    // word.
    if (code.size() == whole.size() && ContainsIgnoringCase(code, whole)) return word;
  }
  return {};
}

// The leading number of a field; false when the field begins with none.
bool HasNumber(std::string_view field, double& value) {
  value = ParseLenient(field);
  // ParseLenient gives 0 both for a field without a number and for a written zero, so a 0 is
  // checked again with ParseStrict.
  return value != 0 || ParseStrict(field, value);
}

// A DD.MMSS value (below 1000) becomes DDMMSS before it is read as a packed
// angle.
double PackedAngle(double value) {
  // The sign is dropped here, and the longitude gets its sign in ConvertLine. For example, 35.3015
  // becomes 353015, read as 35 degrees 30 minutes 15 seconds.
  value = std::fabs(value);
  if (value < 1000) value *= 10000;
  DmsParts parts;
  return AngleFromNotation(value, PackedDms, parts);
}

// Degrees and minutes as their number texts, the seconds as "#.00000".
void AppendAngle(std::string& text, double radians) {
  DmsValues dms;
  SplitAngleValues(radians, dms);
  AppendField(text, NumberText(dms.Degrees));
  AppendField(text, NumberText(dms.Minutes));
  AppendField(text, FormatPattern(dms.Seconds, SecondsPattern));
}

}  // namespace

AcpBatch::AcpBatch(Session& job) : job_(job), projector_(job, true) {}

JobResult RunAcpBatch(Session& job) { return AcpBatch(job).Run(); }

JobResult AcpBatch::Run() {
  ConversionSettings& settings = job_.Settings;
  // A wrong target format refuses the job before any file is opened.
  if (settings.Choice.TargetFormat != TargetFormat::AcpBatch) {
    RefuseWholeFileJob(job_, result_, "The target format must be ACP Database Dump",
                       "Invalid target");
    return result_;
  }
  LineReader in;
  LineWriter out;
  if (!OpenBatchFiles(job_, result_, in, out)) return result_;
  bool gridFailed = false;
  std::string_view line;
  // A first line without a leading number is the heading; any other first
  // line is already data.
  if (in.ReadLine(line)) {
    // The heading is copied unchanged, and the new field names follow it on the same output line.
    if (ParseLenient(line) == 0) {
      out.Write(line);
      out.WriteLine(HeadingFields);
    } else {
      gridFailed = !ConvertLine(line, out);
    }
  }
  while (!gridFailed && !job_.CancelRequested && in.ReadLine(line)) {
    // Later lines without a leading number are dropped and not copied to the target.
    if (ParseLenient(line) != 0) gridFailed = !ConvertLine(line, out);
  }
  FinishBatchJob(job_, result_, in, out, gridFailed, converted_);
  return result_;
}

bool AcpBatch::ConvertLine(std::string_view line, LineWriter& out) {
  const std::vector<std::string_view> fields = CommaFields(line);
  // With fewer than four fields there is no system code to read.
  if (fields.size() < 4) {
    WriteMarkedLine(out, NoDatum, line);
    return true;
  }
  const std::string_view county = TrimBlanks(fields[2]);
  const std::string_view code = TrimBlanks(fields[3]);
  // A code starting with M means the grid coordinates are in metres; any other code is read in
  // feet.
  const bool metres = !code.empty() && (code.front() == 'M' || code.front() == 'm');
  const std::string_view zoneWord = ZoneWordOfCode(code);
  ConversionSettings& settings = job_.Settings;
  settings.Labels.SourceUnitsLabel = metres ? "(m)" : "(ft)";

  if (county == OutOfStateCounty) {
    WriteMarkedLine(out, NotInState, line);
    return true;
  }
  // A line without a county name would find the first county of the list.
  const int countyRowFound =
      county.empty() ? -1 : rows_.FindByWordsInListText(CountyWordList({county, zoneWord}));
  if (countyRowFound < 0) {
    WriteMarkedLine(out, CountyNotFound, line);
    return true;
  }
  const System system = SystemOfCode(code);
  // A whole county code without a zone word cannot say which part of a split county is meant;
  // other codes resolve that from the point's latitude further down.
  if (system == System::County && zoneWord.empty() && IsZoneSplitNorthRow(countyRowFound)) {
    WriteMarkedLine(out, ZoneNotSpecified, line);
    return true;
  }
  if (system == System::Unknown) {
    WriteMarkedLine(out, NoDatum, line);
    return true;
  }
  double x = 0;
  double y = 0;
  // fields[0] is taken as x (the easting) and fields[1] as y (the northing).
  if (!HasNumber(fields[0], x) || !HasNumber(fields[1], y)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }

  settings.Labels.TargetUnitsLabel = "(ft)";
  // A county code is always read as NAD83; any other code holding "27" is NAD27 and uses the row
  // Nad27RowOffset after its NAD83 row.
  const bool nad27 = system != System::County && code.find("27") != std::string_view::npos;
  const int sourceRow = system == System::County
                            ? countyRowFound
                            : SystemRow(system, rows_) + (nad27 ? Nad27RowOffset : 0);
  GeodeticState& s = job_.Geodetic;
  if (system == System::LatLong) {
    // The smaller angle is the latitude, whichever field holds it.
    const double a = PackedAngle(y);
    const double b = PackedAngle(x);
    s.Latitude = std::min(a, b);
    s.Longitude = -std::max(a, b);
  } else if (!GridToGeodetic(CatalogueZone(sourceRow), !metres, y, x, job_)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  if (nad27) {
    // The grid file is refreshed only on the first NAD27 line of the job. A file error ends the
    // job, while any other status that is not Shifted marks this line and goes on.
    switch (ShiftToNad83(job_, gridChecked_)) {
      case ShiftStatus::Shifted: break;
      case ShiftStatus::FileError: return false;
      default: WriteMarkedLine(out, DataMissing, line); return true;
    }
  }
  // Split counties are resolved by latitude only for points given in another system; a county
  // code's found row is used as it stands.
  const int countyRow = system != System::County && zoneWord.empty()
                            ? SplitRowByLatitude(countyRowFound, s.Latitude)
                            : countyRowFound;

  // Every value first, so that a line is written whole or not at all.
  const ZoneDefinition& countyZone = rows_.Zone(countyRow);
  // The state plane is the one the county zone names, and its letter is read back from that
  // catalogue row.
  const int statePlaneRow = rows_.StatePlaneRow(countyZone.StatePlaneZone);
  const char statePlaneLetter = CatalogueZone(statePlaneRow).StatePlaneZone;
  const double latitude = s.Latitude;
  const double longitude = s.Longitude;
  double ccNorth = 0, ccEast = 0, spNorth = 0, spEast = 0, utmNorth = 0, utmEast = 0;
  // Any failed projection marks the whole line, so no partial record reaches the file.
  if (!projector_.Project(countyRow, latitude, longitude, ccNorth, ccEast) ||
      !projector_.Project(statePlaneRow, latitude, longitude, spNorth, spEast) ||
      !projector_.Project(Utm15Nad83Row, latitude, longitude, utmNorth, utmEast)) {
    WriteMarkedLine(out, BadCoordinates, line);
    return true;
  }
  // The record keeps the source line and appends the fields in HeadingFields order, easting before
  // northing.
  std::string record(line);
  AppendAngle(record, latitude);
  AppendAngle(record, longitude);
  AppendField(record, FormatToAccuracy(ccEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(ccNorth, CoordinateAccuracy));
  AppendField(record, countyZone.Name);
  AppendField(record, FormatToAccuracy(spEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(spNorth, CoordinateAccuracy));
  AppendField(record, std::string_view(&statePlaneLetter, 1));
  AppendField(record, FormatToAccuracy(utmEast, CoordinateAccuracy));
  AppendField(record, FormatToAccuracy(utmNorth, CoordinateAccuracy));
  out.WriteLine(record);
  // converted_ tells FinishBatchJob whether any point was written, which decides whether an
  // existing target is kept.
  converted_ = true;
  return true;
}

}  // namespace ostrel
