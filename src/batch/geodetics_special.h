#pragma once

#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// The Geodetics Special job: a comma-separated station list with NAD83
// positions and county names in, the same stations with their state plane and
// county zone coordinates out. Shows no message unless it is refused.
JobResult RunGeodeticsSpecial(Session& session);

}  // namespace ostrel
