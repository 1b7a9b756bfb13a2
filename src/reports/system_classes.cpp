#include "reports/system_classes.h"

namespace ostrel {

namespace {
bool IsStatePlane(int row) { return (row >= 2 && row <= 4) || (row >= 105 && row <= 107); }
}  // namespace

bool IsLatLongSystem(int row) { return row == 0 || row == 103; }

bool IsConvergenceTarget(int row) {
  return (row >= 2 && row <= 102) || (row >= 105 && row <= 107) || row == 268;
}

bool IsScaleTarget(int row) { return IsStatePlane(row); }

bool IsUtmInFeet(std::string_view unitsLabel, std::string_view zoneName) {
  return unitsLabel == "(ft)" && zoneName.find("Univ") != std::string_view::npos;
}

}  // namespace ostrel
