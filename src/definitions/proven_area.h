#pragma once

#include "engine/zone_definition.h"

namespace ostrel {

// An area of latitudes and longitudes, in degrees (west negative).
struct GeographicArea {
  double South = 0;
  double North = 0;
  double West = 0;
  double East = 0;
};

// The area over which a row's standard definition is proven to give Ostrel's
// own coordinates, and over which a definition is compared with the row when
// it is identified. The state spans 43.5 to 49.4 degrees north and 89.5 to
// 97.25 degrees west. A county zone: a box around its origin larger than its
// county, 0.75 degrees of latitude and longitude each way (about 167 by 118
// km). A state plane zone: the state's longitudes and the latitudes of its
// project bands (NAD27 project zones: those of their state plane zone). A UTM
// zone: the state's extent within the zone (zone 15 extended: the whole state).
// Latitude and longitude: the state.
GeographicArea ProvenArea(const ZoneDefinition& zone);

}  // namespace ostrel
