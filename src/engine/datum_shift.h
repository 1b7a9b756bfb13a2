#pragma once

#include <optional>

#include "engine/datum_grid.h"
#include "engine/geodetic_state.h"
#include "engine/shift_node_table.h"

namespace ostrel {

// What a datum shift did to the working position. The engine shows nothing and leaves the point's
// name alone; the job above turns each outcome into its name prefix and message box:
//   DataMissing      position unchanged; the name is prefixed and the user told
//   IterationFailed  position unchanged (still NAD83); the user is told, the point is skipped
//   FileError        position unchanged; DatumGrid::LoadFailure() says why, then the program ends
enum class ShiftStatus { Shifted, DataMissing, IterationFailed, FileError };

// The 0.25 degree cell that holds a point, with its four nodes.
struct ShiftCell {
  double SouthLatitude;  // degrees; the north edge is 0.25 further
  double EastLongitude;  // degrees, negative west; the west edge is 0.25 further west
  ShiftNode SW, SE, NE, NW;
};

// The cell holding (latitude, longitude), degrees, longitude negative west. A latitude on a whole
// degree (or within 3e-9 degree below one) lies on the south edge of its cell, one on a quarter on
// the north edge of the cell below; a longitude on a whole degree lies on the west edge of its
// cell, one on a quarter on the east edge of the cell to the west. Not found when any of the four
// nodes is missing.
std::optional<ShiftCell> FindShiftCell(const ShiftNodeTable& nodes, double latitude,
                                       double longitude);

// Bilinear interpolation of one value given at the four nodes of the cell whose east edge is
// eastLongitude and south edge southLatitude, at (latitude, longitude), in degrees.
double InterpolateShift(double sw, double se, double ne, double nw, double eastLongitude,
                        double longitude, double southLatitude, double latitude);

// Moves s.Latitude and s.Longitude (radians) from NAD27 to NAD83. The longitude is taken as west
// whatever its sign.
ShiftStatus Nad27ToNad83(DatumGrid& grid, GeodeticState& s);

// Moves s.Latitude and s.Longitude (radians, longitude negative west) from NAD83 to NAD27: finds
// the NAD27 position whose NAD83 shift gives the point, to 1e-10 degree in at most 10 steps.
ShiftStatus Nad83ToNad27(DatumGrid& grid, GeodeticState& s);

}  // namespace ostrel
