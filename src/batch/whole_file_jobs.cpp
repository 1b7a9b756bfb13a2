#include "batch/whole_file_jobs.h"

namespace ostrel {

// The four whole-file jobs come with a later version.
WholeFileJobResult RunWholeFileJob(Session&, std::int16_t) {
  return WholeFileJobResult::NotAvailable;
}

}  // namespace ostrel
