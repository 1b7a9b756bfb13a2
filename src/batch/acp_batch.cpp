#include "batch/acp_batch.h"

#include <algorithm>
#include <cmath>

#include "batch/zone_split.h"
#include "text/angle_text.h"
#include "text/decimal_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::string_view HeadingFields =
    ",LATD,LATM,LATS,LOND,LONM,LONS,CCX,CCY,CCZONE,SPX,SPY,SPZONE,UTX,UTY";

constexpr std::string_view ZoneNotSpecified = " **** County Zone Not Specified **** ";
constexpr std::string_view NotInState = " **** Point is not in Velmora **** ";
constexpr std::string_view CountyNotFound = " **** County Name Was Not Found **** ";
constexpr std::string_view NoDatum = " **** No Coordinate Datum Found **** ";
constexpr std::string_view BadCoordinates = " **** Bad Coordinate Values **** ";
constexpr std::string_view DataMissing = " **** NADCON Data Missing **** ";

constexpr std::string_view OutOfState = "OUT OF STATE";

// The coordinate systems a code names, the first five in the order tested.
enum class System { LatLong, Utm, NorthPlane, CentralPlane, SouthPlane, County, Unknown };

System SystemOfCode(std::string_view code) {
  static constexpr std::pair<std::string_view, System> codes[] = {
      {"LL", System::LatLong},         {"UTM", System::Utm},
      {"SPN", System::NorthPlane},     {"SPC", System::CentralPlane},
      {"SPS", System::SouthPlane}};
  for (const auto& [part, system] : codes) {
    if (ContainsIgnoringCase(code, part)) return system;
  }
  if (code.empty() || ContainsIgnoringCase(code, "CC")) return System::County;
  return System::Unknown;
}

// The NAD83 row of the first five systems; the NAD27 row is Nad27RowOffset on.
int SystemRow(System system) {
  switch (system) {
    case System::LatLong: return LatLong83Row;
    case System::Utm: return Utm15Nad83Row;
    case System::NorthPlane: return NorthStatePlaneRow;
    case System::CentralPlane: return CentralStatePlaneRow;
    default: return SouthStatePlaneRow;
  }
}

// The zone word a whole county code names ("CCN" North, ...), else none.
std::string_view ZoneWordOfCode(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> words[] = {
      {"CCN", "North"}, {"CCC", "Central"}, {"CCS", "South"}, {"CCL", "North Shore"}};
  for (const auto& [whole, word] : words) {
    if (code.size() == whole.size() && ContainsIgnoringCase(code, whole)) return word;
  }
  return {};
}

// Leading number of a line or field; 0 when there is none.
bool HasNumber(std::string_view field, double& value) {
  value = ParseLenient(field);
  return value != 0 || ParseStrict(field, value);
}

// A DD.MMSS value (below 1000) becomes DDMMSS before it is read as a packed
// angle.
double PackedAngle(double value) {
  value = std::fabs(value);
  if (value < 1000) value *= 10000;
  DmsParts parts;
  return AngleFromNotation(value, PackedDms, parts);
}

void AppendField(std::string& text, std::string_view field) {
  text.push_back(',');
  text += field;
}

// Degrees and minutes as their number texts, the seconds as "#.00000".
void AppendAngle(std::string& text, double radians) {
  DmsValues dms;
  SplitAngleValues(radians, dms);
  AppendField(text, NumberText(dms.Degrees));
  AppendField(text, NumberText(dms.Minutes));
  AppendField(text, FormatDecimalPattern(dms.Seconds, 5));
}

void WriteMarker(LineWriter& out, std::string_view marker, std::string_view line) {
  out.Write(marker);
  out.WriteLine(line);
}

}  // namespace

AcpBatch::AcpBatch(Session& job) : job_(job) {}

void RunAcpBatch(Session& job) { AcpBatch(job).Run(); }

void AcpBatch::Run() {
  ConversionSettings& settings = job_.Settings;
  if (settings.TargetFormat != 11) {
    ReportBatchJobError(job_, "The target format must be ACP Database Dump", "Invalid target");
    return;
  }
  LineReader in;
  LineWriter out;
  if (!OpenBatchFiles(job_, in, out)) return;
  bool gridFailed = false;
  std::string_view line;
  // A first line without a leading number is the heading; any other first
  // line is already data.
  if (in.ReadLine(line)) {
    if (ParseLenient(line) == 0) {
      out.Write(line);
      out.WriteLine(HeadingFields);
    } else {
      gridFailed = !ConvertLine(line, out);
    }
  }
  while (!gridFailed && in.ReadLine(line)) {
    if (ParseLenient(line) != 0) gridFailed = !ConvertLine(line, out);
  }
  FinishBatchJob(job_, in, out, gridFailed);
}

bool AcpBatch::ConvertLine(std::string_view line, LineWriter& out) {
  const std::vector<std::string_view> fields = CommaFields(line);
  if (fields.size() < 4) {
    WriteMarker(out, NoDatum, line);
    return true;
  }
  const std::string_view county = TrimBlanks(fields[2]);
  const std::string_view code = TrimBlanks(fields[3]);
  const bool metres = !code.empty() && (code.front() == 'M' || code.front() == 'm');
  const std::string_view zoneWord = ZoneWordOfCode(code);

  if (county == OutOfState) {
    WriteMarker(out, NotInState, line);
    return true;
  }
  // A line without a county name would find the first county of the list.
  const int countyRowFound =
      county.empty() ? -1 : rows_.FindAllWords(CountyWords(county, zoneWord));
  if (countyRowFound < 0) {
    WriteMarker(out, CountyNotFound, line);
    return true;
  }
  const System system = SystemOfCode(code);
  if (system == System::County && zoneWord.empty() && IsSplitNorthRow(countyRowFound)) {
    WriteMarker(out, ZoneNotSpecified, line);
    return true;
  }
  if (system == System::Unknown) {
    WriteMarker(out, NoDatum, line);
    return true;
  }
  GridPoint read;
  if (!HasNumber(fields[0], read.East) || !HasNumber(fields[1], read.North)) {
    WriteMarker(out, BadCoordinates, line);
    return true;
  }

  ConversionSettings& settings = job_.Settings;
  settings.SourceUnitsLabel = metres ? "(m)" : "(ft)";
  settings.TargetUnitsLabel = "(ft)";
  const bool nad27 = system != System::County && code.find("27") != std::string_view::npos;
  const int sourceRow = system == System::County
                            ? countyRowFound
                            : SystemRow(system) + (nad27 ? Nad27RowOffset : 0);
  GeodeticState& s = job_.Geodetic;
  if (system == System::LatLong) {
    // The smaller angle is the latitude, whichever field holds it.
    const double a = PackedAngle(read.North);
    const double b = PackedAngle(read.East);
    s.Latitude = std::min(a, b);
    s.Longitude = -std::max(a, b);
  } else if (!GridToGeodetic(CatalogueZone(sourceRow), !metres, read, job_)) {
    WriteMarker(out, BadCoordinates, line);
    return true;
  }
  if (nad27) {
    switch (ShiftToNad83(job_, gridChecked_)) {
      case ShiftStatus::Shifted: break;
      case ShiftStatus::FileError: return false;
      default: WriteMarker(out, DataMissing, line); return true;
    }
  }
  int countyRow = countyRowFound;
  if (system != System::County && zoneWord.empty()) {
    if (const auto split = SplitCountyZone(countyRow, s.Latitude)) countyRow = split->Row;
  }

  // Every value first, so that a line is written whole or not at all.
  const ZoneDefinition countyZone = CatalogueZone(countyRow);
  const ZoneDefinition statePlane = CatalogueZone(StatePlaneRowOf(countyZone.StatePlaneZone));
  const double latitude = s.Latitude;
  const double longitude = s.Longitude;
  const auto ccPoint = GeodeticToGridFeet(countyZone, job_);
  const auto spPoint = GeodeticToGridFeet(statePlane, job_);
  const auto utmPoint = GeodeticToGridFeet(CatalogueZone(Utm15Nad83Row), job_);
  if (!ccPoint || !spPoint || !utmPoint) {
    WriteMarker(out, BadCoordinates, line);
    return true;
  }
  std::string record(line);
  AppendAngle(record, latitude);
  AppendAngle(record, longitude);
  AppendField(record, FormatToAccuracy(ccPoint->East, 0));
  AppendField(record, FormatToAccuracy(ccPoint->North, 0));
  AppendField(record, countyZone.Name);
  AppendField(record, FormatToAccuracy(spPoint->East, 0));
  AppendField(record, FormatToAccuracy(spPoint->North, 0));
  AppendField(record, std::string_view(&statePlane.StatePlaneZone, 1));
  AppendField(record, FormatToAccuracy(utmPoint->East, 0));
  AppendField(record, FormatToAccuracy(utmPoint->North, 0));
  out.WriteLine(record);
  return true;
}

}  // namespace ostrel
