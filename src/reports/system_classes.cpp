/*
 * Classifies a projection list row by the kind ZoneIndex reports for it, and recognises a UTM side
 * in feet from its units label together with its zone name.
 */
#include "reports/system_classes.h"

#include "engine/zone_index.h"

namespace ostrel {

bool IsConvergenceTarget(int row) {
  const ZoneKind kind = ZoneIndex(row).Kind();
  return kind == ZoneKind::StatePlane || kind == ZoneKind::County ||
         kind == ZoneKind::CountySecondDefinition;
}

bool IsScaleTarget(int row) { return ZoneIndex(row).Kind() == ZoneKind::StatePlane; }

bool IsUtmInFeet(std::string_view unitsLabel, std::string_view zoneName) {
  return unitsLabel == "(ft)" && zoneName.find("Univ") != std::string_view::npos;
}

}  // namespace ostrel
