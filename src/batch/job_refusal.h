#pragma once

#include <string>

#include "session/session.h"

namespace ostrel {

// How a whole-file job stops on an error: Message holds the text; batch mode
// turns interactive first; the message box (exclamation, OK) is shown in
// every mode, since the conversion job clears Message after a whole-file job;
// quiet batch then ends the program as the main window's Exit would.
void RefuseWholeFileJob(Session& session, const std::string& text, const std::string& title);

// Refuses a whole-file job whose output file `path` is its source or one of
// the program's own files beside it ("Conflicting file names"); true when it
// did, before anything was created.
bool RefuseConflictingOutput(Session& session, const std::string& path);

}  // namespace ostrel
