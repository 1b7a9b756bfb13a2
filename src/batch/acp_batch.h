#pragma once

#include <string_view>

#include "batch/batch_job.h"
#include "batch/county_search.h"
#include "batch/station_projector.h"
#include "formats/line_writer.h"

namespace ostrel {

// The ACP job: completes a comma-separated file of control points with the
// point's NAD83 latitude and longitude in degrees, minutes and seconds and
// its county, state plane and UTM coordinates in U.S. survey feet. Faulty
// lines get a marker line and the job goes on.
class AcpBatch {
 public:
  explicit AcpBatch(Session& job);

  // The whole job: target check, then every line of SourceFile into
  // TargetFile.
  JobResult Run();

 private:
  // Converts one data line, or writes its marker line. False when the datum
  // grid failed and the job must stop.
  bool ConvertLine(std::string_view line, LineWriter& out);

  Session& job_;
  JobResult result_;
  CountyZoneRows rows_;
  StationProjector projector_;
  bool gridChecked_ = false;
  bool converted_ = false;  // a line was written with its figures
};

// Runs the ACP job over the session's settings.
JobResult RunAcpBatch(Session& job);

}  // namespace ostrel
