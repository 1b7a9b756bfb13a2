#pragma once

#include "engine/geodetic_state.h"
#include "engine/grid_scale.h"
#include "engine/zone_definition.h"

namespace ostrel {

// The factors that take a distance between the grid, the ellipsoid and the
// ground at one point. All lengths are metres, angles radians.
//
//   elevation factor  = (R + h0) / (R + H)
//   combined factor   = grid scale factor x elevation factor
//                     = grid distance / ground distance
//
// R is the Gaussian mean radius sqrt(M N) of the datum's ellipsoid at the
// point's latitude (GRS 80 on NAD83, Clarke 1866 on NAD27), H the point's
// ellipsoid height and h0 the height of the surface the zone's projection
// already sits on (ZoneSurfaceHeight). The grid scale factor and the
// convergence are the engine's GridScaleFactor and GridConvergence.

// sqrt(M N) on the ellipsoid of `datum` (83 or 27) at `latitude`.
double GaussianMeanRadius(int datum, double latitude);

// (R + h0) / (R + H) for a height H in metres.
double ElevationFactor(const ZoneDefinition& zone, double latitude, double height);

}  // namespace ostrel
