#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// How a job ended, for its caller to act on: empty after a normal end,
// otherwise the lines of the last error. A batch run ends with status 1 after
// a failed job, showing its message as "Batch Mode Error" unless the job has
// shown it already.
struct JobResult {
  std::string Message;        // lines joined by CR LF
  bool MessageShown = false;  // shown in every batch mode, quiet too (the whole-file jobs)

  bool Failed() const { return !Message.empty(); }
  // Appends one line, after a CR LF when the result already holds text.
  void AppendLine(std::string_view line);
};

}  // namespace ostrel
