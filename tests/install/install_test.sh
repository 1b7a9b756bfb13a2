#!/usr/bin/env bash
# Installs the built program into a temporary prefix with cmake --install and,
# separately, unpacks the Debian package built by cpack. Each installed copy
# converts the README's example from a folder outside the build, finds (or
# misses) its datum grid in share/ostrel/, and its desktop entry, metainfo and
# man page pass their checkers.
# Arguments: build folder, source folder, cmake, cpack, application id, version
# and the Python the module is built for (none: the module is not built).
set -euo pipefail
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
cmake=$3
cpack=$4
id=$5
version=$6
python=${7:-}

work=$(mktemp -d)
work=$(cd "$work" && pwd -P)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "FAIL ($layout): $*" >&2
  exit 1
}

example=(survey_nad83.csv north.csv -B -SF2 -TF2 -SP1 -TP3 -SUE -TUE -Rnorth.rpt)

# libostrel of one installed copy ($1): the shared library with its SONAME, a
# program built with its CMake package and one with its pkg-config file, and
# the Python module, which finds the library and the grid of its installation.
check_library() {
  local root=$1 library
  library=$(find "$root/lib" -name libostrel.so.1 | head -1)
  [ -n "$library" ] || fail "libostrel.so.1 is not installed"
  local libdir
  libdir=$(dirname "$library")
  objdump -p "$library" | grep -q "SONAME *libostrel.so.1$" || fail "libostrel has no SONAME libostrel.so.1"
  [ -f "$root/include/ostrel/ostrel.h" ] || fail "include/ostrel/ostrel.h is not installed"
  local expected="665598.837 2557591.813"
  # The consumers are compiled as the tree was (a sanitizer build's library
  # needs the sanitizer's runtime in the program).
  local cxxflags ldflags
  cxxflags=$(sed -n 's/^CMAKE_CXX_FLAGS:STRING=//p' "$build/CMakeCache.txt")
  ldflags=$(sed -n 's/^CMAKE_EXE_LINKER_FLAGS:STRING=//p' "$build/CMakeCache.txt")
  local consumer="$work/consumer-$(basename "$(dirname "$root")")"
  "$cmake" -S "$source/tests/install/library_consumer" -B "$consumer" -DCMAKE_PREFIX_PATH="$root" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    >"$work/consumer.log" 2>&1 || fail "find_package(Ostrel) failed: $(cat "$work/consumer.log")"
  "$cmake" --build "$consumer" >"$work/consumer.log" 2>&1 || fail "the consumer did not build: $(cat "$work/consumer.log")"
  [ "$("$consumer/consumer")" = "$expected" ] || fail "the CMake consumer printed: $("$consumer/consumer" 2>&1)"
  local flags
  flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs ostrel) || fail "pkg-config found no ostrel"
  # shellcheck disable=SC2086
  c++ -std=c++17 $cxxflags "$source/tests/install/library_consumer/consumer.cpp" $flags $ldflags \
    -Wl,-rpath,"$libdir" \
    -o "$consumer/by-pkg-config" || fail "the pkg-config consumer did not build"
  [ "$("$consumer/by-pkg-config")" = "$expected" ] || fail "the pkg-config consumer printed something else"
  if [ -n "$python" ]; then
    local module
    module=$(find "$root/lib" -name 'ostrel.cpython-*.so' | head -1)
    [ -n "$module" ] || fail "the Python module is not installed"
    local printed
    printed=$(cd "$work" && PYTHONPATH=$(dirname "$module") "$python" -c '
import numpy as np, ostrel
n, e = ostrel.Converter(1, 3, "m", "ftUS").convert(np.array([47.42503429]), np.array([-93.37098422]))
r = ostrel.Converter(1, 106).convert(np.array([45.0]), np.array([-94.0]), details=True)
print(round(float(n[0])), round(float(e[0])), int(r["status"][0]))') || fail "the installed module failed"
    [ "$printed" = "665599 2557592 0" ] || fail "the installed module printed: $printed"
  fi
}

# $1: the folder holding bin/ and share/ of one installed copy.
check_installed() {
  local root=$1
  local files=(bin/ostrel libexec/ostrel/ostrel-main libexec/ostrel/ostrel-definitions libexec/ostrel/ostrel-survey
    lib/ostrel/ostrel-gis.so
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/ostrel.1
    share/doc/ostrel/user_guide.md)
  for size in 48 128 256; do files+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
  for f in "${files[@]}"; do
    [ -f "$root/$f" ] || fail "$f is not installed"
  done
  check_library "$root"
  # The command users run starts without Qt; the main program it starts has it.
  local needed
  needed=$(objdump -p "$root/bin/ostrel")
  ! grep -q "NEEDED *libQt" <<<"$needed" || fail "bin/ostrel loads Qt"
  needed=$(objdump -p "$root/libexec/ostrel/ostrel-main")
  grep -q "NEEDED *libQt6Widgets" <<<"$needed" || fail "libexec/ostrel/ostrel-main does not load Qt"

  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry refused"
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo refused"
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/share/man/man1/ostrel.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page warnings: $warnings"

  local run
  run=$(mktemp -d -p "$work")
  cp "$source/examples/survey_nad83.csv" "$run/"
  (cd "$run" && "$root/bin/ostrel" "${example[@]}") >"$run/said" 2>&1 ||
    fail "the example exited with $?: $(cat "$run/said")"
  [ ! -s "$run/said" ] || fail "the example printed: $(cat "$run/said")"
  cmp "$run/north.csv" "$source/tests/fixtures/install/north.csv" || fail "north.csv differs"
  [ -s "$run/north.rpt" ] || fail "no report file"
  local definition
  definition=$("$root/bin/ostrel" --definition 2 --as proj -TUM) ||
    fail "--definition exited with $?"
  [ "$definition" = "+proj=utm +zone=15 +datum=NAD83 +units=m +no_defs +type=crs" ] ||
    fail "--definition printed: $definition"

  # The GIS formats' plugin is found in ../lib/ostrel/.
  (cd "$run" && "$root/bin/ostrel" survey_nad83.csv points.gpkg -Q -SF2 -TF18 -SP1 -TP7 -SUE -TUE) \
    >"$run/said" 2>&1 || fail "the GeoPackage job exited with $?: $(cat "$run/said")"
  [ -s "$run/points.gpkg" ] || fail "no GeoPackage written"

  local inspected
  inspected=$("$root/bin/ostrel" --inspect 450600 931800 --json) || fail "--inspect exited with $?"
  grep -q '"name": "Ambrose County"' <<<"$inspected" || fail "--inspect printed: $inspected"

  if [ -f "$build/VlDatum.dat" ]; then
    [ -f "$root/share/ostrel/VlDatum.dat" ] || fail "the datum grid is not installed"
    # The survey program in libexec/ostrel/ finds the grid in share/ostrel/.
    grep -q '"row": 106, [^}]*"northing": [0-9-]' <<<"$inspected" ||
      fail "--inspect gave no NAD27 state plane figures: $inspected"
    (cd "$run" && "$root/bin/ostrel" survey_nad83.csv nad27.csv -Q -SF2 -TF2 -SP1 -TP106 -SUE -TUE) ||
      fail "NAD83 to NAD27 with the installed grid exited with $?"
    [ -s "$run/nad27.csv" ] || fail "no NAD27 output"

    mv "$root/share/ostrel/VlDatum.dat" "$work/grid"
    local status=0
    (cd "$run" && "$root/bin/ostrel" survey_nad83.csv nad27.csv -B -SF2 -TF2 -SP1 -TP106 -SUE -TUE) \
      2>"$run/said" || status=$?
    mv "$work/grid" "$root/share/ostrel/VlDatum.dat"
    [ "$status" -eq 1 ] || fail "a missing grid exited with $status"
    grep -qF "VlDatum.dat Error: " "$run/said" || fail "no grid message: $(cat "$run/said")"
    grep -qF "is not present in: $root/bin or $root/share/ostrel" "$run/said" ||
      fail "the grid message does not name both folders: $(cat "$run/said")"
  fi

  # An installed program keeps its layouts in the configuration folder even
  # where it may write its own folder (root may write any); a relative
  # XDG_CONFIG_HOME is no configuration folder, ~/.config is.
  if [ -f "$root/share/ostrel/VlDatum.dat" ]; then
    rm -f "$root/bin/Ostrel.cdf"
    local own="$run/own"
    mkdir -p "$own/points"
    cp "$source/examples/survey_nad83.csv" "$own/points/"
    (cd "$own/points" && env HOME="$own" XDG_CONFIG_HOME="$own/config" \
      "$root/bin/ostrel" "${example[@]}") || fail "the example in a writable installation exited with $?"
    [ -f "$own/config/ostrel/Ostrel.cdf" ] || fail "Ostrel.cdf not in the configuration folder"
    [ ! -e "$root/bin/Ostrel.cdf" ] || fail "Ostrel.cdf written beside the installed program"
    (cd "$own/points" && env HOME="$own" XDG_CONFIG_HOME=config "$root/bin/ostrel" "${example[@]}") ||
      fail "the example with a relative XDG_CONFIG_HOME exited with $?"
    [ -f "$own/.config/ostrel/Ostrel.cdf" ] || fail "a relative XDG_CONFIG_HOME was not ignored"
    [ ! -e "$own/points/config" ] || fail "a relative XDG_CONFIG_HOME was used"
  fi

  # A program folder the user cannot write: the layouts go to the user's
  # configuration folder. Root writes anywhere, so root runs this as nobody.
  local user=()
  if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || return 0
    user=(runuser -u nobody --)
  fi
  rm -f "$root/bin/Ostrel.cdf"
  local home="$run/home"
  mkdir -p "$home/points"
  cp "$source/examples/survey_nad83.csv" "$home/points/"
  chmod -R a+rX "$work"
  chmod -R a+rwx "$home"
  chmod a-w "$root/bin"
  (cd "$home/points" && "${user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/config" \
    "$root/bin/ostrel" "${example[@]}") || fail "the example in a read-only installation exited with $?"
  chmod u+w "$root/bin"
  [ -f "$home/config/ostrel/Ostrel.cdf" ] || fail "Ostrel.cdf not in the configuration folder"
  [ ! -e "$root/bin/Ostrel.cdf" ] || fail "Ostrel.cdf written beside the program"
}

layout="cmake --install"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check_installed "$work/prefix"

layout="Debian package"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
package="$work/package/ostrel_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $(basename "$package"): $(ls "$work/package")"
fields=$(dpkg-deb --field "$package" Depends Maintainer Section Description)
for field in "Depends: .*libc6" "Depends: .*libproj" "Depends: .*libgeographiclib" "Maintainer: ." "Section: science" "Description: ."; do
  grep -q "^$field" <<<"$fields" || fail "control field missing: $field"
done
dpkg-deb -x "$package" "$work/deb"
check_installed "$work/deb/usr"
