#pragma once

#include <cstdint>

#include "session/session.h"

namespace ostrel {

enum class WholeFileJobResult : std::uint8_t {
  Done,          // the job ran to its end and showed its own messages
  NotAvailable,  // this version has no such job
};

// Hands the whole run to the whole-file job of source format 7 (Geodetics
// Special), 8 (Geodetics database dump), 9 (CPI) or 10 (ACP). The job reads
// the session's settings and makes its own checks.
WholeFileJobResult RunWholeFileJob(Session& session, std::int16_t sourceFormat);

}  // namespace ostrel
