#pragma once

#include "engine/geodetic_state.h"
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
// already sits on: a county zone's surface height (or the amount its
// ellipsoid's semi-major axis exceeds GRS 80's), 0 for every other row.

// sqrt(M N) on the ellipsoid of `datum` (83 or 27) at `latitude`.
double GaussianMeanRadius(int datum, double latitude);

// The grid scale factor of a projected zone at the working position, with
// respect to the zone's own surface (the ellipsoid raised by a county's
// height). Where the projection gives it (Lambert, NAD27 state plane) the
// caller passes that; this one is for the transverse Mercator and oblique
// Mercator rows, which give none: the zone's forward is evaluated a small step
// east and west along the parallel, and the grid length of that step is
// divided by its length (N + h) cos(phi) dlambda on the raised surface, N on
// the zone's own ellipsoid and h the SurfaceHeight its formulas scale by.
double NumericScaleFactor(const ZoneDefinition& zone, const GeodeticState& at);

// The surface height h0 of a zone (see above).
double ZoneSurfaceHeight(const ZoneDefinition& zone);

// (R + h0) / (R + H) for a height H in metres.
double ElevationFactor(const ZoneDefinition& zone, double latitude, double height);

// The grid scale factor of `zone` at the working position left by a
// conversion into it: the Lambert and NAD27 state plane forwards' own; a
// project zone's is its state plane zone's divided by its combined factor
// (project grid = state plane / combined factor - constant); the numeric one
// for the transverse and oblique Mercator zones.
double GridScaleFactor(const ZoneDefinition& zone, const GeodeticState& afterForward);

}  // namespace ostrel
