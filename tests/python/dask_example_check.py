"""examples/dask_convert.py on a two-worker local cluster against the program.

20,000 points, which the program converts from latitude and longitude to a
county transverse Mercator zone, as the example does from four .npy
partitions of them; the program's output, cut into four CSV partitions,
goes to the NAD27 central state plane zone through the example and through
the program: across the datum shift (some points outside the grid) and
through the transverse Mercator's iterative inverse, whose partitions start
warmed by the points before them. Each figure the example writes rounds to
the program's.

    dask_example_check.py PYTHON OSTREL EXAMPLE GRID
"""
import glob
import os
import subprocess
import sys
import tempfile

import numpy as np

python, program, example, grid = sys.argv[1:5]
TOLERANCE = 0.0005 + 1e-9  # half the last written place
PARTITIONS = 4


def run_program(folder, source, target, sp, tp):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    subprocess.run([program, source, target, "-Q", "-SF2", "-TF2", f"-SP{sp}", f"-TP{tp}", "-SUM", "-TUM",
                    "-A1", "-F4"], cwd=folder, env=env, check=True)
    return open(os.path.join(folder, target)).read().splitlines()


def run_example(folder, lines, name, source, target):
    parts = os.path.join(folder, name)
    os.makedirs(parts)
    size = -(-len(lines) // PARTITIONS)
    for i in range(PARTITIONS):
        with open(os.path.join(parts, f"{i}.csv"), "w") as out:
            out.write("".join(line + "\n" for line in lines[i * size:(i + 1) * size]))
    out = os.path.join(folder, name + "-out")
    subprocess.run([python, example, os.path.join(parts, "*.csv"), out, "--source", str(source),
                    "--target", str(target), "--grid", grid, "--workers", "2"], check=True)
    return np.concatenate([np.loadtxt(p, delimiter=",", ndmin=2)
                           for p in sorted(glob.glob(os.path.join(out, "part-*.csv")))])


def run_example_npy(folder, lat, lon, name, source, target):
    """The same through .npy partitions of latitudes and longitudes, written
    as .npy results."""
    parts = os.path.join(folder, name)
    os.makedirs(parts)
    for i, (a, b) in enumerate(zip(np.array_split(lat, PARTITIONS), np.array_split(lon, PARTITIONS))):
        np.save(os.path.join(parts, f"{i}.lat.npy"), a)
        np.save(os.path.join(parts, f"{i}.lon.npy"), b)
    out = os.path.join(folder, name + "-out")
    subprocess.run([python, example, os.path.join(parts, "*.npy"), out, "--source", str(source),
                    "--target", str(target), "--grid", grid, "--workers", "2", "--format", "npy"],
                   check=True)
    return np.concatenate([np.load(p) for p in sorted(glob.glob(os.path.join(out, "part-*.npy")))])


def compare(written, converted, name):
    """Every point the program wrote, by its number, against the example's row."""
    seen = set()
    for line in written:
        fields = line.split(",")
        i = int(fields[3]) - 1
        seen.add(i)
        north, east, status = converted[i]
        if fields[2].startswith(("Lat/Long Out of Range--", "Data Missing--")):
            assert status == 1 and np.isnan(north) and np.isnan(east), (name, line, converted[i])
            continue
        assert status == 0, (name, line, converted[i])
        assert abs(north - float(fields[0])) <= TOLERANCE, (name, line, north)
        assert abs(east - float(fields[1])) <= TOLERANCE, (name, line, east)
    assert all(converted[i][2] == 2 for i in range(len(converted)) if i not in seen), name
    return len(seen)


with tempfile.TemporaryDirectory() as folder:
    rng = np.random.default_rng(17)
    lat, lon = rng.uniform(40.5, 50.5, 20000), -rng.uniform(86.5, 100.5, 20000)
    lines = [f"{a!r},{b!r},P{i},{i + 1},,," for i, (a, b) in enumerate(zip(lat, lon))]
    with open(os.path.join(folder, "points.csv"), "w", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))

    county = run_program(folder, "points.csv", "county.csv", 1, 6)
    assert len(county) == 20000
    nad27 = run_program(folder, "county.csv", "nad27.csv", 6, 106)
    converted = run_example(folder, county, "second", 6, 106)
    assert np.count_nonzero(converted[:, 2] == 1) > 0
    compare(nad27, converted, "second")
    compare(county, run_example_npy(folder, lat, lon, "first", 1, 6), "first")
print("the example's figures are the program's")
