#include "batch/batch_job.h"

#include <filesystem>
#include <system_error>

#include "engine/convert_point.h"
#include "engine/point_coordinates.h"
#include "engine/zone_catalogue.h"

namespace ostrel {

namespace {

// The whole-file jobs look up fixed rows only; were the user-defined row ever
// asked for, the lookup ends as if the dialog had been left.
class NoUserDefinedZone : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override {
    UserDefinedZoneAnswer answer;
    answer.Back = true;
    return answer;
  }
};

int GeographicRowOf(const ZoneDefinition& zone) {
  return zone.Datum == 27 ? LatLong27Row : LatLong83Row;
}

}  // namespace

void ReportBatchJobError(Session& job, const std::string& text, const std::string& title) {
  job.Settings.Message = text;
  if (job.Settings.BatchMode == BatchMode::Batch) {
    job.Settings.BatchMode = BatchMode::Interactive;
    job.ui.ShowMainWindow();
  }
  job.ui.ShowMessage(text, title, MessageIcon::Warning);
}

bool OpenBatchFiles(Session& job, LineReader& in, LineWriter& out) {
  if (!in.Open(job.Settings.SourceFile)) {
    ReportBatchJobError(job, in.Failure(), "File Error");
    return false;
  }
  if (!out.Create(job.Settings.TargetFile)) {
    ReportBatchJobError(job, out.Failure(), "File Error");
    return false;
  }
  job.ui.SetBusy(true);
  return true;
}

void FinishBatchJob(Session& job, LineReader& in, LineWriter& out, bool gridFailed) {
  const std::string readFailure = in.Failure();
  in.Close();
  const bool written = out.Close();
  job.ui.SetBusy(false);
  if (!gridFailed && readFailure.empty() && written) {
    job.ui.ShowMessage("Output File Written", "Finished", MessageIcon::Information);
    return;
  }
  std::error_code ignored;
  std::filesystem::remove(job.Settings.TargetFile, ignored);
  if (gridFailed) {
    // The datum grid could not be read: its message in every batch mode, then
    // the program ends.
    const ShiftMessage& message = job.Grid.LoadError();
    job.Settings.Message = message.Text;
    job.ui.ShowMessage(message.Text, message.Title, MessageIcon::Critical);
    job.EndRequested = true;
  } else {
    ReportBatchJobError(job, readFailure.empty() ? out.Failure() : readFailure, "File Error");
  }
}

ShiftStatus ShiftToNad83(Session& job, bool& gridChecked) {
  if (!gridChecked) {
    gridChecked = true;
    if (!job.Grid.Refresh()) return ShiftStatus::FileError;
  }
  return Nad27ToNad83(job.Grid, job.Geodetic);
}

ZoneDefinition CatalogueZone(int row) {
  NoUserDefinedZone provider;
  ZoneDefinition zone;
  LookupZone(row, zone, provider);
  return zone;
}

int StatePlaneRowOf(char statePlaneZone) {
  switch (statePlaneZone) {
    case 'N': return NorthStatePlaneRow;
    case 'C': return CentralStatePlaneRow;
    default: return SouthStatePlaneRow;
  }
}

std::vector<std::string_view> CommaFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

bool GridToGeodetic(const ZoneDefinition& zone, bool inFeet, GridPoint point,
                    Session& job) {
  const PointConverter converter(zone, inFeet, CatalogueZone(GeographicRowOf(zone)), false);
  PointCoordinates p;
  p.InLatNorthY = point.North;
  p.InLongEastX = point.East;
  return converter.ConvertPoint(p, job.Geodetic, job.Grid).Status == PointStatus::PointConverted;
}

std::optional<GridPoint> GeodeticToGridFeet(const ZoneDefinition& zone, Session& job) {
  const PointConverter converter(CatalogueZone(LatLong83Row), false, zone, true);
  PointCoordinates p;
  p.InLatNorthY = job.Geodetic.Latitude;
  p.InLongEastX = job.Geodetic.Longitude;
  if (converter.ConvertPoint(p, job.Geodetic, job.Grid).Status != PointStatus::PointConverted)
    return std::nullopt;
  return GridPoint{p.OutLatNorthY, p.OutLongEastX};
}

}  // namespace ostrel
