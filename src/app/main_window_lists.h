#pragma once

#include <array>
#include <string_view>

#include "session/conversion_settings.h"

namespace ostrel {

// Item texts of the main window's format, accuracy and notation lists, in row
// order. The projection lists come from the zone catalogue.
extern const std::array<std::string_view, SourceFormatCount> SourceFormatItems;
extern const std::array<std::string_view, TargetFormatCount> TargetFormatItems;
extern const std::array<std::string_view, AccuracyRowCount> AccuracyItems;
extern const std::array<std::string_view, NotationRowCount> NotationItems;

}  // namespace ostrel
