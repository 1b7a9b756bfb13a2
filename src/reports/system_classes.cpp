#include "reports/system_classes.h"

namespace ostrel {

bool IsConvergenceTarget(int row) {
  return StatePlaneNad83Range.Contains(row) || CountyZoneRange.Contains(row) ||
         StatePlaneNad27Range.Contains(row) || row == BadCountyRow;
}

bool IsScaleTarget(int row) { return IsStatePlaneRow(row); }

bool IsUtmInFeet(std::string_view unitsLabel, std::string_view zoneName) {
  return unitsLabel == "(ft)" && zoneName.find("Univ") != std::string_view::npos;
}

}  // namespace ostrel
