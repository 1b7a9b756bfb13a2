/*
 * Moves a working position between NAD27 and NAD83 using arc-second shifts held at the nodes of a
 * 0.25-degree grid. FindShiftCell picks the cell and its four nodes, and ShiftsAt interpolates
 * both shifts inside it. Nad27ToNad83 applies the shifts in one step. Nad83ToNad27 inverts them by
 * iteration, finding the cell again for each new guess. Positions come and go in radians in the
 * GeodeticState, while the grid is searched in degrees.
 */
#include "engine/datum_shift.h"

#include <cmath>

#include "text/constants.h"

namespace ostrel {
namespace {

constexpr double GridStep = 0.25;  // degrees between nodes
constexpr double SecondsPerDegree = 3600;
// The gap allowed below the next degree is 3e-9 degree, about the size of rounding left by the
// radian-to-degree conversion.
constexpr double SnapToNextDegree = 0.999999997;
constexpr double IterationTolerance = 1e-10;  // degrees
constexpr int MaximumIterations = 10;

// The interpolated latitude and longitude shifts (arc-seconds) at the point of the cell.
ShiftNode ShiftsAt(const ShiftCell& cell, double latitude, double longitude) {
  return {InterpolateShift(cell.SW.LatitudeShift, cell.SE.LatitudeShift, cell.NE.LatitudeShift,
                           cell.NW.LatitudeShift, cell.EastLongitude, longitude, cell.SouthLatitude,
                           latitude),
          InterpolateShift(cell.SW.LongitudeShift, cell.SE.LongitudeShift, cell.NE.LongitudeShift,
                           cell.NW.LongitudeShift, cell.EastLongitude, longitude,
                           cell.SouthLatitude, latitude)};
}

}  // namespace

std::optional<ShiftCell> FindShiftCell(const ShiftNodeTable& nodes, double latitude,
                                       double longitude) {
  // A latitude a hair below a whole degree counts as on it.
  double south = std::floor(latitude);
  if (latitude - south > SnapToNextDegree) south += 1;
  const double intoDegree = latitude - south;
  // Example: latitude 45.6 has 0.6 past the degree, which picks 0.5, so the cell runs from 45.5 to
  // 45.75. At exactly 45.25 the fraction is not above 0.25, so the south edge stays at 45 and the
  // point lies on that cell's north edge.
  if (intoDegree > 0.25) {
    south += intoDegree <= 0.5 ? 0.25 : intoDegree <= 0.75 ? 0.5 : 0.75;
  }
  const double north = south + GridStep;

  // Example: longitude -93.1 gives degreeEast -93 and fromEast -0.1, so the cell runs from -93.25
  // to -93. Longitude -93 gives degreeEast -92 and fromEast -1, so -93 is the west edge. Longitude
  // -93.25 gives fromEast -0.25, so -93.25 is the east edge.
  const double degreeEast = std::floor(longitude) + 1;
  const double fromEast = longitude - degreeEast;
  const double west = fromEast <= -0.75   ? degreeEast - 1
                      : fromEast <= -0.5  ? degreeEast - 0.75
                      : fromEast <= -0.25 ? degreeEast - 0.5
                                          : degreeEast - 0.25;
  const double east = west + GridStep;

  // If any corner is missing, no cell is returned; the callers turn that into DataMissing and
  // leave the position untouched.
  const auto sw = ReadShiftNode(nodes, south, west);
  if (!sw) return std::nullopt;
  const auto se = ReadShiftNode(nodes, south, east);
  if (!se) return std::nullopt;
  const auto ne = ReadShiftNode(nodes, north, east);
  if (!ne) return std::nullopt;
  const auto nw = ReadShiftNode(nodes, north, west);
  if (!nw) return std::nullopt;
  return ShiftCell{south, east, *sw, *se, *ne, *nw};
}

double InterpolateShift(double sw, double se, double ne, double nw, double eastLongitude,
                        double longitude, double southLatitude, double latitude) {
  // x runs westward from the east edge, y northward from the south edge, both 0 to 1.
  const double x = (eastLongitude - longitude) / GridStep;
  const double y = (latitude - southLatitude) / GridStep;
  // The formula gives se at x=0,y=0, sw at x=1,y=0, ne at x=0,y=1 and nw at x=1,y=1. In between it
  // blends the four corners bilinearly.
  return se + x * (sw - se) + y * (ne - se) + x * y * (nw - sw - ne + se);
}

ShiftStatus Nad27ToNad83(DatumGrid& grid, GeodeticState& s) {
  const ShiftNodeTable* nodes = grid.Nodes();
  // Without nodes, s is left as it was and the grid's LoadFailure() holds the reason.
  if (!nodes) return ShiftStatus::FileError;

  const double latitude = s.Latitude * DegreesPerRadian;
  // Forcing the sign negative lets a longitude stored with either sign find the same cell.
  const double longitude = -std::fabs(s.Longitude) * DegreesPerRadian;
  const auto cell = FindShiftCell(*nodes, latitude, longitude);
  if (!cell) return ShiftStatus::DataMissing;

  const ShiftNode shift = ShiftsAt(*cell, latitude, longitude);
  s.Latitude = (latitude + shift.LatitudeShift / SecondsPerDegree) * RadiansPerDegree;
  // The longitude shift is subtracted, so a positive shift moves the point further west (more
  // negative).
  s.Longitude = (longitude - shift.LongitudeShift / SecondsPerDegree) * RadiansPerDegree;
  return ShiftStatus::Shifted;
}

ShiftStatus Nad83ToNad27(DatumGrid& grid, GeodeticState& s) {
  const ShiftNodeTable* nodes = grid.Nodes();
  if (!nodes) return ShiftStatus::FileError;

  const double latitude83 = s.Latitude * DegreesPerRadian;
  const double longitude83 = s.Longitude * DegreesPerRadian;
  double latitude27 = latitude83;
  double longitude27 = longitude83;
  // The first guess for the NAD27 position is the NAD83 position itself. Each step adds the gap
  // between the target and the forward shift of the current guess.
  for (int iteration = 0; iteration < MaximumIterations; ++iteration) {
    const auto cell = FindShiftCell(*nodes, latitude27, longitude27);
    // A guess that drifts into a cell with a missing node stops the search; s is left untouched.
    if (!cell) return ShiftStatus::DataMissing;

    const ShiftNode shift = ShiftsAt(*cell, latitude27, longitude27);
    const double latitudeMiss = latitude83 - (latitude27 + shift.LatitudeShift / SecondsPerDegree);
    const double longitudeMiss =
        longitude83 - (longitude27 - shift.LongitudeShift / SecondsPerDegree);
    // Each coordinate is corrected only while its own gap is above 1e-10 degree, so a coordinate
    // that has already settled stays fixed.
    if (std::fabs(longitudeMiss) > IterationTolerance) longitude27 += longitudeMiss;
    if (std::fabs(latitudeMiss) > IterationTolerance) latitude27 += latitudeMiss;
    // s is written only once both gaps are within tolerance; after ten steps without that, s still
    // holds the NAD83 position.
    if (std::fabs(latitudeMiss) <= IterationTolerance &&
        std::fabs(longitudeMiss) <= IterationTolerance) {
      s.Latitude = latitude27 * RadiansPerDegree;
      s.Longitude = longitude27 * RadiansPerDegree;
      return ShiftStatus::Shifted;
    }
  }
  return ShiftStatus::IterationFailed;
}

}  // namespace ostrel
