// Time of one --inspect: a typed point in every catalogue system, with its
// factors and ranking, as the command line computes it (the datum grid held
// in memory, as after the program's first conversion).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "survey/inverse.h"
#include "survey/point_inspector.h"

namespace ostrel {
namespace {

InspectedPoint Point(int row, const char* north, const char* east, int notation) {
  InspectedPoint p;
  p.SourceRow = row;
  p.NorthText = north;
  p.EastText = east;
  p.Notation = notation;
  p.EllipsoidHeight = 250;
  return p;
}

void InspectLatLong(benchmark::State& state) {
  DatumGrid grid(std::filesystem::path(OSTREL_DATUM_GRID));
  const InspectedPoint point = Point(0, "452130.12345", "931520.5", 0);
  for (auto _ : state) {
    const Inspection inspection = InspectPoint(point, grid);
    benchmark::DoNotOptimize(inspection.Rows.data());
  }
}
BENCHMARK(InspectLatLong)->Unit(benchmark::kMicrosecond);

void InspectStatePlaneNad27(benchmark::State& state) {
  DatumGrid grid(std::filesystem::path(OSTREL_DATUM_GRID));
  InspectedPoint point = Point(106, "400000", "2000000", 0);  // Central zone, feet
  point.Feet = true;
  for (auto _ : state) {
    const Inspection inspection = InspectPoint(point, grid);
    benchmark::DoNotOptimize(inspection.Rows.data());
  }
}
BENCHMARK(InspectStatePlaneNad27)->Unit(benchmark::kMicrosecond);

void InverseCounty(benchmark::State& state) {
  DatumGrid grid(std::filesystem::path(OSTREL_DATUM_GRID));
  InverseQuestion q;
  q.From = Point(6, "82130.3", "153703.0", 0);
  q.NorthText2 = "85130.3";
  q.EastText2 = "159703.0";
  for (auto _ : state) benchmark::DoNotOptimize(ComputeInverse(q, grid).GroundDistance);
}
BENCHMARK(InverseCounty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
