#pragma once

#include <string_view>

#include "engine/list_rows.h"

namespace ostrel {

// The classes of coordinate systems that decide the reports' columns, by
// projection list row.

// A target whose convergence angle is reported: the state plane zones, the
// NAD83 county zones and the extra county zone of row 268.
bool IsConvergenceTarget(int row);

// A target whose grid scale factor is reported: the state plane zones.
bool IsScaleTarget(int row);

// A UTM system in feet, whose report values take one more column: the
// side's units label is "(ft)" and its zone name holds "Univ".
bool IsUtmInFeet(std::string_view unitsLabel, std::string_view zoneName);

}  // namespace ostrel
