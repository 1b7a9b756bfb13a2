#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a while.
#   scripts/fuzz.sh [seconds per target, default 60] [target names ...]
# Each target grows its own corpus in build-fuzz/corpus/<target>/, starting
# from fuzz/corpus/<target>/ and the test fixtures; a finding is written to
# build-fuzz/findings/ and ends the script with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh needs clang (Debian: apt-get install clang)" >&2
  exit 2
fi

seconds="${1:-60}"
shift || true

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    [ -e "$source" ] || continue
    targets+=("$(basename "$source" .cpp)")
  done
fi

# Only the fuzz targets: the windows are not fuzzed.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_BUILD_FUZZ=ON -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel 2 --target "${targets[@]}"

mkdir -p build-fuzz/findings
status=0
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  seeds=(tests/fixtures)
  [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target" "${seeds[@]}")
  echo "== $target: ${seconds}s"
  if ! "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "${seeds[@]}"; then
    status=1
  fi
done
exit $status
