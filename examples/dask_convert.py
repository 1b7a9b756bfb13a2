#!/usr/bin/python3
"""Convert a large point set with Ostrel on a Dask cluster.

The points are partitions: pairs of .npy files (NAME.lat.npy and NAME.lon.npy,
or northings and eastings for a grid source) or CSV files whose first two
columns are the coordinates. Each partition is converted by the ostrel
module on a worker; the results are written as one file per partition.

    # two worker processes on this machine
    dask_convert.py --source 1 --target 3 --target-units ftUS points/*.csv out/
    # a running cluster: dask-scheduler on one machine, dask-worker on each
    dask_convert.py --scheduler tcp://10.0.0.5:8786 --source 1 --target 3 points/*.csv out/

Every worker needs the ostrel module (and, for conversions between NAD27 and
NAD83, the datum grid: installed with it, or named with --grid at a path
every worker can read).

Partitions convert independently. For a grid source the iterative inverses
start from the previous point's latitude; each partition therefore first
converts the last points of the partition before it, so that its points
start from the state the command line would have reached.
"""
import argparse
import glob
import os
import sys
import time

import dask
import dask.array as da
import dask.dataframe as dd
import numpy as np
from distributed import Client, LocalCluster

# Points of the previous partition converted before a partition's own.
WARM_UP = 4

# Points converted and written at a time.
BLOCK = 65536

# Dask starts its workers with MALLOC_TRIM_THRESHOLD_=65536, so that a worker
# hands freed memory back to the system at once. A partition's arrays are then
# fresh pages every time, and touching them costs more than converting the
# points: 85 against 26 ms for 250,000 points. Keeping up to 256 MiB of freed
# memory, and taking arrays of up to 32 MiB (4,000,000 points) from it, lets a
# worker reuse the memory of the partition before.
WORKER_ENVIRONMENT = {
    "MALLOC_TRIM_THRESHOLD_": str(256 << 20),
    "MALLOC_MMAP_THRESHOLD_": str(32 << 20),
}


def local_cluster(workers):
    """A cluster of `workers` single-threaded worker processes on this machine."""
    settings = {f"distributed.nanny.pre-spawn-environ.{name}": value
                for name, value in WORKER_ENVIRONMENT.items()}
    with dask.config.set(settings):
        return LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                            dashboard_address=None)


def convert_partition(points, warm, setup, output, index, form):
    """Converts a partition and writes its file; returns its number of points.

    points and warm are (first, second) pairs of float64 arrays; warm holds
    the last points of the previous partition, or nothing.
    """
    import ostrel
    # A fresh converter per partition: the result must not depend on which
    # partitions the worker converted before.
    source, target, source_units, target_units, grid = setup
    converter = ostrel.Converter(source, target, source_units, target_units, grid=grid)
    if warm is not None:
        converter.convert(*warm)
    first, second = points
    count = len(first)
    with open(os.path.join(output, f"part-{index:05d}.{form}"), "wb" if form == "npy" else "w") as out:
        if form == "npy":
            descr = np.lib.format.dtype_to_descr(np.dtype(np.float64))
            np.lib.format.write_array_header_1_0(
                out, {"descr": descr, "fortran_order": False, "shape": (count, 3)})
        # A block at a time, in order: the converter goes on from the block
        # before, and the block's arrays stay in the processor's cache.
        for start in range(0, count, BLOCK):
            r = converter.convert(first[start:start + BLOCK], second[start:start + BLOCK],
                                  details=True)
            block = np.column_stack([r["northing"], r["easting"], r["status"]])
            if form == "npy":
                out.write(block)
            else:
                out.writelines(f"{n!r},{e!r},{int(s)}\n" for n, e, s in block)
    return count


def last_points(points):
    return tuple(np.ascontiguousarray(a[-WARM_UP:]) for a in points)


def _columns(frame):
    return frame["first"].to_numpy(np.float64), frame["second"].to_numpy(np.float64)


def load(paths):
    """Each partition's points, as a delayed (first, second) pair of arrays:
    pairs of .npy files through dask.array (memory-mapped on the worker), CSV
    files through dask.dataframe."""
    if all(p.endswith((".lat.npy", ".north.npy")) for p in paths):
        def column(path):
            shape = np.load(path, mmap_mode="r").shape
            return da.from_delayed(dask.delayed(np.load)(path, mmap_mode="r"), shape=shape,
                                   dtype=np.float64)
        firsts = da.concatenate([column(p) for p in paths])
        seconds = da.concatenate([column(p.replace(".lat.npy", ".lon.npy").replace(".north.npy", ".east.npy"))
                                  for p in paths])
        return list(zip(firsts.to_delayed(), seconds.to_delayed()))
    frame = dd.read_csv(paths, header=None, usecols=[0, 1], names=["first", "second"],
                        dtype={"first": np.float64, "second": np.float64}, blocksize=None)
    return [dask.delayed(_columns)(part) for part in frame.to_delayed()]


def starts_from_previous_point(source):
    """Whether a source's conversions start from the point before: a grid
    source's iterative inverses do; a latitude and longitude source's do not."""
    import ostrel
    return next(kind for row, _, _, kind in ostrel.systems() if row == source) != "Geo"


def convert_all(partitions, setup, output, form):
    """Converts and writes every partition; returns the number of points."""
    os.makedirs(output, exist_ok=True)
    warms = starts_from_previous_point(setup[0])
    counts = []
    for i, points in enumerate(partitions):
        warm = dask.delayed(last_points)(partitions[i - 1]) if i and warms else None
        counts.append(dask.delayed(convert_partition)(points, warm, setup, output, i, form))
    return sum(dask.compute(*counts))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("inputs", nargs="+", help="partitions: .csv files, or NAME.lat.npy / NAME.north.npy files")
    parser.add_argument("output", help="folder for the converted partitions")
    parser.add_argument("--source", type=int, required=True, help="source row, as -SP counts it")
    parser.add_argument("--target", type=int, required=True, help="target row, as -TP counts it")
    parser.add_argument("--source-units", default="m", choices=["m", "ftUS"])
    parser.add_argument("--target-units", default="m", choices=["m", "ftUS"])
    parser.add_argument("--grid", help="the datum grid VlDatum.dat (default: the installed one)")
    parser.add_argument("--scheduler", help="address of a running scheduler (default: a local cluster)")
    parser.add_argument("--workers", type=int, default=2, help="worker processes of the local cluster")
    parser.add_argument("--format", default="csv", choices=["csv", "npy"],
                        help="output per partition: CSV lines northing,easting,status or an (n, 3) .npy array")
    args = parser.parse_args(argv)

    paths = sorted(p for pattern in args.inputs for p in glob.glob(pattern))
    paths = [p for p in paths if not p.endswith((".lon.npy", ".east.npy"))]
    if not paths:
        sys.exit("No input partitions found.")
    setup = (args.source, args.target, args.source_units, args.target_units,
             os.path.abspath(args.grid) if args.grid else None)
    # Wrong rows, units or a missing grid are told here, before any work.
    import ostrel
    ostrel.Converter(*setup[:4], grid=setup[4])

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        client = Client(local_cluster(args.workers))
    with client:
        started = time.perf_counter()
        partitions = load(paths)
        count = convert_all(partitions, setup, args.output, args.format)
        print(f"{count} points in {len(partitions)} partitions converted in "
              f"{time.perf_counter() - started:.2f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
