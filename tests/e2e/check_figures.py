#!/usr/bin/env python3
"""Recomputes the figures of the end-to-end expected files independently.

Projections come from PROJ's `proj` program (Debian package proj-bin, used for
this check only); the NAD27 state plane inverse, the datum shift and the
number texts are computed here from their published formulas. For every
coordinate the script prints the expected file's text, the independent value
and how far that value lies from a rounding boundary, and fails when the
rounded independent value differs from the file.

    python3 tests/e2e/check_figures.py [path/to/VlDatum.dat]
"""
import math
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE.parent / "fixtures" / "e2e"
GRID = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parents[2] / "shared" / "data" / "VlDatum.dat"
FEET = 39.37 / 12
RAD = 0.017453292519943278
DEG = 57.29577951308238
GRS80_F = 0.00335281068118364
failures = 0


def proj(params, lon, lat, inverse=False):
    args = ["proj", "-f", "%.10f"] + (["-I"] if inverse else []) + params.split()
    out = subprocess.run(args, input=f"{lon} {lat}\n", capture_output=True, text=True, check=True)
    a, b = out.stdout.split()[:2]
    return float(a), float(b)


def fields(path):
    lines = path.read_bytes().decode().split("\r\n")
    return [line.split(",") for line in lines if line]


def packed_to_degrees(v):
    sign = -1 if v < 0 else 1
    u = abs(v)
    d = math.floor(u / 10000)
    m = math.floor((u - 10000 * d) / 100)
    s = u - (10000 * d + 100 * m)
    return sign * (d + m / 60 + s / 3600)


def check(label, text, value, decimals):
    """The file's text must be value rounded half up to `decimals` places."""
    global failures
    scaled = value * 10**decimals
    expected = math.floor(scaled + 0.5) / 10**decimals
    margin = abs((scaled - math.floor(scaled)) - 0.5) / 10**decimals
    ok = abs(float(text) - expected) < 10 ** -(decimals + 3)
    failures += not ok
    print(f"  {label:10} file {text:>18}  independent {value:.9f}  margin {margin:.1e}  {'ok' if ok else 'MISMATCH'}")


def check_packed(label, text, degrees):
    """A DDMMSS.sssss text against an angle in degrees (sign kept)."""
    global failures
    sign = "-" if degrees < 0 else ""
    d = abs(degrees)
    whole = math.floor(d)
    minutes = math.floor((d - whole) * 60)
    seconds = ((d - whole) * 60 - minutes) * 60
    body = text.lstrip("-")
    ok_sign = text.startswith("-") == (sign == "-")
    ok_dm = int(body[:-10]) == whole and int(body[-10:-8]) == minutes
    failures += not (ok_sign and ok_dm)
    check(label + " sec", body[-8:], seconds, 5)


def shift(lat, lon):
    """NADCON shift (arc-seconds) by bilinear interpolation, as the grid file defines it."""
    nodes = {}
    for line in GRID.read_text().splitlines():
        f = line.split(",")
        nodes[(float(f[0]), float(f[1]))] = (float(f[2]), float(f[3]))
    south = math.floor(lat * 4) / 4
    west = math.floor(lon * 4) / 4
    east = west + 0.25
    x = (east - lon) / 0.25
    y = (lat - south) / 0.25
    sw, se = nodes[(south, west)], nodes[(south, east)]
    ne, nw = nodes[(south + 0.25, east)], nodes[(south + 0.25, west)]
    return tuple(se[i] + x * (sw[i] - se[i]) + y * (ne[i] - se[i]) + x * y * (nw[i] - sw[i] - ne[i] + se[i])
                 for i in range(2))


def nad27_to_nad83(lat, lon):
    dlat, dlon = shift(lat, lon)
    return lat + dlat / 3600, lon - dlon / 3600


def sp27_north_inverse(y, x):
    """NAD27 North state plane (feet) to latitude and longitude (degrees), by the zone's tabulated constants."""
    C, L1, R0, Rb, k0, l, M, S, L3, L4 = 2000000, 335160, 18984319.62, 19471398.75, 0.9999028166, 0.7412196637, 2861, 24.63011, 3.80362, 5.01609
    theta = math.atan((x - C) / (Rb - y))
    lam = L1 - theta * 3600 * DEG / l
    R = (Rb - y) / math.cos(theta)
    s = (2 * R * math.sin(theta / 2) ** 2 + (Rb - R0) - y) / k0
    sp = s
    for _ in range(3):
        u = sp / 1e8
        sp = s / (1 + L3 * u * u - L4 * u ** 3)
    phi1 = 60 * M + S - 0.009873675553 * sp
    p1 = phi1 / 3600 * RAD
    c2 = math.cos(p1) ** 2
    phi = phi1 + (1047.54671 + (6.19276 + 0.050912 * c2) * c2) * math.sin(p1) * math.cos(p1)
    return phi / 3600, -lam / 3600


NORTH_83 = "+proj=lcc +lat_1=47.0333333333333 +lat_2=48.6333333333333 +lat_0=46.5 +lon_0=-93.1 +x_0=800000 +y_0=100000 +ellps=GRS80"
CASTINE_NORTH = f"+proj=lcc +lat_1=46.9166666666667 +lat_2=47.3166666666667 +lat_0=46.8036111111111 +lon_0=-94.2166666666667 +x_0=152400.3048 +y_0=30480.061 +a=6378567.378 +f={GRS80_F}"
ALDER_TM = f"+proj=tmerc +lat_0=46.1541666666667 +lon_0=-93.4325 +k_0=1 +x_0=0 +y_0=0 +a=6378137 +f={GRS80_F}"
UTM15 = "+proj=tmerc +lat_0=0 +lon_0=-93 +k_0=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80"
ALDER_H, ALDER_FN, ALDER_FE = 377.953, 30480.061, 152400.3048


def case_a():
    print("a) NAD83 latitude and longitude -> North state plane, feet")
    source = fields(FIXTURES / "a_nad83_latlong.csv")[1:]  # after the header line
    for src, out in zip(source, fields(FIXTURES / "a_expected.csv")):
        lat = packed_to_degrees(float(src[0]))
        lon = -abs(packed_to_degrees(float(src[1])))
        e, n = proj(NORTH_83, lon, lat)
        check("northing", out[0], n * FEET, 3)
        check("easting", out[1], e * FEET, 3)


def case_b():
    print("b) NAD27 North state plane, feet -> NAD83 Castine County North (Lambert), metres")
    for src, out in zip(fields(FIXTURES / "b_nad27_north_sp.csv"), fields(FIXTURES / "b_expected.csv")):
        lat, lon = nad27_to_nad83(*sp27_north_inverse(float(src[0]), float(src[1])))
        e, n = proj(CASTINE_NORTH, lon, lat)
        check("northing", out[0], n, 3)
        check("easting", out[1], e, 3)


def alder_inverse(n, e):
    """The county surface: N and E are the ellipsoid's scaled by (R + h) / R, R = a k0 / W at the point."""
    e2 = 2 * GRS80_F - GRS80_F ** 2
    lat = 46.15
    for _ in range(8):
        R = 6378137 / math.sqrt(1 - e2 * math.sin(lat * RAD) ** 2)
        lon, lat = proj(ALDER_TM, R * e / (R + ALDER_H) - ALDER_FE, R * n / (R + ALDER_H) - ALDER_FN, inverse=True)
    return lat, lon


def case_c():
    print("c) NAD83 Alder County (transverse Mercator, h = 377.953 m) -> UTM 15E, metres")
    for src, out in zip(fields(FIXTURES / "c_alder_county.csv"), fields(FIXTURES / "c_expected.csv")):
        lat, lon = alder_inverse(float(src[0]), float(src[1]))
        e, n = proj(UTM15, lon, lat)
        check("northing", out[0], n, 3)
        check("easting", out[1], e, 3)


def case_d():
    print("d) NAD27 project zone 90-4730 (North SP), feet -> NAD83 latitude and longitude")
    cf, yc, xc = 0.9998401, 344000, 2100000
    for src, out in zip(fields(FIXTURES / "d_project_zone.csv"), fields(FIXTURES / "d_expected.csv")):
        y = (yc + float(src[0])) * cf
        x = (xc + float(src[1])) * cf
        lat, lon = nad27_to_nad83(*sp27_north_inverse(y, x))
        check_packed("latitude", out[0], lat)
        check_packed("longitude", out[1], lon)


def same(label, figures, checked):
    """Figures of another target format against those already checked."""
    global failures
    ok = figures == checked
    failures += not ok
    print(f"  {label:20} {len(figures)} points  {'ok' if ok else f'MISMATCH {figures} != {checked}'}")


def lines(name):
    return [line for line in (FIXTURES / name).read_bytes().decode().split("\r\n") if line]


def case_other_formats():
    print("e) the figures of a, c and d in the other formats, and c read from a Geopak report")
    labels = [line.split("=", 1) for line in lines("a_expected_geodimeter_control.txt")]
    same("Geodimeter control", list(zip([v for k, v in labels if k == "37"], [v for k, v in labels if k == "38"])),
         [(f[0], f[1]) for f in fields(FIXTURES / "a_expected.csv")])
    c = [(f[0], f[1]) for f in fields(FIXTURES / "c_expected.csv")]
    same("Geopak NE", [(w[4], w[6]) for w in (line.split() for line in lines("c_expected_geopak_ne.txt")) if w[0] == "STO"], c)
    same("from a Geopak report", [(f[0], f[1]) for f in fields(FIXTURES / "c_expected_from_print_points.csv")], c)
    same("DeLorme", [(f[0], f[1]) for f in fields(FIXTURES / "d_expected_delorme.txt")],
         [(f"{float(f[0]):.2f}", f"{float(f[1]):.2f}") for f in fields(FIXTURES / "d_expected.csv")])


if __name__ == "__main__":
    print("State plane 27 worked example 366034.075, 1777545.208 ->", sp27_north_inverse(366034.075, 1777545.208))
    case_a()
    case_b()
    case_c()
    case_d()
    case_other_formats()
    print("all figures agree" if failures == 0 else f"{failures} MISMATCHES")
    sys.exit(1 if failures else 0)
