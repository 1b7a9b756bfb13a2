#!/usr/bin/env bash
# Installs the build dependencies (Debian) and builds Ostrel into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libproj-dev libgeographiclib-dev libgdal-dev gdal-bin fonts-liberation poppler-utils
  dpkg-dev file man-db desktop-file-utils appstream python3 pkg-config
  pybind11-dev python3-dev python3-numpy python3-dask python3-distributed python3-pandas
  # scripts/window_scenarios.sh drives the windows on a real X server
  xvfb openbox xdotool imagemagick x11-utils python3-tk)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The fuzz targets are built as plain replay programs here, so that ctest
# feeds them their seed corpus; scripts/fuzz.sh does the real fuzzing.
# OSTREL_WERROR=ON (set by .ci/run) makes every compiler warning an error.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_FUZZ=ON \
  -DOSTREL_WERROR="${OSTREL_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
