/*
 * Times each direction of the datum shift per point over 1024 positions in the box the shift
 * covers. BM_Shift is instantiated once per shift function. It reads the grid file once before the
 * timed loop and skips the run if the file is missing or unreadable. Each iteration copies a fresh
 * point, so no result feeds the next call.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <filesystem>

#include "engine/datum_shift.h"
#include "text/constants.h"

namespace {

using ostrel::GeodeticState;

// Points spread over the box the shift is applied in, 41 to 50 N and 87 to 100 W.
std::array<GeodeticState, 1024> SpreadPoints() {
  std::array<GeodeticState, 1024> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    // i % 32 picks the row and i / 32 the column, each running from 0 to 1, and the top row sits
    // at 49.999 N.
    const double north = static_cast<double>(i % 32) / 31;
    const double west = static_cast<double>(i / 32) / 31;
    points[i].Latitude = (41 + 8.999 * north) * ostrel::RadiansPerDegree;
    points[i].Longitude = -(87 + 13 * west) * ostrel::RadiansPerDegree;
  }
  return points;
}

template <ostrel::ShiftStatus (*Shift)(ostrel::DatumGrid&, GeodeticState&)>
void BM_Shift(benchmark::State& state) {
  if (!std::filesystem::exists(OSTREL_DATUM_GRID)) {
    state.SkipWithError("VlDatum.dat is missing beside the program");
    return;
  }
  ostrel::DatumGrid grid(OSTREL_DATUM_GRID);
  if (!grid.Refresh()) {
    state.SkipWithError("VlDatum.dat could not be read");
    return;
  }
  const auto points = SpreadPoints();
  std::size_t next = 0;
  for (auto _ : state) {
    GeodeticState s = points[next++ % points.size()];
    benchmark::DoNotOptimize(Shift(grid, s));
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Shift<&ostrel::Nad27ToNad83>)->Name("Nad27ToNad83");
BENCHMARK(BM_Shift<&ostrel::Nad83ToNad27>)->Name("Nad83ToNad27");

}  // namespace
