// Time per point of ConvertPoint for the common kinds of job, and the heap
// allocations per point (the counter "allocations", expected 0).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/counting_allocator.h"
#include "engine/convert_point.h"
#include "engine/zone_catalogue.h"
#include "text/constants.h"

namespace ostrel {
namespace {

ZoneDefinition Zone(int index) {
  class NoDialog : public UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } provider;
  ZoneDefinition zone;
  LookupZone(index, zone, provider);
  return zone;
}

// Each iteration moves the point by about a metre, so that nothing can be
// carried over from the previous call.
constexpr int Cycle = 1024;
constexpr double AngleStep = 1.5e-7;  // radians
constexpr double GridStep = 1.0;      // metres or feet

// Converts points near (latitude, longitude) in degrees, given to the job in
// the source zone's coordinates.
void Convert(benchmark::State& state, int sourceRow, bool sourceFeet, int targetRow,
             double latitude, double longitude) {
  DatumGrid grid(OSTREL_DATUM_GRID);
  const bool shifts = Zone(sourceRow).Datum != Zone(targetRow).Datum;
  if (shifts && !grid.Refresh()) {
    state.SkipWithError("the datum grid " OSTREL_DATUM_GRID " is not there");
    return;
  }
  const ZoneDefinition source = Zone(sourceRow);
  const PointConverter converter(source, sourceFeet, Zone(targetRow), false);
  GeodeticState s;

  // The start point in the source zone's own coordinates.
  PointCoordinates start;
  start.InLatNorthY = latitude * RadiansPerDegree;
  start.InLongEastX = longitude * RadiansPerDegree;
  const bool geographic = source.Type == ProjectionType::Geo;
  if (!geographic) {
    const PointConverter toSource(Zone(source.Datum == 27 ? 103 : 0), false, source, sourceFeet);
    toSource.ConvertPoint(start, s, grid);
    start.InLatNorthY = start.OutLatNorthY;
    start.InLongEastX = start.OutLongEastX;
  }
  const double step = geographic ? AngleStep : GridStep;

  const long allocationsBefore = counting_allocator::allocations.load();
  int i = 0;
  for (auto _ : state) {
    PointCoordinates p;
    p.InLatNorthY = start.InLatNorthY + step * i;
    p.InLongEastX = start.InLongEastX - step * i;
    const ConversionOutcome outcome = converter.ConvertPoint(p, s, grid);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % Cycle;
  }
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(counting_allocator::allocations.load() - allocationsBefore),
      benchmark::Counter::kAvgIterations);
}

// Geographic to grid, NAD83.
BENCHMARK_CAPTURE(Convert, Nad83GeoToNorthStatePlane, 0, false, 2, 47.5, -94);
BENCHMARK_CAPTURE(Convert, Nad83GeoToUtm15, 0, false, 1, 45, -94);
BENCHMARK_CAPTURE(Convert, Nad83GeoToAlderCountyTm, 0, false, 5, 46.3, -93.4);
BENCHMARK_CAPTURE(Convert, Nad83GeoToCorranNorthShoreOblique, 0, false, 24, 47.7, -90.3);
// Grid to grid, same datum: Lambert inverse and forward.
BENCHMARK_CAPTURE(Convert, NorthStatePlaneToCorranNorthLambert, 2, false, 22, 48.0, -90.3);
// With a datum shift.
BENCHMARK_CAPTURE(Convert, Nad27CentralStatePlaneToGranbyLambert, 106, true, 34, 45.9, -96.0);
BENCHMARK_CAPTURE(Convert, Nad83GeoToNad27GeoIterated, 0, false, 103, 45.3, -93.4);

}  // namespace
}  // namespace ostrel
