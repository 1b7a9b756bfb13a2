#pragma once

namespace ostrel {

// The numeric part of a point that the engine reads and writes. The point
// record of the file formats extends it with the point's texts.
struct PointCoordinates {
  double InLatNorthY = 0;      // source northing, or latitude in radians
  double InLongEastX = 0;      // source easting, or longitude in radians (sign as read)
  double OutLatNorthY = 0;     // target northing, or latitude in radians
  double OutLongEastX = 0;     // target easting, or longitude in radians, west negative
  double Elevation = 0;        // 0 means none
  double GeoidHeight = 0;      // 0 means none
  double EllipsoidHeight = 0;  // 0 means none
};

}  // namespace ostrel
