#pragma once

#include <string>

#include "session/job_result.h"
#include "session/session.h"

namespace ostrel {

// How a whole-file job stops on an error: `result` keeps the text; batch mode
// turns interactive first; the message box (exclamation, OK) is shown in
// every mode, quiet batch too, so no "Batch Mode Error" repeats it; quiet
// batch then ends the program with status 1, as a refused conversion job does.
void RefuseWholeFileJob(Session& session, JobResult& result, const std::string& text,
                        const std::string& title);

// Refuses a whole-file job whose output file `path` is its source or one of
// the program's own files beside it ("Conflicting file names"); true when it
// did, before anything was created.
bool RefuseConflictingOutput(Session& session, JobResult& result, const std::string& path);

}  // namespace ostrel
