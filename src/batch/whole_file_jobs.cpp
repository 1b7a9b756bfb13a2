#include "batch/whole_file_jobs.h"

#include "batch/acp_batch.h"
#include "batch/cpi_batch.h"
#include "batch/geodetics_dump.h"
#include "batch/geodetics_special.h"

namespace ostrel {

void RunWholeFileJob(Session& session, std::int16_t sourceFormat) {
  switch (sourceFormat) {
    case 7: RunGeodeticsSpecial(session); break;
    case 8: RunGeodeticsDump(session); break;
    case 9: RunCpiBatch(session); break;
    case 10: RunAcpBatch(session); break;
    default: break;
  }
}

}  // namespace ostrel
