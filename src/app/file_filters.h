#pragma once

#include <string>

#include "formats/format_choice.h"

namespace ostrel {

// The file types a file dialog offers for a format: the format's own
// patterns first (where the format has a customary extension), then every
// file, in the "Name (patterns)|patterns|…" form of the Ui port.
std::string SourceFileFilter(SourceFormat format);
std::string TargetFileFilter(TargetFormat format);

// Every file, the only type of a format without a customary extension.
inline constexpr const char* AllFilesFilter = "All Files (*.*)|*.*";

}  // namespace ostrel
