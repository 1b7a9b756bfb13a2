// The same conversions as convert_point_bench, run by PROJ in-process, for a
// reference figure.
// The pipelines match the zones' projections and parameters; the county
// surface height is folded into the scale factor, which costs the same.
//   build/proj_reference [--benchmark_filter=...]   (grid cases need
//   OSTREL_NTV2_GRID=<file made by bench/ntv2_from_grid.py>)
#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int Cycle = 1024;
constexpr double AngleStep = 1.5e-7;  // radians, as in convert_point_bench
constexpr double DegreesToRadians = 0.017453292519943295;

const std::string NorthStatePlane =
    "+proj=lcc +lat_1=47.0333333333333 +lat_2=48.6333333333333 +lat_0=46.5 +lon_0=-93.1 "
    "+x_0=800000 +y_0=100000 +ellps=GRS80";
const std::string CorranNorth =
    "+proj=lcc +lat_1=47.9333333333333 +lat_2=48.1666666666667 +lat_0=47.8833333333333 "
    "+lon_0=-90.25 +x_0=152400.3048 +y_0=30480.061 +a=6378647.541 +rf=298.257222101";

// Runs one pipeline on points near (latitude, longitude) in degrees; a grid
// source first goes through `toSource` to get its start point.
void Run(benchmark::State& state, const std::string& pipeline, double latitude, double longitude,
         const std::string& toSource) {
  PJ_CONTEXT* context = proj_context_create();
  PJ* p = proj_create(context, pipeline.c_str());
  if (!p) {
    state.SkipWithError("PROJ refused the pipeline");
    proj_context_destroy(context);
    return;
  }
  PJ_COORD start = proj_coord(longitude * DegreesToRadians, latitude * DegreesToRadians, 0, 0);
  double step = AngleStep;
  if (!toSource.empty()) {
    PJ* forward = proj_create(context, toSource.c_str());
    start = proj_trans(forward, PJ_FWD, start);
    proj_destroy(forward);
    step = 1.0;
  }
  int i = 0;
  for (auto _ : state) {
    PJ_COORD c = start;
    c.xy.x -= step * i;
    c.xy.y += step * i;
    benchmark::DoNotOptimize(proj_trans(p, PJ_FWD, c));
    i = (i + 1) % Cycle;
  }
  proj_destroy(p);
  proj_context_destroy(context);
}

std::string Grid() {
  const char* file = std::getenv("OSTREL_NTV2_GRID");
  return file ? file : "";
}

void GeoToNorthStatePlane(benchmark::State& s) { Run(s, NorthStatePlane, 47.5, -94, ""); }
void GeoToUtm15(benchmark::State& s) { Run(s, "+proj=utm +zone=15 +ellps=GRS80", 45, -94, ""); }
void GeoToAlderCountyTm(benchmark::State& s) {
  Run(s,
      "+proj=tmerc +lat_0=46.1541666666667 +lon_0=-93.4325 +k_0=1.0000593 "
      "+x_0=152409.357 +y_0=30481.872 +ellps=GRS80",
      46.3, -93.4, "");
}
void GeoToCorranNorthShoreOblique(benchmark::State& s) {
  Run(s,
      "+proj=omerc +lat_0=46.5 +lonc=-89.3277777777778 +alpha=62 +gamma=62 +k_0=0.99973 "
      "+x_0=-6187452.376 +y_0=-3505207.011 +ellps=GRS80",
      47.7, -90.3, "");
}
void NorthStatePlaneToCorranNorthLambert(benchmark::State& s) {
  Run(s, "+proj=pipeline +step +inv " + NorthStatePlane + " +step " + CorranNorth, 48.0, -90.3,
      NorthStatePlane);
}
void Nad83GeoToNad27GeoIterated(benchmark::State& s) {
  if (Grid().empty()) {
    s.SkipWithError("set OSTREL_NTV2_GRID to the grid made by bench/ntv2_from_grid.py");
    return;
  }
  Run(s, "+proj=hgridshift +inv +grids=" + Grid(), 45.3, -93.4, "");
}

BENCHMARK(GeoToNorthStatePlane);
BENCHMARK(GeoToUtm15);
BENCHMARK(GeoToAlderCountyTm);
BENCHMARK(GeoToCorranNorthShoreOblique);
BENCHMARK(NorthStatePlaneToCorranNorthLambert);
BENCHMARK(Nad83GeoToNad27GeoIterated);

}  // namespace
