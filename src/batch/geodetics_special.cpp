#include "batch/geodetics_special.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "batch/batch_job.h"
#include "batch/county_search.h"
#include "batch/job_refusal.h"
#include "batch/station_projector.h"
#include "formats/line_reader.h"
#include "formats/line_writer.h"
#include "text/angle_text.h"
#include "text/number_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::string_view Heading =
    "STATION NAME,COUNTY NAME,LATITUDE,LONGITUDE,XCOORD,YCOORD,COUNTY X,COUNTY Y,ORDER";
constexpr std::string_view CountyNotFound = " **** County Not Found ****";
// A line the job cannot read is kept in the output, marked, and the job goes on.
constexpr std::string_view BadInputLine = " **** Bad Input Line ****";
// The packed DDMMSS.sssss angles are written with this many seconds decimals.
constexpr std::string_view PackedAnglePattern = "#.00000";
constexpr double PackedAngleScale = 100000;
constexpr int CoordinateAccuracy = 0;

// The six leading fields of a station line and the rest after the sixth comma:
// latitude, longitude, station name, county, zone words and one unused field.
struct StationFields {
  std::array<std::string_view, 6> field;
  std::string_view rest;
};

bool SplitStationLine(std::string_view line, StationFields& fields) {
  for (std::string_view& field : fields.field) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    field = line.substr(0, comma);
    line.remove_prefix(comma + 1);
  }
  fields.rest = line;
  return true;
}

bool BeginsWithDigit(std::string_view line) {
  return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
}

class GeodeticsSpecialJob {
 public:
  GeodeticsSpecialJob(Session& session, LineWriter& target)
      : target_(target), projector_(session, session.Settings.Labels.TargetUnitsLabel == "(ft)") {}

  void WriteStation(std::string_view line);
  // Whether a station was written without a marker.
  bool Converted() const { return converted_; }

 private:
  void WriteMarked(std::string_view line, std::string_view marker) {
    target_.Write(line);
    target_.WriteLine(marker);
  }

  LineWriter& target_;
  CountyZoneRows rows_;
  StationProjector projector_;
  DmsParts parts_;
  std::string out_;
  bool converted_ = false;
};

void GeodeticsSpecialJob::WriteStation(std::string_view line) {
  StationFields f;
  double latitudeDigits = 0;
  double longitudeDigits = 0;
  if (!SplitStationLine(line, f) || !ParseStrict(f.field[0], latitudeDigits) ||
      !ParseStrict(f.field[1], longitudeDigits)) {
    WriteMarked(line, BadInputLine);
    return;
  }
  const std::string_view name = f.field[2];
  const std::string_view county = f.field[3];
  const std::string_view zoneWords = f.field[4];
  const double latitude = latitudeDigits / PackedAngleScale;
  const double longitude = longitudeDigits / PackedAngleScale;
  const std::string latitudeText = FormatPattern(latitude, PackedAnglePattern);
  const std::string longitudeText = FormatPattern(longitude, PackedAnglePattern);

  out_.assign(name).append(",").append(county).append(",");
  if (county == OutOfStateCounty) {
    out_.append(latitudeText).append(",").append(longitudeText).append(",,,,,").append(f.rest);
    target_.WriteLine(out_);
    converted_ = true;
    return;
  }
  const int row = rows_.FindByWordsInName(CountyWordList({county, zoneWords}));
  if (row < 0) {
    out_.append(zoneWords).append(",").append(latitudeText).append(",").append(longitudeText);
    WriteMarked(out_, CountyNotFound);
    return;
  }
  const double latitudeRadians = AngleFromNotation(latitude, PackedDms, parts_);
  const double longitudeRadians = AngleFromNotation(longitude, PackedDms, parts_);
  const int statePlaneRow = rows_.StatePlaneRow(rows_.Zone(row).StatePlaneZone);
  double planeNorth = 0, planeEast = 0, countyNorth = 0, countyEast = 0;
  if (!projector_.Project(statePlaneRow, latitudeRadians, longitudeRadians, planeNorth,
                          planeEast) ||
      !projector_.Project(row, latitudeRadians, longitudeRadians, countyNorth, countyEast)) {
    WriteMarked(line, BadInputLine);
    return;
  }
  out_.append(latitudeText).append(",").append(longitudeText).append(",");
  out_.append(FormatToAccuracy(planeEast, CoordinateAccuracy)).append(",");
  out_.append(FormatToAccuracy(planeNorth, CoordinateAccuracy)).append(",");
  out_.append(FormatToAccuracy(countyEast, CoordinateAccuracy)).append(",");
  out_.append(FormatToAccuracy(countyNorth, CoordinateAccuracy)).append(",");
  out_.append(f.rest);
  target_.WriteLine(out_);
  converted_ = true;
}

// Column titles before the first line that begins with a digit are skipped;
// from there on every line with a comma is a station. Stops early when the
// user cancels the job.
bool ReadStations(LineReader& source, GeodeticsSpecialJob& job, const bool& cancelled) {
  std::string_view line;
  bool inData = false;
  while (!cancelled && source.ReadLine(line)) {
    if (!inData) inData = BeginsWithDigit(line);
    if (inData && line.find(',') != std::string_view::npos) job.WriteStation(line);
  }
  return source.Failure().empty();
}

}  // namespace

JobResult RunGeodeticsSpecial(Session& session) {
  JobResult result;
  const ConversionSettings& settings = session.Settings;
  if (settings.Choice.TargetFormat != TargetFormat::GeodeticsSpecial) {
    RefuseWholeFileJob(session, result, "The target format must be Geodetics Special",
                       "Invalid target");
    return result;
  }
  // Creating the target must never replace the station list or the program's files.
  if (RefuseConflictingOutput(session, result, settings.Choice.TargetFile)) return result;
  // The station list is opened before the target is created, so a list that
  // cannot be read leaves an existing target as it was.
  LineReader source;
  if (!source.Open(settings.Choice.SourceFile)) {
    RefuseWholeFileJob(session, result, source.Failure(), "Source file error");
    return result;
  }
  session.ui.SetBusy(true);
  LineWriter target;
  std::string failure;
  std::string failureTitle = "Target file error";
  if (!target.Create(settings.Choice.TargetFile)) {
    failure = target.Failure();
  } else {
    target.WriteLine(Heading);
    GeodeticsSpecialJob job(session, target);
    if (!ReadStations(source, job, session.CancelRequested)) {
      failure = source.Failure();
      failureTitle = "Source file error";
    }
    session.ui.SetBusy(false);
    // A target that stopped part way would pass for the whole list: it is
    // dropped and the file it would have replaced stays as it was.
    if (failure.empty() && !session.CancelRequested &&
        !KeepsOldTarget(session, target, job.Converted()) && !target.Close()) {
      failure = target.Failure();
    }
    target.Discard();
  }
  source.Close();
  session.ui.SetBusy(false);
  if (!failure.empty()) RefuseWholeFileJob(session, result, failure, failureTitle);
  return result;
}

}  // namespace ostrel
