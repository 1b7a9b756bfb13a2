#pragma once

#include <optional>
#include <string>

#include "engine/datum_grid.h"
#include "survey/point_inspector.h"

namespace ostrel {

// Two points of one catalogue row (typed as the keyboard entry reads them)
// and an optional ellipsoid height for both.
struct InverseQuestion {
  InspectedPoint From;  // SourceRow, Feet, Notation, Accuracy and the heights count for both
  std::string NorthText2;
  std::string EastText2;
};

// Between the two points, lengths in the row's units, angles in radians:
//   grid distance   = sqrt(dN^2 + dE^2) of the grid coordinates
//   grid azimuth    = atan2(dE, dN), clockwise from grid north, 0 to 2 pi
//   ground distance = the integral of ds / c(s) along the straight grid line,
//                     c the combined factor at the height (c1 and c2 at the
//                     two points), by Simpson's rule over the ends and the
//                     middle of pieces of at most 100 km
//   geodesic        = the geodesic on the row's ellipsoid (GRS 80 for NAD83,
//                     Clarke 1866 for NAD27): its length, the forward azimuth
//                     at point 1 and the back azimuth (towards point 1) at point 2
// A latitude and longitude row has geodesic figures only.
struct InverseResult {
  std::string Refusal;  // "Title: text" when the question was refused
  bool NotConvertible = false;
  bool Grid = false;  // the grid and ground figures are present
  double GridDistance = 0;
  double GridAzimuth = 0;
  double GroundDistance = 0;
  double GeodesicDistance = 0;
  double ForwardAzimuth = 0;
  double BackAzimuth = 0;
  double Convergence1 = 0;
  double Convergence2 = 0;
  double CombinedFactor1 = 0;
  double CombinedFactor2 = 0;
};

InverseResult ComputeInverse(const InverseQuestion& question, DatumGrid& grid);

}  // namespace ostrel
