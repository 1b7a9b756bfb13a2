#!/bin/sh
# Renders every window of the program on the offscreen platform, at scale 1
# into docs/images/*.png (the pictures of the README and the guide) and at
# scale 2 into <build folder>/screenshots/scale2/, to look at both. The
# screen is 1280 x 720 at either scale (2560 x 1440 pixels at scale 2), the
# smallest screen every window must fit. The surveyor's windows and the plot
# are copied into docs/images at scale 2 too. SCREENSHOT_PLATFORM chooses
# another platform than offscreen (xcb, to render on a real X server). Run it
# again whenever a window changes.
#   scripts/screenshots.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target render_windows
example="$root/tests/fixtures/e2e/a_nad83_latlong.csv"
mkdir -p "$build/screenshots"
for scale in 1 2; do
  screen="$build/screenshots/screen$scale.json"
  printf '{"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %d, "height": %d,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' $((1280 * scale)) $((720 * scale)) \
    > "$screen"
  folder="$root/docs/images"
  [ "$scale" = 1 ] || folder="$build/screenshots/scale$scale"
  platform="offscreen:configfile=$screen"
  [ -z "${SCREENSHOT_PLATFORM:-}" ] || platform=$SCREENSHOT_PLATFORM
  QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=$scale \
    "$build/render_windows" "$folder" "$example"
done
# The surveyor's windows and the plot are shown at both scales.
for window in point_inspector inverse_window output_plot; do
  cp "$build/screenshots/scale2/$window.png" "$root/docs/images/${window}_scale2.png"
done
