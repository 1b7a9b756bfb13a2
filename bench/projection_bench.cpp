// Time per point of the transverse Mercator (UTM 15E, NAD83) and Lambert
// (North state plane, NAD83) projections, both directions.
#include <benchmark/benchmark.h>

#include "engine/lambert_conformal_conic.h"
#include "engine/transverse_mercator.h"
#include "text/constants.h"

namespace ostrel {
namespace {

ZoneDefinition Utm15() {
  ZoneDefinition z;
  z.Index = 1;
  z.Type = ProjectionType::T;
  z.CentralMeridian = -93 * RadiansPerDegree;
  z.FalseEasting = 500000;
  z.ScaleFactor = 0.9996;
  return z;
}

ZoneDefinition NorthStatePlane() {
  ZoneDefinition z;
  z.Index = 2;
  z.Type = ProjectionType::L;
  z.StandardParallel1 = 47.0333333333333 * RadiansPerDegree;
  z.StandardParallel2 = 48.6333333333333 * RadiansPerDegree;
  z.CentralMeridian = -93.1 * RadiansPerDegree;
  z.OriginLatitude = 46.5 * RadiansPerDegree;
  z.FalseNorthing = 100000;
  z.FalseEasting = 800000;
  return z;
}

// Each iteration moves the point a little, about 1 m, so that no result can
// be carried over from the previous call.
constexpr double Step = 1.5e-7;
constexpr int Cycle = 1024;

// What a point's conversion keeps: the position and the grid values.
struct Point {
  double latitude = 0;
  double longitude = 0;
  double northing = 0;
  double easting = 0;
  double convergence = 0;
  double scale = 0;
};

void ForwardOf(const TransverseMercator& tm, Point& p) {
  tm.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence);
}
void ForwardOf(const LambertConformalConic& lcc, Point& p) {
  lcc.Forward(p.latitude, p.longitude, p.northing, p.easting, p.convergence, p.scale);
}
// The transverse Mercator inverse starts from the previous point's latitude,
// as in a conversion.
void InverseOf(const TransverseMercator& tm, double northing, double easting, Point& p) {
  tm.Inverse(northing, easting, p.latitude, p.latitude, p.longitude, p.convergence);
}
void InverseOf(const LambertConformalConic& lcc, double northing, double easting, Point& p) {
  lcc.Inverse(northing, easting, p.latitude, p.longitude, p.convergence, p.scale);
}

template <class Projection>
void Forward(benchmark::State& state, const ZoneDefinition& zone, double latDeg, double lonDeg) {
  const Projection projection(zone);
  Point p;
  int i = 0;
  for (auto _ : state) {
    p.latitude = latDeg * RadiansPerDegree + Step * i;
    p.longitude = lonDeg * RadiansPerDegree - Step * i;
    ForwardOf(projection, p);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % Cycle;
  }
}

template <class Projection>
void Inverse(benchmark::State& state, const ZoneDefinition& zone, double latDeg, double lonDeg) {
  const Projection projection(zone);
  Point p;
  p.latitude = latDeg * RadiansPerDegree;
  p.longitude = lonDeg * RadiansPerDegree;
  ForwardOf(projection, p);
  const double northing0 = p.northing;
  const double easting0 = p.easting;
  int i = 0;
  for (auto _ : state) {
    InverseOf(projection, northing0 + i * 0.9, easting0 - i * 0.7, p);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % Cycle;
  }
}

void TransverseMercatorForward(benchmark::State& state) {
  Forward<TransverseMercator>(state, Utm15(), 45, -94);
}
void TransverseMercatorInverse(benchmark::State& state) {
  Inverse<TransverseMercator>(state, Utm15(), 45, -94);
}
void LambertForward(benchmark::State& state) {
  Forward<LambertConformalConic>(state, NorthStatePlane(), 47.5, -94);
}
void LambertInverse(benchmark::State& state) {
  Inverse<LambertConformalConic>(state, NorthStatePlane(), 47.5, -94);
}

BENCHMARK(TransverseMercatorForward);
BENCHMARK(TransverseMercatorInverse);
BENCHMARK(LambertForward);
BENCHMARK(LambertInverse);

}  // namespace
}  // namespace ostrel
