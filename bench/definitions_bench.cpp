// Every standard definition of every catalogue row, in both units and all four
// forms, as one process makes them: the PROJ context and its datums are set up
// once per iteration, as a run of --definitions does.
#include <benchmark/benchmark.h>

#include <vector>

#include "definitions/standard_definitions.h"
#include "engine/zone_catalogue.h"

namespace ostrel {
namespace {

class NoUserZone : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
};

void BM_AllDefinitionsOfAllRows(benchmark::State& state) {
  NoUserZone provider;
  std::vector<ZoneDefinition> rows(ZoneCatalogueSize);
  for (int index = 0; index < ZoneCatalogueSize; ++index) LookupZone(index, rows[index], provider);
  for (auto _ : state) {
    StandardDefinitions definitions;
    std::size_t written = 0;
    for (const ZoneDefinition& zone : rows) {
      for (const bool inFeet : {true, false}) {
        for (const DefinitionForm form : AllDefinitionForms) {
          written += definitions.Make(zone, inFeet, form).Text.size();
        }
      }
    }
    benchmark::DoNotOptimize(written);
  }
}
BENCHMARK(BM_AllDefinitionsOfAllRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
