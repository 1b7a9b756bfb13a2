#!/usr/bin/env bash
# The engine's time per point on each processor: the single-point benchmark
# pinned to one processor after another. On a shared virtual machine the
# processors' speeds can differ by half for minutes at a time; a figure that
# compares one core with several (-J1 against -J2) means something only when
# they agree, before and after it.
#   bench/core_speeds.sh [build folder]   (default build)
set -euo pipefail
build=${1:-build}
for cpu in $(seq 0 $(($(nproc) - 1))); do
  printf 'processor %s: ' "$cpu"
  taskset -c "$cpu" "$build/convert_point_bench" --benchmark_filter=Nad83GeoToNorthStatePlane \
    --benchmark_min_time=0.5 2>/dev/null | awk '/Nad83GeoToNorthStatePlane/ {print $4, $5, "per point"}'
done
