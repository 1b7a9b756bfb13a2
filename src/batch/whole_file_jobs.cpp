#include "batch/whole_file_jobs.h"

#include "batch/acp_batch.h"
#include "batch/cpi_batch.h"
#include "batch/geodetics_dump.h"
#include "batch/geodetics_special.h"

namespace ostrel {

WholeFileJobResult RunWholeFileJob(Session& session, std::int16_t sourceFormat) {
  switch (sourceFormat) {
    case 7: RunGeodeticsSpecial(session); return WholeFileJobResult::Done;
    case 8: RunGeodeticsDump(session); return WholeFileJobResult::Done;
    case 9: RunCpiBatch(session); return WholeFileJobResult::Done;
    case 10: RunAcpBatch(session); return WholeFileJobResult::Done;
    default: return WholeFileJobResult::NotAvailable;
  }
}

}  // namespace ostrel
