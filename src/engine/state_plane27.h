#pragma once

#include "engine/geodetic_state.h"
#include "engine/zone_definition.h"

namespace ostrel {

// The tabulated constants of one NAD27 Lambert state plane zone, in U.S.
// survey feet, as the Coast and Geodetic Survey published them for its
// state plane tables on the Clarke 1866 ellipsoid.
struct StatePlane27Zone {
  double C = 0;   // X (easting) of the central meridian, ft
  double L1 = 0;  // central meridian, arc-seconds west of Greenwich
  double R0 = 0;  // mapping radius of the central parallel, ft
  double Rb = 0;  // mapping radius of the parallel of the grid origin (Y = 0), ft
  double k0 = 0;  // scale factor on the central parallel
  double l = 0;   // sine of the latitude of the central parallel (cone constant)
  double M = 0;   // whole minutes of the parallel the meridian-arc series refers to
  double S = 0;   // seconds added to M
  double L3 = 0;  // coefficients of the series between meridian arc and
  double L4 = 0;  //   mapping radius
  double L5 = 0;
};

// The constants of the North ('N'), Central ('C') or South ('S') zone. Any
// other letter gives C = 2000000 and zero for the rest, whose results are
// meaningless (non-finite on the inverse) but harmless.
StatePlane27Zone StatePlane27Constants(char zoneLetter);

// NAD27 state plane coordinates from the tabulated zone constants. The
// meridian arc is counted in whole minutes and seconds of latitude (the
// splitting of the printed tables), so the forward depends on how an angle
// splits into degrees, minutes and seconds.
class StatePlane27 {
 public:
  explicit StatePlane27(char zoneLetter);

  // Latitude, Longitude (radians, west negative) to StatePlane27North and
  // StatePlane27East (U.S. survey feet), TargetConvergence (radians) and
  // TargetScaleFactor.
  void Forward(GeodeticState& s) const;

  // StatePlane27North, StatePlane27East to Latitude, Longitude (west
  // negative), SourceConvergence and SourceScaleFactor.
  void Inverse(GeodeticState& s) const;

 private:
  StatePlane27Zone z_;
};

// A NAD27 project zone is its state plane zone shifted by the Y and X
// constants (FalseNorthing, FalseEasting, feet) and scaled by the combined
// factor (ScaleFactor): state plane = (constant + project) x factor.

// ProjectNorth, ProjectEast to StatePlane27North, StatePlane27East.
void ProjectToStatePlane27(const ZoneDefinition& source, GeodeticState& s);

// StatePlane27North, StatePlane27East to ProjectNorth, ProjectEast.
void StatePlane27ToProject(const ZoneDefinition& target, GeodeticState& s);

}  // namespace ostrel
