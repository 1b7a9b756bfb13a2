#pragma once

#include "engine/zone_catalogue.h"

namespace ostrel::test {

// Catalogue rows for tests that never look up the user-defined row.
inline ZoneDefinition CatalogueZone(int index) {
  class NoDialog : public UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override {
      UserDefinedZoneAnswer back;
      back.Back = true;
      return back;
    }
  } provider;
  ZoneDefinition zone;
  LookupZone(index, zone, provider);
  return zone;
}

}  // namespace ostrel::test
