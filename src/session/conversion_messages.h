#pragma once

#include <string_view>

#include "engine/convert_point.h"
#include "engine/datum_grid.h"
#include "formats/message.h"

namespace ostrel {

// The message box of a point's outcome for the point named `pointName` (its
// name before any prefix). Empty title and text for None and GridFileError.
Message OutcomeMessage(ConversionEvent event, std::string_view pointName);

// Put before the name of a point converted without the datum shift:
// "Lat/Long Out of Range--", "Data Missing--", or empty.
std::string_view OutcomeNamePrefix(ConversionEvent event);

// The "VlDatum.dat Error" box for a grid file that could not be used, naming
// the file in `appFolder` (a missing file: every folder it was looked for in).
// The program ends after it.
Message GridFailureMessage(std::string_view appFolder, const GridFailure& failure);

}  // namespace ostrel
