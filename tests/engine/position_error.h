#pragma once

#include <cmath>

namespace ostrel::test {

// Distance on the ground, in metres, between two nearby geodetic positions
// (radians): enough to judge a round trip to a fraction of a millimetre.
inline double PositionErrorMetres(double lat1, double lon1, double lat2, double lon2) {
  constexpr double EarthRadius = 6378137;
  const double north = (lat2 - lat1) * EarthRadius;
  const double east = (lon2 - lon1) * EarthRadius * std::cos(lat1);
  return std::hypot(north, east);
}

}  // namespace ostrel::test
