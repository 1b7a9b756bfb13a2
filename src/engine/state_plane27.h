#pragma once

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
//
// Source: C. N. Claire, "State Plane Coordinates by Automatic Data
// Processing", U.S. Coast and Geodetic Survey Publication 62-4 (1968), the
// Lambert projection: the zone constants C, L1 to L5, R0, Rb, k0, l, M, S of
// each zone; the Clarke 1866 series between latitude and meridian arc (the
// arc in feet from 101.2794065 ft per second of latitude); the direct
// computation (arc s, mapping radius R, convergence theta, X, Y, scale
// factor) and the inverse one (theta, R, s, the arc corrected by the series in
// u = s / 10^8, the latitude by the rectifying series).
class StatePlane27 {
 public:
  explicit StatePlane27(char zoneLetter);

  // latitude, longitude: the geodetic position (radians, west negative).
  // north, east: state plane Y and X (U.S. survey feet).
  // convergence: grid north from true north (radians, negative west of the
  // central meridian). scale: the grid scale factor at the point.
  void Forward(double latitude, double longitude, double& north, double& east, double& convergence,
               double& scale) const;

  // north, east: state plane Y and X (U.S. survey feet). The outputs are
  // those of Forward; the longitude comes back west negative.
  void Inverse(double north, double east, double& latitude, double& longitude, double& convergence,
               double& scale) const;

 private:
  StatePlane27Zone z_;
};

// A NAD27 project zone is its state plane zone shifted by the Y and X
// constants (FalseNorthing, FalseEasting, feet) and scaled by the combined
// factor (ScaleFactor): state plane = (constant + project) x factor. All
// four coordinates are U.S. survey feet.

// Project coordinates of the source zone to state plane coordinates.
void ProjectToStatePlane27(const ZoneDefinition& source, double projectNorth, double projectEast,
                           double& statePlaneNorth, double& statePlaneEast);

// State plane coordinates to project coordinates of the target zone.
void StatePlane27ToProject(const ZoneDefinition& target, double statePlaneNorth,
                           double statePlaneEast, double& projectNorth, double& projectEast);

}  // namespace ostrel
