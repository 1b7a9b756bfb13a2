/*
 * Shared steps of the line-by-line batch jobs: splitting and writing comma lines, opening the
 * source and target, finishing a job with its closing message, and moving a point through the
 * geodetic state held in the Session. OpenBatchFiles turns the busy state on and FinishBatchJob
 * turns it off, so the two are called as a pair around the line loop.
 */
#include "batch/batch_job.h"

#include "batch/county_search.h"
#include "batch/job_refusal.h"
#include "engine/convert_point.h"
#include "engine/point_coordinates.h"
#include "session/conversion_messages.h"
#include "session/kept_files.h"

namespace ostrel {

std::vector<std::string_view> CommaFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    // A line without commas yields itself as the only field. "a,,b" yields "a", "" and "b", and a
    // trailing comma yields a last empty field. The views point into the caller's line.
    const auto comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

void WriteMarkedLine(LineWriter& out, std::string_view marker, std::string_view line) {
  out.Write(marker);
  out.WriteLine(line);
}

void AppendField(std::string& text, std::string_view field) {
  text.push_back(',');
  text += field;
}

bool OpenBatchFiles(Session& session, JobResult& result, LineReader& in, LineWriter& out) {
  // Creating the target must never replace the source or the program's files.
  if (RefuseConflictingOutput(session, result, session.Settings.Choice.TargetFile)) return false;
  // The source is opened before the target is created, so a source that cannot be opened leaves no
  // new target behind.
  if (!in.Open(session.Settings.Choice.SourceFile)) {
    RefuseWholeFileJob(session, result, in.Failure(), "Source file error");
    return false;
  }
  if (!out.Create(session.Settings.Choice.TargetFile)) {
    RefuseWholeFileJob(session, result, out.Failure(), "Target file error");
    return false;
  }
  session.ui.SetBusy(true);
  return true;
}

bool KeepsOldTarget(Session& session, LineWriter& out, bool converted) {
  const std::string& target = session.Settings.Choice.TargetFile;
  // An existing target is kept only when no point was converted; when there is no old file, the
  // new output is still written.
  if (converted || !IsExistingFile(target)) return false;
  out.Discard();
  session.ui.ShowMessage({"Finished", NoPointsText({FileName(target)}), MessageIcon::Information});
  return true;
}

void FinishBatchJob(Session& session, JobResult& result, LineReader& in, LineWriter& out,
                    bool gridFailed, bool converted) {
  // The read failure is taken before Close ends the reader.
  const std::string readFailure = in.Failure();
  in.Close();
  session.ui.SetBusy(false);
  // A grid failure, a read failure or a cancel discards the target, and a cancel then ends without
  // a message.
  const bool stopped = gridFailed || !readFailure.empty() || session.CancelRequested;
  if (!stopped && KeepsOldTarget(session, out, converted)) return;
  if (!stopped && out.Close()) {
    session.ui.ShowMessage({"Finished", "Output File Written", MessageIcon::Information});
    return;
  }
  out.Discard();
  if (session.CancelRequested) return;
  if (gridFailed) {
    // The datum grid could not be read: its message in every batch mode, then
    // the program ends.
    const Message message =
        GridFailureMessage(session.Grid.AppFolder(), session.Grid.LoadFailure());
    // The failure becomes the job's result, and the program ends after the message.
    result = {message.Text, true};
    session.ui.ShowMessage(message);
    session.EndRequested = true;
  } else if (!readFailure.empty()) {
    RefuseWholeFileJob(session, result, readFailure, "Source file error");
  } else {
    // This branch is also reached when Close of the target fails.
    RefuseWholeFileJob(session, result, out.Failure(), "Target file error");
  }
}

ShiftStatus ShiftToNad83(Session& session, bool& gridChecked) {
  // The grid is refreshed once per job; gridChecked is set first, so a failed refresh is not tried
  // again.
  if (!gridChecked) {
    gridChecked = true;
    if (!session.Grid.Refresh()) return ShiftStatus::FileError;
  }
  return Nad27ToNad83(session.Grid, session.Geodetic);
}

bool GridToGeodetic(const ZoneDefinition& zone, bool inFeet, double northing, double easting,
                    Session& session) {
  // The point goes to the latitude and longitude of the zone's own datum, so no datum shift
  // happens here; ShiftToNad83 does that separately.
  const int geographicRow = zone.Datum == 27 ? LatLongNad27Row : LatLongNad83Row;
  const PointConverter converter(zone, inFeet, CatalogueZone(geographicRow), false);
  PointCoordinates p;
  p.InLatNorthY = northing;
  p.InLongEastX = easting;
  return converter.ConvertPoint(p, session.Geodetic, session.Grid).Status ==
         PointStatus::PointConverted;
}

}  // namespace ostrel
