#pragma once

#include <optional>
#include <string>

#include "app/definition_program.h"
#include "session/session.h"

namespace ostrel {

// File > "Save Coordinate System Definition…": the definition of the chosen
// target system (its row, its units; for the user-defined project zone the
// values typed in its dialog, which opens as a job's does) in the form of the
// file type chosen in the save dialog. A name without an extension takes the
// type's. No target system, a row or form without an exact definition, or a
// file that cannot be written: a message, and no file is written or changed.
// Returns the file written.
std::optional<std::string> SaveTargetDefinition(Session& session,
                                                const DefinitionProgram& definitions);

}  // namespace ostrel
