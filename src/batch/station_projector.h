#pragma once

#include <map>

#include "engine/convert_point.h"
#include "session/session.h"

namespace ostrel {

// Grid coordinates of NAD83 stations in the NAD83 zones of the catalogue (the
// state plane and county zones), in metres or U.S. survey feet, through the
// session's working position. One converter per zone, made on first use.
class StationProjector {
 public:
  StationProjector(Session& session, bool inFeet);

  // Northing and easting of the station at `latitude` and `longitude`
  // (radians; a positive longitude is taken as west) in catalogue row `row`.
  // False when the position cannot be projected into that zone.
  bool Project(int row, double latitude, double longitude, double& northing, double& easting);

 private:
  Session& session_;
  bool inFeet_;
  ZoneDefinition geographic_;
  std::map<int, PointConverter> converters_;
};

}  // namespace ostrel
