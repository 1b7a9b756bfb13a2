/*
 * Exposes the compiled zone-split rule table as a read-only span in testing order.
 */
#include "engine/zone_split_rule.h"

#include "engine/zone_table.h"

namespace ostrel {

std::span<const ZoneSplitRule> ZoneSplitRules() { return ZoneSplitRuleRows; }

}  // namespace ostrel
