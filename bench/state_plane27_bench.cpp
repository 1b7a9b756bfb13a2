// Per-point cost of the NAD27 state plane and oblique Mercator conversions.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "engine/oblique_mercator.h"
#include "engine/state_plane27.h"
#include "text/constants.h"

namespace ostrel {
namespace {

constexpr std::size_t PointCount = 64;

// Positions spread over the North state plane zone and the North Shore zones,
// with seconds of arc that are not whole, as surveyed points have them.
std::array<GeodeticState, PointCount> Positions() {
  std::array<GeodeticState, PointCount> points{};
  for (std::size_t i = 0; i < PointCount; ++i) {
    const double step = static_cast<double>(i);
    points[i].Latitude = (46.6 + 0.0250123457 * step) * RadiansPerDegree;
    points[i].Longitude = (-92.4 + 0.0400987654 * step) * RadiansPerDegree;
  }
  return points;
}

ZoneDefinition NorthShoreZone() {
  ZoneDefinition z;
  z.Type = ProjectionType::O;
  z.StandardParallel1 = 62 * RadiansPerDegree;
  z.CentralMeridian = -89.3277777777778 * RadiansPerDegree;
  z.OriginLatitude = 46.5 * RadiansPerDegree;
  z.SurfaceHeight = -1693.167;
  z.FalseNorthing = -3505207.011;
  z.FalseEasting = -6187452.376;
  z.ScaleFactor = 1;
  return z;
}

void StatePlane27Forward(benchmark::State& state) {
  const StatePlane27 zone('N');
  auto points = Positions();
  std::size_t i = 0;
  for (auto _ : state) {
    GeodeticState& s = points[i++ % PointCount];
    zone.Forward(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(StatePlane27Forward);

void StatePlane27Inverse(benchmark::State& state) {
  const StatePlane27 zone('N');
  auto points = Positions();
  for (GeodeticState& s : points) zone.Forward(s);
  std::size_t i = 0;
  for (auto _ : state) {
    GeodeticState& s = points[i++ % PointCount];
    zone.Inverse(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(StatePlane27Inverse);

void ObliqueMercatorForward(benchmark::State& state) {
  const ObliqueMercator zone(NorthShoreZone());
  auto points = Positions();
  std::size_t i = 0;
  for (auto _ : state) {
    GeodeticState& s = points[i++ % PointCount];
    double northing = 0;
    double easting = 0;
    zone.Forward(s, northing, easting);
    benchmark::DoNotOptimize(northing);
    benchmark::DoNotOptimize(easting);
  }
}
BENCHMARK(ObliqueMercatorForward);

void ObliqueMercatorInverse(benchmark::State& state) {
  const ObliqueMercator zone(NorthShoreZone());
  auto points = Positions();
  std::array<double, PointCount> northings{};
  std::array<double, PointCount> eastings{};
  for (std::size_t k = 0; k < PointCount; ++k) {
    zone.Forward(points[k], northings[k], eastings[k]);
  }
  GeodeticState s;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % PointCount;
    zone.Inverse(northings[k], eastings[k], s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(ObliqueMercatorInverse);

}  // namespace
}  // namespace ostrel
