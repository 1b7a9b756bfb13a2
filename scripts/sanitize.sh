#!/usr/bin/env bash
# Builds everything (the program, the tests and the fuzz seed replays) with
# gcc's AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the test suite there; any sanitizer report fails the run. The Python
# module is left out: Python would need the sanitizer's runtime preloaded.
#   scripts/sanitize.sh [ctest options ...]
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DOSTREL_BUILD_FUZZ=ON -DOSTREL_BUILD_BENCH=OFF -DOSTREL_BUILD_PYTHON=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/leak_suppressions.txt:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure "$@"
