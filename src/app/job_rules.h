#pragma once

#include <optional>
#include <string>

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// A combination of formats, projection rows and units that a job refuses,
// with the message box that says so.
struct JobRuleBreach {
  std::string Text;
  std::string Title;
  MessageIcon Icon;
};

// The source format against the source row: the first rule that holds.
std::optional<JobRuleBreach> SourceCombinationBreach(const ConversionSettings& settings);

// A file target format against the target row: the first rule that holds.
// Screen output (target format 0) has no rule here.
std::optional<JobRuleBreach> TargetCombinationBreach(const ConversionSettings& settings);

}  // namespace ostrel
