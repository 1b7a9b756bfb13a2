#pragma once

#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// The Geodetics database dump: an NGS Blue Book file of control stations in,
// three SQL*Loader control files with their data (station updates,
// elevations, NAD83 or HARN positions) and a view file out.
JobResult RunGeodeticsDump(Session& session);

}  // namespace ostrel
