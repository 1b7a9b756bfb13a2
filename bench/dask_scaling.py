#!/usr/bin/python3
"""examples/dask_convert.py on one worker process against two.

Writes POINTS latitudes and longitudes as PARTITIONS pairs of .npy files,
then converts them (NAD83 latitude and longitude to the North state plane
zone, results as .npy partitions) on a local cluster of one and of two worker
processes, alternately, ROUNDS times each; the clusters are started before
the clock starts. Prints the medians, the speed-up, and the overhead per
partition: one worker on four times as many partitions of the same points.

    PYTHONPATH=build/python /usr/bin/python3 bench/dask_scaling.py [points] [partitions] [rounds]
"""
import importlib.util
import os
import shutil
import statistics
import sys
import tempfile
import time

import dask
import numpy as np
from distributed import Client

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("dask_convert", os.path.join(here, "..", "examples", "dask_convert.py"))
example = importlib.util.module_from_spec(spec)
spec.loader.exec_module(example)

points = int(sys.argv[1]) if len(sys.argv) > 1 else 50_000_000
partitions = int(sys.argv[2]) if len(sys.argv) > 2 else 50
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
SETUP = (1, 3, "m", "m", None)


def write_partitions(folder, count):
    rng = np.random.default_rng(2)
    paths = []
    for i, size in enumerate(np.diff(np.linspace(0, points, count + 1).astype(np.int64))):
        base = os.path.join(folder, f"{i:05d}")
        np.save(base + ".lat.npy", rng.uniform(41, 50, size))
        np.save(base + ".lon.npy", -rng.uniform(87, 100, size))
        paths.append(base + ".lat.npy")
    return paths


def timed(client, paths, output):
    shutil.rmtree(output, ignore_errors=True)
    started = time.perf_counter()
    count = example.convert_all(example.load(paths), SETUP, output, "npy")
    assert count == points
    return time.perf_counter() - started


def main():
    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "few"))
        few = write_partitions(os.path.join(folder, "few"), partitions)
        os.makedirs(os.path.join(folder, "many"))
        many = write_partitions(os.path.join(folder, "many"), 4 * partitions)
        clusters = {}
        for workers in (1, 2):
            cluster = example.local_cluster(workers)
            clusters[workers] = (cluster, Client(cluster, set_as_default=False))
        times = {"1 worker": [], "2 workers": [], f"1 worker, {4 * partitions} partitions": []}
        output = os.path.join(folder, "out")
        for _ in range(rounds):
            for label, workers, paths in (("1 worker", 1, few), ("2 workers", 2, few),
                                          (f"1 worker, {4 * partitions} partitions", 1, many)):
                # The cluster's client runs the graph: a client that is not the
                # default is not picked up by dask.compute on its own.
                with dask.config.set(scheduler=clusters[workers][1].get):
                    times[label].append(timed(clusters[workers][1], paths, output))
        for cluster, client in clusters.values():
            client.close()
            cluster.close()
        medians = {label: statistics.median(t) for label, t in times.items()}
        print(f"{points} points in {partitions} partitions, median of {rounds} alternated runs")
        for label, t in medians.items():
            print(f"  {label:28} {t:8.2f} s   {t / points * 1e9:6.1f} ns per point")
        print(f"  speed-up with two workers: {medians['1 worker'] / medians['2 workers']:.2f}")
        extra = medians[f"1 worker, {4 * partitions} partitions"] - medians["1 worker"]
        print(f"  overhead per partition: {extra / (3 * partitions) * 1000:.1f} ms")


# The workers are processes that import this file again.
if __name__ == "__main__":
    main()
