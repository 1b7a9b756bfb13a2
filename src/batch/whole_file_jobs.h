#pragma once

#include "formats/format_choice.h"
#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// Hands the whole run to the whole-file job of the source format (Geodetics
// Special, the Geodetics database dump, CPI or ACP). The job reads the
// session's settings, makes its own checks and shows its own messages; the
// result says whether it failed.
JobResult RunWholeFileJob(Session& session, SourceFormat sourceFormat);

}  // namespace ostrel
