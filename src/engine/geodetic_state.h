#pragma once

namespace ostrel {

// The engine's working record, kept by the point converter between points.
// One lives for the whole program run and is never reset: the iterative
// inverses start from the latitude of the previous point, and convergence and
// scale values a point does not set keep older ones.
struct GeodeticState {
  double Latitude = 0;           // radians
  double Longitude = 0;          // radians, negative west
  double SourceConvergence = 0;  // radians
  double SourceScaleFactor = 0;
  double TargetConvergence = 0;  // radians
  double TargetScaleFactor = 0;
};

}  // namespace ostrel
