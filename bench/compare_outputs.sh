#!/usr/bin/env bash
# Runs two ostrel binaries on the same random points in many configurations
# and compares their output and report files byte for byte. Use it before
# and after any change to a hot path: speed never buys a changed digit.
#   bench/compare_outputs.sh OLD_OSTREL NEW_OSTREL [points]   (default 1000000)
#   ONLY=sp27 bench/...   runs only the configurations whose name holds that text
#   NEW_OPTIONS=-J2 bench/...   adds those options to the new binary's command
#                               lines (e.g. the cores of a file job)
#   OLD_OPTIONS=-J1 bench/...   likewise for the old binary's command lines
#   LINE_END=lf bench/...   writes the sources with LF line ends (CR LF by default)
# Each binary needs VlDatum.dat beside it. Dates and times of the run are
# masked; nothing else is. Exits 1 when any file differs.
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
points=${3:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Latitudes and longitudes over the state and a little beyond the datum
# grid's box, in decimal degrees and in packed DDMMSS.sssss. One point in
# eight sits on a minute or second boundary, where carries and ties happen.
python3 - "$points" <<'PY'
import os, random, sys
n = int(sys.argv[1])
end = "\n" if os.environ.get("LINE_END") == "lf" else "\r\n"
rnd = random.Random(11)
def packed(deg):
    sign = "-" if deg < 0 else ""
    deg = abs(deg)
    d = int(deg); m = int((deg - d) * 60); s = ((deg - d) * 60 - m) * 60
    return f"{sign}{d * 10000 + m * 100 + s:.6f}"
edges = [0.0, 59.999995, 59.9999949, 59.99995, 59.9995, 59.995, 0.000004, 0.5, 30.0]
with open("dd.csv", "w", newline="") as dd, open("dms.csv", "w", newline="") as dms:
    for i in range(n):
        lat = rnd.uniform(40.5, 50.5)
        lon = -rnd.uniform(86.5, 100.5)
        if i % 8 == 0:
            s = rnd.choice(edges)
            lat = int(lat) + rnd.randrange(60) / 60 + s / 3600
            lon = -(int(-lon) + rnd.randrange(60) / 60 + rnd.choice(edges) / 3600)
        elev = rnd.choice([0, 0, round(rnd.uniform(150, 600), rnd.randrange(5)), 2.5, -0.0005])
        geoid = rnd.choice([0, round(rnd.uniform(-32, -20), 3), -27.5])
        ellh = rnd.choice([0, round(rnd.uniform(120, 580), 4)])
        name = rnd.choice(["P", "Monument ", "A long point description beyond 25", ""]) + str(i)
        number = str(i + 1) if i % 50 else str(10 ** 10 + i)
        rest = f"code {i % 97}"
        dd.write(f"{lat:.10f},{lon:.10f},{name},{number},{elev},{geoid},{ellh},{rest}{end}")
        dms.write(f"{packed(lat)},{packed(lon)},{name},{number},{elev},{geoid},{ellh},{rest}{end}")
PY

failures=0
mask='s#[0-9]{2}/[0-9]{2}/[0-9]{4}#mm/dd/yyyy#g; s#[0-9]{2}:[0-9]{2}:[0-9]{2}#hh:mm:ss#g'
# run NAME SOURCE TARGET ARGS...: both binaries, then the comparison.
run() {
  local name=$1 source=$2 target=$3
  shift 3
  case $name in *"${ONLY:-}"*) ;; *) keep=; return ;; esac
  local side binary status extra
  for side in old new; do
    binary=$old
    read -ra extra <<<"${OLD_OPTIONS:-}"
    if [ "$side" = new ]; then
      binary=$new
      read -ra extra <<<"${NEW_OPTIONS:-}"
    fi
    status=0
    "$binary" "$source" "$target" -Q -SUE -TUE "$@" "${extra[@]}" -R"$name.rpt" 2>"$name.err" || status=$?
    echo "$status" >>"$name.err"
    mkdir -p "$side"
    # The run's date and time (report heading, waypoint lines) are masked.
    sed -E "$mask" "$target" >"$side/$name.out" 2>/dev/null || : >"$side/$name.out"
    sed -E "$mask" "$name.rpt" >"$side/$name.rpt" 2>/dev/null || : >"$side/$name.rpt"
    rm -f "$target"
    mv "$name.err" "$side/$name.err"
    rm -f "$name.rpt"
  done
  local verdict=same
  for kind in out rpt err; do
    if ! cmp -s "old/$name.$kind" "new/$name.$kind"; then
      verdict="DIFFERENT ($kind)"
      failures=$((failures + 1))
      diff "old/$name.$kind" "new/$name.$kind" | head -6 || true
    fi
  done
  printf '%-28s exit %s %10s bytes out %10s bytes report  %s\n' "$name" "$(tail -1 "new/$name.err")" \
    "$(stat -c %s "new/$name.out")" "$(stat -c %s "new/$name.rpt")" "$verdict"
  # The old output stays only where a later run reads it as its source.
  [ -z "${keep:-}" ] || cp "old/$name.out" "$keep"
  rm -f "old/$name.out" "old/$name.rpt" "new/$name.out" "new/$name.rpt"
  keep=
}

dd="-SF2 -F4"
dms="-SF2 -F1"
# Geographic sources, every accuracy row, feet and metres, both datums.
run ll83-ll83-dd-a1          dd.csv  ll.csv   $dd  -TF2 -SP1 -TP1 -A1
run ll83-ll83-dms-a2         dms.csv ll.csv   $dms -TF2 -SP1 -TP1 -A2
run ll83-ll27-dd-a6          dd.csv  ll.csv   $dd  -TF2 -SP1 -TP104 -A6
keep=sp83.src run ll83-sp83n-ft-a1         dd.csv  sp83.csv $dd  -TF2 -SP1 -TP3 -TUE -A1
keep=utm.src run ll83-utm83-m-a2          dd.csv  utm.csv  $dd  -TF2 -SP1 -TP2 -TUM -A2
run ll27-utm83-m-a3          dd.csv  utm.csv  $dd  -TF2 -SP104 -TP2 -TUM -A3
keep=sp27.src run ll83-sp27n-ft-a1         dd.csv  sp27.csv $dd  -TF2 -SP1 -TP106 -TUE -A1
run ll83-sp27c-m-a4          dms.csv sp27.csv $dms -TF2 -SP1 -TP107 -TUM -A4
run ll83-county-tm-ft-a5     dd.csv  cty.csv  $dd  -TF2 -SP1 -TP6 -TUE -A5
keep=cty.src run ll83-county-lcc-m-a1     dd.csv  cty.csv  $dd  -TF2 -SP1 -TP8 -TUM -A1
run ll83-county-om-ft-a2     dd.csv  cty.csv  $dd  -TF2 -SP1 -TP25 -TUE -A2
keep=prj.src run ll83-project27-ft-a1     dd.csv  prj.csv  $dd  -TF2 -SP1 -TP111 -TUE -A1
run ll27-utm27-14-ft-a3      dd.csv  utm.csv  $dd  -TF2 -SP104 -TP265 -TUE -A3
# Other writers of latitude and longitude.
run ll83-mxf-a1              dd.csv  ll.mxf   $dd  -TF13 -SP1 -TP1 -A1
run ll83-waypoints-a1        dd.csv  ll.txt   $dd  -TF14 -SP1 -TP1 -A1
run ll83-bluebook-a1         dd.csv  ll.bb    $dd  -TF4 -SP1 -TP1 -A1
run ll83-sdms-a2             dd.csv  ll.sdms  $dd  -TF5 -SP1 -TP1 -A2
run ll83-delorme-a1          dd.csv  ll.dlm   $dd  -TF7 -SP1 -TP1 -A1
run ll83-sp83n-80col-a2      dd.csv  sp.80    $dd  -TF3 -SP1 -TP3 -A2
# Grid sources: the old binary's grid output (kept above) read back, both directions.
run sp83n-ll83-ft-a1         sp83.src ll.csv  -SF2 -TF2 -SP3 -TP1 -SUE -A1
run sp27n-ll83-ft-a2         sp27.src ll.csv  -SF2 -TF2 -SP106 -TP1 -SUE -A2
run sp27n-sp83n-ft-a1        sp27.src sp.csv  -SF2 -TF2 -SP106 -TP3 -SUE -TUE -A1
run county-ll27-m-a3         cty.src  ll.csv  -SF2 -TF2 -SP8 -TP104 -SUM -A3
run project27-sp27n-ft-a1    prj.src  sp.csv  -SF2 -TF2 -SP111 -TP106 -SUE -TUE -A1
run project27-ll83-ft-a4     prj.src  ll.csv  -SF2 -TF2 -SP111 -TP1 -SUE -A4
run utm83-sp27s-m-a2         utm.src  sp.csv  -SF2 -TF2 -SP2 -TP108 -SUM -TUM -A2

echo "$failures difference(s)"
[ "$failures" -eq 0 ]
