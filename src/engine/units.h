#pragma once

#include "engine/point_coordinates.h"
#include "engine/zone_index.h"

namespace ostrel {

// Inside the engine every length is metres. A point read in U.S. survey feet
// is brought into metres before its conversion and back out after it. The
// latitude-and-longitude rows (indexes 0 and 103) hold angles, which the unit
// choice never touches; heights are always lengths.

// Feet in: the source coordinates (unless the source row is geographic) and
// the three heights become metres. Metres in: nothing changes.
void UnitsIn(bool sourceInFeet, ZoneIndex source, PointCoordinates& p);

// The source coordinates return to the units they were read in (the report and
// writers that repeat the source show them so); with feet out, the target
// coordinates (unless the target row is geographic) and the heights become feet.
void UnitsOut(bool sourceInFeet, ZoneIndex source, bool targetInFeet, ZoneIndex target,
              PointCoordinates& p);

}  // namespace ostrel
