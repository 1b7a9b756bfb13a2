#pragma once

#include <optional>

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// The combinations of formats, projection rows and units that a job refuses,
// each with the message box that says so.

// The source format against the source row: the first rule that holds.
std::optional<Message> SourceCombinationBreach(const ConversionSettings& settings);

// A file target format against the target row: the first rule that holds.
// Screen output (target format 0) has no rule here.
std::optional<Message> TargetCombinationBreach(const ConversionSettings& settings);

}  // namespace ostrel
