/*
 * Dispatches a whole-file run by source format to the Geodetics Special, Blue Book dump, CPI or
 * ACP job.
 */
#include "batch/whole_file_jobs.h"

#include "batch/acp_batch.h"
#include "batch/cpi_batch.h"
#include "batch/geodetics_dump.h"
#include "batch/geodetics_special.h"

namespace ostrel {

JobResult RunWholeFileJob(Session& session, SourceFormat sourceFormat) {
  switch (sourceFormat) {
    case SourceFormat::GeodeticsSpecial: return RunGeodeticsSpecial(session);
    case SourceFormat::BlueBookBatch: return RunGeodeticsDump(session);
    case SourceFormat::CpiBatch: return RunCpiBatch(session);
    case SourceFormat::AcpBatch: return RunAcpBatch(session);
    // Any other format runs no job and returns a default JobResult.
    default: return {};
  }
}

}  // namespace ostrel
