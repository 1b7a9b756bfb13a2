#pragma once

#include <optional>

#include "formats/gis_formats.h"

namespace ostrel {

// The GIS format of a row of the source or target format list, if it is one.
std::optional<GisFormat> GisSourceFormat(int sourceFormatRow);
std::optional<GisFormat> GisTargetFormat(int targetFormatRow);

}  // namespace ostrel
