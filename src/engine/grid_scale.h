#pragma once

#include "engine/geodetic_state.h"
#include "engine/zone_definition.h"

namespace ostrel {

// The grid scale factor and the convergence of a projected zone at one point,
// for every projection family, with the conventional split between the grid
// and the height: the scale factor takes a length on the zone's own surface to
// the grid, and that surface is the ellipsoid, raised by the county surface
// height h0 on the county zones whose formulas sit on a raised surface.
//
// The North Shore (oblique) rows scale their grid offsets by (N + h) / N with
// a negative h of their table: that h shrinks a grid counted from an origin
// thousands of kilometres away, it is no surface height. Their surface is the
// ellipsoid (h0 = 0), so their scale factor takes in the whole (N + h) / N,
// and because that factor changes with latitude it also turns the grid's
// north: their convergence is the direction of the meridian's image on the
// grid, not the unscaled projection's.

// The surface height h0 of a zone: a county zone's surface height (the amount
// its ellipsoid's semi-major axis exceeds GRS 80's for the county zones on an
// enlarged ellipsoid), 0 for the North Shore rows and for every other row.
double ZoneSurfaceHeight(const ZoneDefinition& zone);

// The grid scale factor of `zone` at the working position left by a
// conversion into it: the Lambert and NAD27 state plane forwards' own; a
// project zone's is its state plane zone's divided by its combined factor
// (project grid = state plane / combined factor - constant); for the
// transverse and oblique Mercator zones, whose formulas give none, the grid
// length of a step of 2 * 5e-6 radians along the parallel divided by its
// length (N + h0) cos(phi) dlambda on the zone's surface, N on the zone's own
// ellipsoid.
double GridScaleFactor(const ZoneDefinition& zone, const GeodeticState& afterForward);

// The convergence (radians, grid north from true north, positive east of the
// central meridian) at the working position left by a conversion into
// `zone`: the forward's own, but on the North Shore rows the direction of a
// step of 2 * 5e-6 radians along the meridian on the grid.
double GridConvergence(const ZoneDefinition& zone, const GeodeticState& afterForward);

// How far around its origin a county zone's area reaches, metres.
inline constexpr double CountyZoneReach = 100000;

// A position converted into a projected zone lies far outside the zone when
// its northing or easting is negative, when the zone's grid scale factor there
// departs from 1 by more than 1:5,000 (more than 1:1,000 above 1 on the UTM
// zones, whose scale is already 1:2,500 below 1 on the central meridian), or,
// in a county zone, when it lies farther than CountyZoneReach from the zone's
// origin (the North Shore rows, one oblique zone along the shore for three
// counties, by their scale alone). `scale` is GridScaleFactor's; latitude and longitude rows have
// no zone to leave.
bool FarOutsideZone(const ZoneDefinition& zone, double northing, double easting,
                    const GeodeticState& afterForward, double scale);

// The distance in metres from the zone's origin (its latitude of origin on
// its central meridian; the centre of an oblique zone) to the position, on the
// sphere of the Gaussian mean radius at the origin: within 0.5 % of the
// geodesic for the lengths a county zone spans. For the county zones, whose
// origin is in or near the county.
double DistanceFromOrigin(const ZoneDefinition& zone, double latitude, double longitude);

}  // namespace ostrel
