// Time per point of libostrel's array conversion against the engine's
// single-point ConvertPoint, on the same points of the same conversions.
// Run the two alternately (--benchmark_repetitions with
// --benchmark_enable_random_interleaving) and compare the medians.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/convert_point.h"
#include "engine/zone_catalogue.h"
#include "ostrel/ostrel.h"
#include "text/constants.h"

namespace ostrel {
namespace {

constexpr int Points = 4096;

ZoneDefinition Zone(int index) {
  class NoDialog : public UserDefinedZoneProvider {
    UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
  } provider;
  ZoneDefinition zone;
  LookupZone(index, zone, provider);
  return zone;
}

// Points about a metre apart from (latitude, longitude), degrees.
void Positions(double latitude, double longitude, std::vector<double>& lat,
               std::vector<double>& lon) {
  for (int i = 0; i < Points; ++i) {
    lat.push_back(latitude + 1e-5 * i);
    lon.push_back(longitude - 1e-5 * i);
  }
}

// The engine as the program calls it: one point at a time.
void Engine(benchmark::State& state, int targetRow, double latitude, double longitude) {
  std::vector<double> lat, lon;
  Positions(latitude, longitude, lat, lon);
  DatumGrid grid(OSTREL_DATUM_GRID);
  if (!grid.Refresh()) return state.SkipWithError("no datum grid");
  const PointConverter converter(Zone(0), false, Zone(targetRow), false);
  GeodeticState s;
  for (auto _ : state) {
    for (int i = 0; i < Points; ++i) {
      PointCoordinates p;
      p.InLatNorthY = lat[i] * RadiansPerDegree;
      p.InLongEastX = lon[i] * RadiansPerDegree;
      const ConversionOutcome outcome = converter.ConvertPoint(p, s, grid);
      benchmark::DoNotOptimize(outcome);
      benchmark::DoNotOptimize(p);
    }
  }
  state.SetItemsProcessed(state.iterations() * Points);
}

// libostrel: the same points as arrays, with statuses.
void Library(benchmark::State& state, int targetRow, double latitude, double longitude) {
  std::vector<double> lat, lon, north(Points), east(Points);
  std::vector<api::Status> status(Points);
  Positions(latitude, longitude, lat, lon);
  api::Error error;
  auto catalogue = api::Catalogue::Open(OSTREL_DATUM_GRID, error);
  auto converter = api::Converter::Create(catalogue, {1, targetRow + 1}, error);
  if (error) return state.SkipWithError(error.Text.c_str());
  api::Results results;
  results.NorthingOrLatitude.Data = north.data();
  results.EastingOrLongitude.Data = east.data();
  results.Statuses.Data = status.data();
  for (auto _ : state) {
    benchmark::DoNotOptimize(converter->Convert(Points, {{lat.data()}, {lon.data()}, {}}, results));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * Points);
}

BENCHMARK_CAPTURE(Engine, GeoToUtm15, 1, 45, -94);
BENCHMARK_CAPTURE(Library, GeoToUtm15, 1, 45, -94);
BENCHMARK_CAPTURE(Engine, GeoToNorthStatePlane, 2, 47.5, -94);
BENCHMARK_CAPTURE(Library, GeoToNorthStatePlane, 2, 47.5, -94);
BENCHMARK_CAPTURE(Engine, GeoToCorranNorthLambert, 22, 48.0, -90.3);
BENCHMARK_CAPTURE(Library, GeoToCorranNorthLambert, 22, 48.0, -90.3);
BENCHMARK_CAPTURE(Engine, GeoToNad27Geo, 103, 45.3, -93.4);
BENCHMARK_CAPTURE(Library, GeoToNad27Geo, 103, 45.3, -93.4);

}  // namespace
}  // namespace ostrel
