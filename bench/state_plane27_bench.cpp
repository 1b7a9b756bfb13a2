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

// A position and what a projection gives for it.
struct Point {
  double latitude = 0;
  double longitude = 0;
  double northing = 0;
  double easting = 0;
  double convergence = 0;
  double scale = 0;
};

// Positions spread over the North state plane zone and the North Shore zones,
// with seconds of arc that are not whole, as surveyed points have them.
std::array<Point, PointCount> Positions() {
  std::array<Point, PointCount> points{};
  for (std::size_t i = 0; i < PointCount; ++i) {
    const double step = static_cast<double>(i);
    points[i].latitude = (46.6 + 0.0250123457 * step) * RadiansPerDegree;
    points[i].longitude = (-92.4 + 0.0400987654 * step) * RadiansPerDegree;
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
    Point& p = points[i++ % PointCount];
    zone.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence, p.scale);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(StatePlane27Forward);

void StatePlane27Inverse(benchmark::State& state) {
  const StatePlane27 zone('N');
  auto points = Positions();
  for (Point& p : points) {
    zone.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence, p.scale);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Point& p = points[i++ % PointCount];
    zone.Inverse(p.northing, p.easting, p.latitude, p.longitude, p.convergence, p.scale);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(StatePlane27Inverse);

void ObliqueMercatorForward(benchmark::State& state) {
  const ObliqueMercator zone(NorthShoreZone());
  auto points = Positions();
  std::size_t i = 0;
  for (auto _ : state) {
    Point& p = points[i++ % PointCount];
    zone.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence);
    benchmark::DoNotOptimize(p.northing);
    benchmark::DoNotOptimize(p.easting);
  }
}
BENCHMARK(ObliqueMercatorForward);

// Each inverse starts from the previous point's latitude, as in a conversion.
void ObliqueMercatorInverse(benchmark::State& state) {
  const ObliqueMercator zone(NorthShoreZone());
  auto points = Positions();
  for (Point& p : points) {
    zone.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence);
  }
  Point result;
  std::size_t i = 0;
  for (auto _ : state) {
    const Point& p = points[i++ % PointCount];
    zone.Inverse(p.northing, p.easting, result.latitude, result.latitude, result.longitude,
                 result.convergence);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(ObliqueMercatorInverse);

}  // namespace
}  // namespace ostrel
