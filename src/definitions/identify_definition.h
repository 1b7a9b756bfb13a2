#pragma once

#include <proj.h>

#include <string_view>
#include <vector>

#include "definitions/standard_definitions.h"

namespace ostrel {

// StandardDefinitions::Identify, in `context`.
Identification IdentifyDefinition(PJ_CONTEXT* context, std::string_view text,
                                  const std::vector<ZoneDefinition>& candidates);

}  // namespace ostrel
