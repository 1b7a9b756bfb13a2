#pragma once

#include "engine/zone_definition.h"
#include "ostrel/ostrel.h"

namespace ostrel::api {

// Rows as the -SP and -TP options number them: 1 to 269, less the
// user-defined project zone, whose constants only its dialog gives.

// Why `row` is no system a converter takes; no error when it is one.
Error RowError(bool source, int row);

// The catalogue's definition of a valid row.
ZoneDefinition CatalogueZone(int row);

}  // namespace ostrel::api
