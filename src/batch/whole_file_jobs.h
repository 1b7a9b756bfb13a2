#pragma once

#include <cstdint>

#include "session/session.h"

namespace ostrel {

// Hands the whole run to the whole-file job of source format 7 (Geodetics
// Special), 8 (Geodetics database dump), 9 (CPI) or 10 (ACP). The job reads
// the session's settings, makes its own checks and shows its own messages.
void RunWholeFileJob(Session& session, std::int16_t sourceFormat);

}  // namespace ostrel
