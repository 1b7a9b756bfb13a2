#include "batch/zone_split.h"

#include "engine/zone_split_rule.h"

namespace ostrel {

namespace {

const ZoneSplitRule* RuleOfNorthRow(int row) {
  for (const ZoneSplitRule& rule : ZoneSplitRules()) {
    if (rule.Kind != ZoneSplitKind::NorthShoreOnly && rule.NorthRow == row) return &rule;
  }
  return nullptr;
}

}  // namespace

bool IsSplitNorthRow(int row) { return row >= 0 && RuleOfNorthRow(row) != nullptr; }

std::optional<SplitZone> SplitCountyZone(int row, double latitude) {
  const ZoneSplitRule* rule = row >= 0 ? RuleOfNorthRow(row) : nullptr;
  if (rule == nullptr) return std::nullopt;
  if (latitude < rule->DividingLatitude1) return SplitZone{rule->SouthRow, "South"};
  if (rule->Kind == ZoneSplitKind::ThreeWayNorthShore && latitude < rule->DividingLatitude2)
    return SplitZone{rule->CentralRow, "Central"};
  return SplitZone{rule->NorthRow, "North"};
}

}  // namespace ostrel
