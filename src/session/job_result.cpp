/*
 * Accumulates error lines in a JobResult, separated by CR LF.
 */
#include "session/job_result.h"

namespace ostrel {

void JobResult::AppendLine(std::string_view line) {
  if (!Message.empty()) Message += "\r\n";
  Message += line;
}

}  // namespace ostrel
