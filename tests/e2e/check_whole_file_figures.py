#!/usr/bin/env python3
"""Recomputes the coordinates of the whole-file jobs' expected files independently.

Projections come from PROJ's `proj` program (Debian package proj-bin, used for
this check only). Lambert county zones are plain Lambert conformal conic zones
on the raised ellipsoid a = 6378137 + h; the transverse Mercator county zone
(Alder) scales the grid values, false origin included, by (N + h) / N, N the
prime-vertical radius at the station. Every coordinate of the files must be
the independent value rounded half up to three decimals.

    python3 tests/e2e/check_whole_file_figures.py
"""
import csv
import io
import math
import subprocess
import sys
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / "fixtures" / "batch"
FEET = 39.37 / 12
F = 0.00335281068118364
failures = 0

ZONES = {
    "NORTH": "+proj=lcc +lat_1=47.0333333333333 +lat_2=48.6333333333333 +lat_0=46.5 +lon_0=-93.1 +x_0=800000 +y_0=100000 +ellps=GRS80",
    "CENTRAL": "+proj=lcc +lat_1=45.6166666666667 +lat_2=47.05 +lat_0=45 +lon_0=-94.25 +x_0=800000 +y_0=100000 +ellps=GRS80",
    "SOUTH": "+proj=lcc +lat_1=43.7833333333333 +lat_2=45.2166666666667 +lat_0=43 +lon_0=-94 +x_0=800000 +y_0=100000 +ellps=GRS80",
    "AMBROSE": f"+proj=lcc +lat_1=45.0666666666667 +lat_2=45.3666666666667 +lat_0=45.0352777777778 +lon_0=-93.2666666666667 +x_0=152400.3048 +y_0=30480.061 +a=6378418.941 +f={F}",
    "CORRAN SOUTH": f"+proj=lcc +lat_1=47.55 +lat_2=47.8166666666667 +lat_0=47.4388888888889 +lon_0=-90.25 +x_0=152400.3048 +y_0=30480.061 +a=6378647.541 +f={F}",
    "SAINT AUBIN CENTRAL": f"+proj=lcc +lat_1=47.3333333333333 +lat_2=47.75 +lat_0=47.25 +lon_0=-92.45 +x_0=152400.3048 +y_0=30480.061 +a=6378605.783 +f={F}",
}
ALDER_TM = f"+proj=tmerc +lat_0=46.1541666666667 +lon_0=-93.4325 +k_0=1 +x_0=0 +y_0=0 +a=6378137 +f={F}"


def proj(params, lon, lat):
    out = subprocess.run(["proj", "-f", "%.10f"] + params.split(), input=f"{lon} {lat}\n",
                         capture_output=True, text=True, check=True)
    e, n = out.stdout.split()[:2]
    return float(e), float(n)


def grid(zone, lat, lon):
    if zone != "ALDER":
        return proj(ZONES[zone], lon, lat)
    e2 = 2 * F - F * F
    n_radius = 6378137 / math.sqrt(1 - e2 * math.sin(math.radians(lat)) ** 2)
    x, y = proj(ALDER_TM, lon, lat)
    k = (n_radius + 377.953) / n_radius
    return (x + 152400.3048) * k, (y + 30480.061) * k


def packed(v):
    d = math.floor(v / 10000)
    m = math.floor((v - 10000 * d) / 100)
    return d + m / 60 + (v - 10000 * d - 100 * m) / 3600


def check(label, text, value):
    global failures
    expected = math.floor(value * 1000 + 0.5) / 1000
    ok = abs(float(text) - expected) < 1e-6
    failures += not ok
    print(f"  {label:28} file {text:>14}  independent {value:.6f}  {'ok' if ok else 'MISMATCH'}")


def check_line(what, fields, lat_text, lon_text, plane, county, factor):
    lat, lon = packed(float(lat_text)), -packed(float(lon_text))
    for zone, (x, y) in ((plane, fields[0:2]), (county, fields[2:4])):
        e, n = grid(zone, lat, lon)
        check(f"{what} {zone} x", x, e * factor)
        check(f"{what} {zone} y", y, n * factor)


# Station name -> (state plane zone, county zone) of the Geodetics Special fixture.
SPECIAL = {"AMBROSE 1": ("SOUTH", "AMBROSE"), "ALDER STA": ("CENTRAL", "ALDER"),
           "CORRAN S": ("NORTH", "CORRAN SOUTH"), "NO COUNTY": ("CENTRAL", "ALDER")}
for name, factor in (("geodetics_special_metres.csv", 1), ("geodetics_special_feet.csv", FEET)):
    print(name)
    for line in (FIXTURES / name).read_bytes().decode().split("\r\n")[1:]:
        f = line.split(",")
        if f[0] in SPECIAL:
            check_line(f[0], f[4:8], f[2], f[3], *SPECIAL[f[0]], factor)

# Station name -> zones of the database dump fixture's positions file (feet).
DUMP = {"AMBROSE 1": ("SOUTH", "AMBROSE"), "SMITH, J": ("SOUTH", "AMBROSE"),
        "ST AUBIN C": ("NORTH", "SAINT AUBIN CENTRAL")}
print("blue_book_stations.96")
data = (FIXTURES / "blue_book_stations.96").read_bytes().decode().split("BEGINDATA")[1]
for f in csv.reader(io.StringIO(data.replace("\r\n", "\n").strip("\n"))):
    if f[0] in DUMP:
        check_line(f[0], f[4:8], f[2], f[3], *DUMP[f[0]], FEET)

print("all figures agree" if failures == 0 else f"{failures} MISMATCHES")
sys.exit(1 if failures else 0)
