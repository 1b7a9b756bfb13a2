/*
 * Checks row numbers counted from 1, as the options give them, and looks up their zones through
 * the engine, which counts from 0.
 */
#include "api/rows.h"

#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"

namespace ostrel::api {

namespace {

class NoUserZone : public UserDefinedZoneProvider {
 public:
  // Gives an empty answer to every request for the user-defined zone. RowError keeps that row out
  // before any lookup.
  UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
};

}  // namespace

Error RowError(bool source, int row) {
  const ErrorCode code = source ? ErrorCode::BadSourceRow : ErrorCode::BadTargetRow;
  const std::string side = source ? "Source" : "Target";
  // Checked before the range test, so the user-defined row gets its own message rather than
  // "Improper".
  if (row - 1 == UserDefinedRow) {
    return {code, side + " Projection Cannot Be User Defined."};
  }
  if (row < 1 || row > ZoneCatalogueSize) {
    return {code, "Improper " + side + " Projection Was Specified."};
  }
  return {};
}

ZoneDefinition CatalogueZone(int row) {
  NoUserZone provider;
  ZoneDefinition zone;
  LookupZone(row - 1, zone, provider);
  return zone;
}

}  // namespace ostrel::api
