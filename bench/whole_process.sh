#!/usr/bin/env bash
# Times whole conversions of the built ostrel on generated point files and
# compares them with PROJ (proj-bin, installed for this comparison only).
#   bench/whole_process.sh [points]     (default 1000000)
#   bench/whole_process.sh --memory     (peak memory for 1,000 and 10,000,000 points)
#   bench/whole_process.sh --gis [points]
#                                       (GeoPackage, Shapefile and GeoJSON targets against
#                                        ogr2ogr writing the same points from a CSV file)
#   bench/whole_process.sh --gpkg-scaling [points]
#                                       (a GeoPackage target of the points and of twice as
#                                        many, against the same job to a comma-delimited file)
# Prints elapsed and CPU (user + system) seconds, points per CPU second and
# peak resident memory of each run. The machine is shared, so the CPU time is
# the steadier figure.
set -euo pipefail
cd "$(dirname "$0")/.."
memory=false
gis=false
scaling=false
if [ "${1:-}" = --memory ]; then memory=true; shift; fi
if [ "${1:-}" = --gis ]; then gis=true; shift; fi
if [ "${1:-}" = --gpkg-scaling ]; then scaling=true; shift; fi
points=${1:-1000000}
ostrel=$PWD/build/ostrel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Points spread over the state: NAD83 (and NAD27) decimal degrees.
generate() {  # points, csv, txt
  python3 - "$@" <<'PY'
import sys
n, csv_name, txt_name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
with open(csv_name, "w", newline="") as csv, open(txt_name, "w") as txt:
    for i in range(n):
        lat = 43.1 + (i * 0.6180339887) % 6.0
        lon = -96.9 + (i * 0.4142135623) % 7.0
        csv.write(f"{lat:.7f},{lon:.7f},P{i},{i},,,,\r\n")
        txt.write(f"{lon:.7f} {lat:.7f} 0 0\n")
PY
}

measure() {  # label, points, command...
  local label=$1 n=$2; shift 2
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null
  read -r elapsed user system kilobytes <"$work/time"
  python3 -c "import sys; e,u,s=map(float,sys.argv[2:5]); n=int(sys.argv[5]); print(f'{sys.argv[1]:54} {e:7.2f} s elapsed {u+s:7.2f} s CPU {n/max(u+s,1e-9):10.0f} points/CPU s {int(sys.argv[6])/1024:7.1f} MB')" \
    "$label" "$elapsed" "$user" "$system" "$n" "$kilobytes"
}

cd "$work"
if $memory; then
  for n in 1000 10000000; do
    generate "$n" "p$n.csv" "p$n.txt"
    measure "ostrel $n points, reports disabled" "$n" "$ostrel" "p$n.csv" out.csv -Q -SF2 -TF2 -SP1 -TP3 -SUE -TUE -F4 -A1
    measure "ostrel $n points, report file (-R)" "$n" "$ostrel" "p$n.csv" out.csv -Q -SF2 -TF2 -SP1 -TP3 -SUE -TUE -F4 -A1 -Rreport.rpt
    rm -f "p$n.csv" "p$n.txt" out.csv report.rpt
  done
  exit 0
fi
if $scaling; then
  # The ratios that matter: the GeoPackage job against the comma-delimited
  # one, and twice the points against the points (linear is 2).
  for n in "$points" $((2 * points)); do
    generate "$n" "p$n.csv" "p$n.txt"
    rm -f out.csv out.gpkg
    measure "ostrel $n points -> comma-delimited" "$n" "$ostrel" "p$n.csv" out.csv -Q -SF2 -TF2 -SP1 -TP7 -SUE -TUE -F4 -A1
    measure "ostrel $n points -> GeoPackage" "$n" "$ostrel" "p$n.csv" out.gpkg -Q -SF2 -TF18 -SP1 -TP7 -SUE -TUE -F4 -A1
    rm -f "p$n.csv" "p$n.txt"
  done
  exit 0
fi
if $gis; then
  # ogr2ogr reads the same points from a CSV file with a heading; it converts
  # from NAD83 to Ambrose County (row 7) with Ostrel's own definition, and
  # writes GeoJSON with the latitudes and longitudes taken as WGS 84, as
  # Ostrel does.
  "$ostrel" --definition 7 --as wkt2 -TUE >row7.wkt
  for n in 1000 "$points"; do
    generate "$n" dd.csv dd.txt
    { echo "lat,lon,name,number"; cut -d, -f1-4 dd.csv | tr -d '\r'; } >ogr.csv
    csv=(ogr.csv -oo X_POSSIBLE_NAMES=lon -oo Y_POSSIBLE_NAMES=lat)
    for target in 18:gpkg:GPKG 19:shp:"ESRI Shapefile" 20:geojson:GeoJSON; do
      IFS=: read -r format extension driver <<<"$target"
      row=7
      srs=(-s_srs EPSG:4269 -t_srs row7.wkt)
      if [ "$extension" = geojson ]; then row=1 srs=(-a_srs EPSG:4326); fi
      rm -rf out.* ogr.gpkg ogr.shp ogr.shx ogr.dbf ogr.prj ogr.cpg ogr.geojson
      measure "ostrel  $n points -> $driver" "$n" "$ostrel" dd.csv "out.$extension" \
        -Q -SF2 -TF"$format" -SP1 -TP"$row" -SUE -TUE -F4 -A1
      measure "ogr2ogr $n points -> $driver" "$n" ogr2ogr -f "$driver" "ogr.$extension" "${csv[@]}" \
        "${srs[@]}"
    done
  done
  exit 0
fi
generate "$points" dd.csv dd.txt
north83='+proj=lcc +lat_1=47.0333333333333 +lat_2=48.6333333333333 +lat_0=46.5 +lon_0=-93.1 +x_0=800000 +y_0=100000 +ellps=GRS80 +units=us-ft'
measure "ostrel NAD83 lat/long -> North SP (ft)" "$points" "$ostrel" dd.csv out.csv -Q -SF2 -TF2 -SP1 -TP3 -SUE -TUE -F4 -A1
measure "cs2cs  NAD83 lat/long -> North SP (ft)" "$points" sh -c "cs2cs -f %.3f +proj=longlat +ellps=GRS80 +to $north83 <dd.txt >out.txt"
measure "ostrel NAD83 lat/long -> North SP, report file (-R)" "$points" "$ostrel" dd.csv out.csv -Q -SF2 -TF2 -SP1 -TP3 -SUE -TUE -F4 -A1 -Rreport.rpt
measure "ostrel NAD83 lat/long -> lat/long (DDMMSS.ss)" "$points" "$ostrel" dd.csv out.csv -Q -SF2 -TF2 -SP1 -TP1 -SUE -TUE -F4 -A1
measure "ostrel NAD27 lat/long -> NAD27 North SP (ft)" "$points" "$ostrel" dd.csv out.csv -Q -SF2 -TF2 -SP104 -TP106 -SUE -TUE -F4 -A1
measure "ostrel NAD27 lat/long -> NAD83 UTM 15E (m)" "$points" "$ostrel" dd.csv out.csv -Q -SF2 -TF2 -SP104 -TP2 -SUM -TUM -F4 -A1
python3 "$OLDPWD/bench/ntv2_from_grid.py" "$OLDPWD/build/VlDatum.dat" vldatum.gsb
measure "cct    hgridshift on the same grid (NTv2)" "$points" sh -c "cct -d 9 +proj=hgridshift +grids=$work/vldatum.gsb <dd.txt >out.txt"
