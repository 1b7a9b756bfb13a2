#pragma once

#include <string>
#include <string_view>

#include "batch/batch_job.h"
#include "batch/county_search.h"
#include "batch/station_projector.h"
#include "formats/line_writer.h"

namespace ostrel {

// The CPI job: completes a comma-separated file of land survey corner
// records with the corner's NAD83 position, its state plane, county and UTM
// coordinates in U.S. survey feet and a note of the source system. Faulty
// records get a marker line and the job goes on.
class CpiBatch {
 public:
  explicit CpiBatch(Session& job);

  // The whole job: target check, then every record of SourceFile into
  // TargetFile.
  JobResult Run();

 private:
  // Converts one corner record, or writes its marker line. False when the
  // datum grid failed and the job must stop.
  bool ConvertRecord(std::string_view line, LineWriter& out);
  // The county of the record's COUNTY column; false (marker written) when
  // no county zone row names it.
  bool FindRecordCounty(std::string_view column, std::string_view line, LineWriter& out);
  // The source row of a "CCS" system text; -1 when its tag names no row.
  int CcsSourceRow(std::string_view system);

  Session& job_;
  JobResult result_;
  CountyZoneRows rows_;
  StationProjector projector_;
  // The remembered county: its name (empty when the next record must search
  // again), row, state plane letter and tag; and the county zone word.
  std::string county_;
  int countyRow_ = -1;
  char countyLetter_ = ' ';
  std::string countyTag_;
  std::string zoneWord_;
  bool gridChecked_ = false;
  bool converted_ = false;  // a record was written with its figures
};

// Runs the CPI job over the session's settings.
JobResult RunCpiBatch(Session& job);

}  // namespace ostrel
