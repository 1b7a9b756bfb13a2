#pragma once

#include <optional>

#include "formats/format_choice.h"
#include "formats/gis_formats.h"

namespace ostrel {

// The GIS format of a source or target format, if it is one.
std::optional<GisFormat> GisSourceFormat(SourceFormat format);
std::optional<GisFormat> GisTargetFormat(TargetFormat format);

}  // namespace ostrel
