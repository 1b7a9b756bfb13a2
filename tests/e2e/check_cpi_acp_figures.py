#!/usr/bin/env python3
"""Recomputes the figures of the CPI and ACP end-to-end expected files independently.

Uses the projections, the datum shift and the rounding check of check_figures.py;
the zone parameters are read from data/zones.csv. Every converted line is
checked field by field; marker lines must name the input line they stand for.

    python3 tests/e2e/check_cpi_acp_figures.py [path/to/VlDatum.dat]
"""
import csv
import math
import subprocess
import sys

import check_figures as cf
from check_figures import FEET, GRS80_F, HERE, check, proj

FIXTURES = HERE.parent / "fixtures" / "batch"

ZONES = {int(r["index"]): r for r in csv.DictReader(open(HERE.parents[1] / "data" / "zones.csv"))}
UTM15 = cf.UTM15

# NAD27 Lambert state plane zones by their tabulated constants (C, L1, R0, Rb, k0, l, M, S, L3, L4).
SP27 = {
    "N": (2000000, 335160, 18984319.62, 19471398.75, 0.9999028166, 0.7412196637, 2861, 24.63011, 3.80362, 5.01609),
    "S": (2000000, 338400, 21327006.06, 21874349.14, 0.9999220448, 0.7009277824, 2661, 20.12517, 3.80662, 4.46959),
}


def sp27_inverse(letter, y, x):
    C, L1, R0, Rb, k0, l, M, S, L3, L4 = SP27[letter]
    theta = math.atan((x - C) / (Rb - y))
    lam = L1 - theta * 3600 * cf.DEG / l
    R = (Rb - y) / math.cos(theta)
    s = (2 * R * math.sin(theta / 2) ** 2 + (Rb - R0) - y) / k0
    sp = s
    for _ in range(3):
        u = sp / 1e8
        sp = s / (1 + L3 * u * u - L4 * u ** 3)
    phi1 = 60 * M + S - 0.009873675553 * sp
    p1 = phi1 / 3600 * cf.RAD
    c2 = math.cos(p1) ** 2
    phi = phi1 + (1047.54671 + (6.19276 + 0.050912 * c2) * c2) * math.sin(p1) * math.cos(p1)
    return phi / 3600, -lam / 3600


def lambert(row):
    z = ZONES[row]
    assert z["projection_type"] == "L", row
    return (f"+proj=lcc +lat_1={z['standard_parallel_1_deg']} +lat_2={z['standard_parallel_2_deg']}"
            f" +lat_0={z['origin_latitude_deg']} +lon_0={z['central_meridian_deg']}"
            f" +x_0={z['false_easting']} +y_0={z['false_northing']} +a={z['semi_major_axis_m']} +f={GRS80_F}")


def inverse(params, n, e):
    """Latitude and longitude with the twelve decimals that a nine-decimal check needs."""
    args = ["proj", "-I", "-f", "%.12f"] + params.split()
    out = subprocess.run(args, input=f"{e} {n}\n", capture_output=True, text=True, check=True)
    lon, lat = map(float, out.stdout.split()[:2])
    return lat, lon


def lambert_inverse(row, n, e):
    return inverse(lambert(row), n, e)


def utm_inverse(n, e):
    return inverse(UTM15, n, e)


def forward_feet(params, lat, lon):
    e, n = proj(params, lon, lat)
    return e * FEET, n * FEET


def check_fields(labels, texts, values, decimals):
    for label, text, value in zip(labels, texts, values):
        check(label, text, value, decimals)


def check_text(label, text, wanted):
    ok = text == wanted
    cf.failures += not ok
    print(f"  {label:10} file {text!r}  wanted {wanted!r}  {'ok' if ok else 'MISMATCH'}")


def rows(name):
    return (FIXTURES / name).read_bytes().decode().split("\r\n")[:-1]


def cpi():
    print("CPI corner records")
    source = [line for line in rows("cpi_input.csv") if "," in line and "CORNER_TYPE" not in line]
    out = rows("cpi_expected.csv")[1:]
    # The source position of each converted record, and its expected side texts.
    positions = [
        (cf.packed_to_degrees(451230.5), -cf.packed_to_degrees(931500.25)),
        utm_inverse(5006000, 479000),
        lambert_inverse(4, 344000, 857000),
        cf.nad27_to_nad83(*sp27_inverse("S", 800000, 2188000)),
        cf.alder_inverse(40000, 150000),
        None,
        (cf.packed_to_degrees(475500), -cf.packed_to_degrees(945000)),
        cf.nad27_to_nad83(cf.packed_to_degrees(480600), -cf.packed_to_degrees(950000)),
        lambert_inverse(9, 30000 / FEET, 150000 / FEET),
    ]
    # HA83_FT, state plane row, county row and CCZONE of each.
    sides = [("50", 4, 6, ""), ("0.10", 4, 6, ""), ("3.0", 4, 6, ""), ("2.5", 4, 6, ""),
             ("1.6", 4, 6, ""), None, ("6", 2, 9, "South"), ("60", 2, 8, "North"), ("1.0", 2, 9, "South")]
    markers = ["**** S.P. Zone Not Found ****", "**** Bad Coordinate Values ****",
               "**** Coordinate System Not Found ****,", "**** Bad Coordinate Values ****",
               "**** CCS System Not Found ****", "**** County Not Found ****",
               "**** Bad Coordinate Values ****", "**** Bad Coordinate Values ****"]
    expected_markers = [None] * 5 + ["**** Bad Coordinate Values ****"] + [None] * 3
    inputs = iter(source)
    lines = iter(out)
    for position, side, marker in zip(positions, sides, expected_markers):
        line, text = next(inputs), next(lines)
        if marker:
            check_text("marker", text, marker + line)
            continue
        f = text[len(line):].split(",")[1:]
        check_text("input", text[:len(line)], line)
        lat, lon = position
        check_text("HA83_FT", f[0], side[0])
        check("LAT", f[1], lat, 9)
        check("LON", f[2].replace("-", ""), -lon, 9)
        check_fields(["SPX", "SPY"], f[3:5], forward_feet(lambert(side[1]), lat, lon), 3)
        check_text("SPZONE", f[5], ZONES[side[1]]["state_plane_zone"])
        check_fields(["CCX", "CCY"], f[6:8], forward_feet(lambert(side[2]), lat, lon), 3)
        check_text("CCZONE", f[8], side[3])
        check_fields(["UTX", "UTY"], f[9:11], forward_feet(UTM15, lat, lon), 3)
    # Two lines each for a state plane text without a zone letter and an unknown system.
    rest = list(inputs)
    wanted = [markers[0] + rest[0], markers[1] + rest[0], markers[2] + rest[1], markers[3] + rest[1],
              markers[4] + rest[2], markers[5] + rest[3], markers[6] + rest[4], markers[7] + rest[5]]
    for text, want in zip(lines, wanted):
        check_text("marker", text, want)


def check_dms(label, texts, degrees):
    d = abs(degrees)
    whole = math.floor(d)
    minutes = math.floor((d - whole) * 60)
    seconds = ((d - whole) * 60 - minutes) * 60
    if seconds >= 59.999995:  # the angle text rule carries such seconds into the next minute
        seconds -= 60
        minutes += 1
    check_text(label + " D", texts[0], str(whole))
    check_text(label + " M", texts[1], str(minutes))
    check(label + " S", texts[2], seconds, 5)


def acp():
    print("ACP control points")
    source = rows("acp_input.csv")
    out = rows("acp_expected.csv")
    check_text("heading", out[0], source[0] + ",LATD,LATM,LATS,LOND,LONM,LONS,CCX,CCY,CCZONE,SPX,SPY,SPZONE,UTX,UTY")
    ll = (cf.packed_to_degrees(450712), -cf.packed_to_degrees(931530))
    cases = [  # position, county row, state plane row
        (ll, 6, 4),
        (ll, 6, 4),
        (cf.nad27_to_nad83(*sp27_inverse("N", 366034.075, 1777545.208)), 44, 2),
        (lambert_inverse(16, 120000.3 / FEET, 500000.4 / FEET), 16, 3),
        (" **** County Zone Not Specified **** ", None, None),
        (utm_inverse(17410700.2 / FEET, 1186800.5 / FEET), 9, 2),
        (lambert_inverse(3, 300000.17, 820000.23), 17, 3),
        (" **** Point is not in Velmora **** ", None, None),
        (" **** No Coordinate Datum Found **** ", None, None),
        (" **** No Coordinate Datum Found **** ", None, None),
        (" **** Bad Coordinate Values **** ", None, None),
        (" **** County Name Was Not Found **** ", None, None),
    ]
    data = [line for line in source[1:] if not line.startswith("0,")]
    for line, text, (position, county, plane) in zip(data, out[1:], cases):
        if county is None:
            check_text("marker", text, position + line)
            continue
        check_text("input", text[:len(line)], line)
        f = text[len(line):].split(",")[1:]
        lat, lon = position
        check_dms("LAT", f[0:3], lat)
        check_dms("LON", f[3:6], lon)
        check_fields(["CCX", "CCY"], f[6:8], forward_feet(lambert(county), lat, lon), 3)
        check_text("CCZONE", f[8], ZONES[county]["name"])
        check_fields(["SPX", "SPY"], f[9:11], forward_feet(lambert(plane), lat, lon), 3)
        check_text("SPZONE", f[11], ZONES[plane]["state_plane_zone"])
        check_fields(["UTX", "UTY"], f[12:14], forward_feet(UTM15, lat, lon), 3)
    check_text("lines", str(len(out)), str(len(cases) + 1))


cpi()
acp()
print("all figures agree" if cf.failures == 0 else f"{cf.failures} MISMATCHES")
sys.exit(1 if cf.failures else 0)
