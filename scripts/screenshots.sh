#!/bin/sh
# Renders every window of the program on the offscreen platform into
# docs/images/*.png. Run it again whenever a window changes.
#   scripts/screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target render_windows
QT_QPA_PLATFORM=offscreen "$build/render_windows" "$root/docs/images" \
  "$root/tests/fixtures/e2e/a_nad83_latlong.csv"
