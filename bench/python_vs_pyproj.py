#!/usr/bin/python3
"""The ostrel module against pyproj's Transformer.transform on the same arrays.

NAD83 latitude and longitude to UTM 15, the North state plane zone and a
county Lambert zone, each with the PROJ string Ostrel itself writes for the
row (ostrel.definition). Both single-threaded, on the same 1,000,000 points;
the two are run alternately ROUNDS times and the medians of the process's
CPU time given in ns per point (CPU time, because the machine is shared: wall
time counts the other programs' turns). Also checks that the two agree to a
millimetre.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_vs_pyproj.py [points] [rounds]
"""
import statistics
import sys
import time

import numpy as np
import ostrel
from pyproj import Transformer

points = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
SYSTEMS = [(2, "UTM 15 (NAD83)"), (3, "North state plane (NAD83)"), (23, "county Lambert")]

rng = np.random.default_rng(1)
lat = rng.uniform(45.5, 49.0, points)
lon = -rng.uniform(89.5, 97.0, points)
source = ostrel.definition(1, form="proj")

print(f"{points} points, median of {rounds} alternated runs, CPU ns per point")
print(f"{'system':28} {'ostrel':>8} {'pyproj':>8} {'ratio':>6}")
for row, name in SYSTEMS:
    converter = ostrel.Converter(1, row, "m", "m")
    transformer = Transformer.from_crs(source, ostrel.definition(row, form="proj"), always_xy=True)
    n, e = converter.convert(lat, lon)
    x, y = transformer.transform(lon, lat)
    worst = max(np.max(np.abs(n - y)), np.max(np.abs(e - x)))
    assert worst < 0.001, (name, worst)
    times = {"ostrel": [], "pyproj": []}
    for _ in range(rounds):
        started = time.process_time()
        converter.convert(lat, lon)
        times["ostrel"].append(time.process_time() - started)
        started = time.process_time()
        transformer.transform(lon, lat)
        times["pyproj"].append(time.process_time() - started)
    ours = statistics.median(times["ostrel"]) / points * 1e9
    theirs = statistics.median(times["pyproj"]) / points * 1e9
    print(f"{name:28} {ours:8.1f} {theirs:8.1f} {theirs / ours:6.2f}   (largest difference {worst * 1000:.3f} mm)")
