// Per-call cost of the number and angle text rules on the hot paths of the
// writers and the report: latitude-longitude texts, linear values, rounding
// to 15 digits and reading numbers.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "text/angle_text.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {
namespace {

constexpr std::size_t ValueCount = 256;

// Angles over the state, in radians, and grid values in feet.
std::array<double, ValueCount> Angles() {
  std::array<double, ValueCount> values{};
  for (std::size_t i = 0; i < ValueCount; ++i) {
    // The product modulo 6000000 spreads the offsets over 0 to 6 degrees in millionths: i = 1
    // gives 339887, so 43.439887 degrees.
    const double degrees = 43.1 + static_cast<double>((i * 6180339887ULL) % 6000000) / 1e6;
    // Odd indices become -(degrees + 50), from -93.1 down to -99.1, and even indices stay
    // latitudes from 43.1 to under 49.1.
    values[i] = (i % 2 ? -degrees - 50 : degrees) * RadiansPerDegree;
  }
  return values;
}

std::array<double, ValueCount> GridValues() {
  std::array<double, ValueCount> values{};
  for (std::size_t i = 0; i < ValueCount; ++i) {
    // Values run from 100000 to about 2939117 feet, and dividing by 317 leaves fractions:
    // 899999999 / 317 is 2839116.7.
    values[i] = 100000 + static_cast<double>((i * 4142135623ULL) % 900000000) / 317.0;
  }
  return values;
}

void LatLongText(benchmark::State& state) {
  const auto angles = Angles();
  const int notation = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    // The string is made and destroyed inside the loop, so both are in the time.
    std::string text = FormatLatLong(angles[i++ % ValueCount], notation, 0);
    benchmark::DoNotOptimize(text);
  }
}
// One run for each notation, passed in through state.range(0).
BENCHMARK(LatLongText)->Arg(PackedDms)->Arg(DottedDms)->Arg(SpacedDms)->Arg(DecimalDegrees);

void SplitAngleOnly(benchmark::State& state) {
  const auto angles = Angles();
  DmsValues values;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SplitAngleValues(angles[i++ % ValueCount], values));
  }
}
BENCHMARK(SplitAngleOnly);

void RoundTo15Digits(benchmark::State& state) {
  const auto values = GridValues();
  std::size_t i = 0;
  for (auto _ : state) {
    // Dividing by 7 gives long fractions, for example 100000 / 7 is 14285.714285714..., beyond 15
    // digits.
    benchmark::DoNotOptimize(RoundToNumberText(values[i++ % ValueCount] / 7));
  }
}
BENCHMARK(RoundTo15Digits);

void LinearText(benchmark::State& state) {
  const auto values = GridValues();
  const int accuracy = static_cast<int>(state.range(0));
  // One buffer of NumberTextCapacity bytes is reused by every call.
  char text[NumberTextCapacity];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteToAccuracy(text, values[i++ % ValueCount], accuracy));
  }
}
BENCHMARK(LinearText)->Arg(0)->Arg(3);

void NumberTextOf(benchmark::State& state) {
  const auto values = GridValues();
  char text[NumberTextCapacity];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteNumberText(text, values[i++ % ValueCount] / 7));
  }
}
BENCHMARK(NumberTextOf);

void ReadNumber(benchmark::State& state) {
  // The last text has spaces on both sides.
  const std::array<std::string, 4> texts{"4123456.1234", "-29.123", "523456.789", "  45.25 "};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseLenient(texts[i++ % texts.size()]));
  }
}
BENCHMARK(ReadNumber);

}  // namespace
}  // namespace ostrel
