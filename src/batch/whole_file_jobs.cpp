#include "batch/whole_file_jobs.h"

#include "batch/acp_batch.h"
#include "batch/cpi_batch.h"
#include "batch/geodetics_dump.h"
#include "batch/geodetics_special.h"

namespace ostrel {

void RunWholeFileJob(Session& session, SourceFormat sourceFormat) {
  switch (sourceFormat) {
    case SourceFormat::GeodeticsSpecial: RunGeodeticsSpecial(session); break;
    case SourceFormat::BlueBookBatch: RunGeodeticsDump(session); break;
    case SourceFormat::CpiBatch: RunCpiBatch(session); break;
    case SourceFormat::AcpBatch: RunAcpBatch(session); break;
    default: break;
  }
}

}  // namespace ostrel
