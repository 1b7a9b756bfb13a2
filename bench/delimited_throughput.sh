#!/bin/sh
# Times a copy of a 1,000,000-line standard-layout delimited file through the
# delimited reader and writer against a bare from_chars/to_chars copy loop
# (bare_copy) and awk doing a lighter job on the same file.
# Usage: bench/delimited_throughput.sh [build folder]   (default: build)
set -eu
build=${1:-build}
copy="$build/delimited_copy"
bare="$build/bare_copy"
[ -x "$copy" ] && [ -x "$bare" ] || { echo "build $copy and $bare first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
  srand(7);
  for (i = 1; i <= 1000000; i++) {
    printf "%.4f,%.4f,\"P %d\",%d,%.3f,%.3f,%.3f,code %d\r\n",
      4000000 + rand() * 1000000, 500000 + rand() * 900000, i, i,
      200 + rand() * 300, -30 + rand(), 170 + rand() * 300, i % 97
  }
}' > "$work/points.txt"

run() {
  label=$1
  shift
  best=
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@"
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$label: best of 3 $best s, $(echo "1000000 / $best / 1000" | bc) k lines/s"
  last=$best
}

run "ostrel delimited copy" "$copy" "$work/points.txt" "$work/copy.txt" 2>/dev/null
copied=$last
run "bare from_chars/to_chars copy" "$bare" "$work/points.txt" "$work/bare.txt"
echo "delimited copy / bare copy: $(echo "scale=2; $copied / $last" | bc)"
run "awk -F, print \$1+0 ..." sh -c "awk -F, '{print \$1+0 \",\" \$2+0 \",\" \$3 \",\" \$4}' '$work/points.txt' > '$work/awk.txt'"
head -2 "$work/copy.txt"
