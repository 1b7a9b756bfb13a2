#!/usr/bin/env python3
"""Writes VlDatum.dat as an NTv2 grid file, so that PROJ's hgridshift can shift
the same points for the whole-process comparison in whole_process.sh.
    bench/ntv2_from_grid.py build/VlDatum.dat /tmp/vldatum.gsb
"""
import struct
import sys

nodes = {}
for line in open(sys.argv[1]):
    lat, lon, dlat, dlon = line.split(",", 3)
    nodes[(float(lat), float(lon))] = (float(dlat), float(dlon))
lats = sorted({k[0] for k in nodes})
lons = sorted({k[1] for k in nodes}, reverse=True)  # east to west


def record(key, value):
    key = key.ljust(8).encode()
    if isinstance(value, str):
        return key + value.ljust(8).encode()
    if isinstance(value, int):
        return key + struct.pack("<i4x", value)
    return key + struct.pack("<d", value)


out = [record("NUM_OREC", 11), record("NUM_SREC", 11), record("NUM_FILE", 1),
       record("GS_TYPE", "SECONDS"), record("VERSION", "NTv2.0"), record("SYSTEM_F", "NAD27"),
       record("SYSTEM_T", "NAD83"), record("MAJOR_F", 6378206.4), record("MINOR_F", 6356583.8),
       record("MAJOR_T", 6378137.0), record("MINOR_T", 6356752.314),
       record("SUB_NAME", "VLDATUM"), record("PARENT", "NONE"), record("CREATED", "20261216"),
       record("UPDATED", "20261216"), record("S_LAT", lats[0] * 3600), record("N_LAT", lats[-1] * 3600),
       record("E_LONG", -lons[0] * 3600), record("W_LONG", -lons[-1] * 3600),
       record("LAT_INC", 900.0), record("LONG_INC", 900.0), record("GS_COUNT", len(nodes))]
for lat in lats:
    for lon in lons:
        dlat, dlon = nodes[(lat, lon)]
        out.append(struct.pack("<4f", dlat, dlon, 0, 0))
out.append(b"END     " + bytes(8))
open(sys.argv[2], "wb").write(b"".join(out))
