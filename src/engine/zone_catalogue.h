#pragma once

#include <string>
#include <string_view>

#include "engine/list_rows.h"
#include "engine/zone_definition.h"

namespace ostrel {

inline constexpr int ZoneCatalogueSize = 269;  // rows 0..268

// What the user-defined project zone dialog answered, as its public members
// stand after it has closed.
struct UserDefinedZoneAnswer {
  bool Back = false;         // the dialog was left with Back: the job stops
  std::string ProjZoneName;  // optional zone name
  char StatePlane = ' ';     // 'N', 'C' or 'S': the state plane zone referred to
  double YConst = 0;         // U.S. survey feet
  double XConst = 0;         // U.S. survey feet
  double CombFact = 0;       // combined factor
};

// A combined factor (grid scale times elevation factor) that a project zone
// can have: within 1% of 1 (the catalogue's lie within 0.001 of it). Any
// other value is a slip that would scale every coordinate out of all reason.
inline constexpr double LeastCombinedFactor = 0.99;
inline constexpr double GreatestCombinedFactor = 1.01;
inline bool PlausibleCombinedFactor(double factor) {
  return factor >= LeastCombinedFactor && factor <= GreatestCombinedFactor;
}

// Asks the user for the constants of the user-defined project zone. The
// application layer shows its dialog; tests script the answers.
class UserDefinedZoneProvider {
 public:
  virtual ~UserDefinedZoneProvider() = default;
  virtual UserDefinedZoneAnswer AskUserDefinedZone() = 0;
};

enum class LookupStatus {
  ZoneFound,
  EndOfData,  // the user-defined zone dialog was left with Back; the zone is filled all the same
  NoProjectionData,  // no catalogue row: show Text titled Title; the zone is only partly filled
};

struct LookupOutcome {
  LookupStatus Status = LookupStatus::ZoneFound;
  std::string_view Text;  // message the user sees, empty unless NoProjectionData
  std::string_view Title;
};

// Fills the caller's zone from catalogue row `index`, with the angles in
// radians. Row 263 asks `provider` at every lookup. For an index that has no
// row only the ellipsoid, the datum, the angles and the scale factor are reset;
// the other fields keep their former values.
LookupOutcome LookupZone(int index, ZoneDefinition& zone, UserDefinedZoneProvider& provider);

}  // namespace ostrel
