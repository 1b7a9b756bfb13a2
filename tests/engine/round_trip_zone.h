#pragma once

#include "engine/zone_definition.h"
#include "text/constants.h"

namespace ostrel::test {

// A zone and the area its round trips cover.
struct RoundTripZone {
  const char* zone;
  ZoneDefinition (*row)();
  double southDeg, northDeg;  // latitudes covered
  double westDeg, eastDeg;    // longitudes covered
  double tolerance;           // metres
};

// Calls visit(latitude, longitude) in radians at the (steps + 1)^2 corners of
// an even grid over the zone's area.
template <class Visit>
void ForEachGridPoint(const RoundTripZone& z, int steps, Visit visit) {
  for (int i = 0; i <= steps; ++i) {
    for (int j = 0; j <= steps; ++j) {
      visit((z.southDeg + (z.northDeg - z.southDeg) * i / steps) * RadiansPerDegree,
            (z.westDeg + (z.eastDeg - z.westDeg) * j / steps) * RadiansPerDegree);
    }
  }
}

}  // namespace ostrel::test
