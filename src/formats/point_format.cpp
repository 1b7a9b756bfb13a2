/*
 * Finds the first nonzero height of a point that cannot be written in plain digits at the given
 * accuracy, checking elevation, then geoid height, then ellipsoid height.
 */
#include "formats/point_format.h"

#include <utility>

#include "text/number_text.h"

namespace ostrel {

UnwritableValue UnwritableHeight(const PointRecord& record, int accuracy, bool elevationOnly) {
  const std::pair<std::string_view, double> heights[] = {
      {"elevation", record.Elevation},
      {"geoid height", record.GeoidHeight},
      {"ellipsoid height", record.EllipsoidHeight}};
  for (const auto& [field, value] : heights) {
    if (value != 0 && !FitsToAccuracy(value, accuracy)) return {field, value};
    if (elevationOnly) break;
  }
  return {};
}

}  // namespace ostrel
