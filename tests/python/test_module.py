"""The Python module ostrel: its arrays, statuses, errors and threads.

Run by ctest with PYTHONPATH set to the build's python/ folder and
OSTREL_DATUM_GRID naming the build's datum grid.
"""
import json
import os
import subprocess
import tempfile
import threading
import time
import unittest

import numpy as np

import ostrel

GRID = os.environ["OSTREL_DATUM_GRID"]


def dms(d, m, s):
    return d + m / 60 + s / 3600


def same(a, b):
    """Equal bit for bit, NaN included."""
    return np.array_equal(np.asarray(a).view(np.uint64), np.asarray(b).view(np.uint64))


class Usage(unittest.TestCase):
    def test_readme_example_gives_the_programs_figures(self):
        # tests/fixtures/install/north.csv: the program's output for these points.
        c = ostrel.Converter(source=1, target=3, source_units="m", target_units="ftUS", grid=GRID)
        lat = np.array([dms(47, 25, 30.12345), dms(46, 15, 17.5)])
        lon = -np.array([dms(93, 22, 15.54321), dms(95, 0, 7.25)])
        n, e = c.convert(lat, lon)
        np.testing.assert_allclose(n, [665598.837, 244583.930], atol=0.0005, rtol=0)
        np.testing.assert_allclose(e, [2557591.813, 2143419.685], atol=0.0005, rtol=0)
        r = c.convert(lat, lon, details=True)
        self.assertEqual(set(r), {"northing", "easting", "convergence", "scale", "status"})
        self.assertTrue(same(r["northing"], n))
        self.assertEqual(r["status"].dtype, np.uint8)
        self.assertTrue(np.all(r["status"] == ostrel.CONVERTED))
        self.assertTrue(np.all(np.isfinite(r["convergence"])) and np.all(np.isfinite(r["scale"])))

    def test_heights_change_units_only(self):
        c = ostrel.Converter(source=1, target=2, source_units="ftUS", target_units="m")
        n, e, h = c.convert(np.array([45.0]), np.array([-94.0]), np.array([1000.0]))
        self.assertEqual(h[0], 304.8006096012192)

    def test_systems_and_definitions(self):
        systems = ostrel.systems()
        self.assertEqual(len(systems), 268)
        self.assertEqual(systems[0], (1, "Latitude and Longitude", "NAD83", "Geo"))
        self.assertNotIn(264, [row for row, *_ in systems])
        self.assertEqual(ostrel.definition(2, form="proj"),
                         "+proj=utm +zone=15 +datum=NAD83 +units=m +no_defs +type=crs")
        self.assertIn("PROJCRS", ostrel.definition(7, form="wkt2"))


class Factors(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("OSTREL_PROGRAM"), "the program is not named")
    def test_details_give_the_inspectors_factors_for_every_projected_row(self):
        # A point near the North Shore, where every kind of row takes it: UTM,
        # state plane, the county Lambert, transverse and oblique Mercator
        # zones, NAD27 state plane and the band project zones.
        lat, lon = 47.2, -91.6
        run = subprocess.run([os.environ["OSTREL_PROGRAM"], "--inspect", str(lat), str(lon), "-F4",
                              "-SUM", "--json"], capture_output=True, text=True, check=True)
        rows = [r for r in json.loads(run.stdout)
                if r["row"] is not None and r["scale"] is not None]
        self.assertGreater(len(rows), 100)
        kinds = set()
        for r in rows:
            c = ostrel.Converter(1, r["row"], "m", "m", grid=GRID)
            d = c.convert(np.array([lat]), np.array([lon]), details=True)
            with self.subTest(row=r["row"], name=r["name"]):
                self.assertAlmostEqual(d["scale"][0], r["scale"], delta=6e-10)
                self.assertAlmostEqual(d["convergence"][0], r["convergence"], delta=6e-8)
                kinds.add(r["name"].split()[-1])
        self.assertTrue({"Zone", "County"} <= kinds)


class Arrays(unittest.TestCase):
    def setUp(self):
        rng = np.random.default_rng(5)
        self.lat = rng.uniform(41, 50, 5000)
        self.lon = -rng.uniform(87, 100, 5000)

    def convert(self, *arrays, **options):
        return ostrel.Converter(1, 23, "m", "ftUS").convert(*arrays, **options)

    def test_strided_views_read_in_place(self):
        n, e = self.convert(self.lat, self.lon)
        table = np.zeros((self.lat.size, 3))
        table[:, 0], table[:, 2] = self.lat, self.lon
        sn, se = self.convert(table[:, 0], table[:, 2])
        self.assertTrue(same(sn, n) and same(se, e))
        # A reversed view is read from its last element backwards.
        rn, _ = ostrel.Converter(1, 23, "m", "ftUS").convert(self.lat[::-1].copy(), self.lon[::-1].copy())
        vn, _ = self.convert(self.lat[::-1], self.lon[::-1])
        self.assertTrue(same(vn, rn))

    def test_contiguous_arrays_keep_their_shape(self):
        n, _ = self.convert(self.lat.reshape(50, 100), self.lon.reshape(50, 100))
        self.assertEqual(n.shape, (50, 100))
        self.assertTrue(same(n.ravel(), self.convert(self.lat, self.lon)[0]))

    def test_consecutive_chunks_give_the_whole_arrays_figures(self):
        # From a grid: the inverses start from the previous point's latitude.
        n, e = self.convert(self.lat, self.lon)
        whole = ostrel.Converter(23, 1, "ftUS", "m").convert(n, e)
        c = ostrel.Converter(23, 1, "ftUS", "m")
        parts = [c.convert(n[i:i + 777], e[i:i + 777]) for i in range(0, n.size, 777)]
        self.assertTrue(same(np.concatenate([p[0] for p in parts]), whole[0]))
        self.assertTrue(same(np.concatenate([p[1] for p in parts]), whole[1]))


class BadInput(unittest.TestCase):
    def test_points_without_a_position_give_nan_and_a_status(self):
        c = ostrel.Converter(1, 106, "m", "ftUS", grid=GRID)
        lat = np.array([45, np.nan, np.inf, 95, 45, 40.5, 45])
        lon = np.array([-94, -94, -94, -94, 94, -94, -np.inf])
        r = c.convert(lat, lon, details=True)
        self.assertEqual(list(r["status"]), [ostrel.CONVERTED] + [ostrel.IMPOSSIBLE] * 4 +
                         [ostrel.OUTSIDE_GRID, ostrel.IMPOSSIBLE])
        for key in ("northing", "easting", "convergence", "scale"):
            self.assertTrue(np.all(np.isnan(r[key][1:])), key)
            self.assertTrue(np.isfinite(r[key][0]), key)

    def test_wrong_arguments_raise_the_programs_messages(self):
        good = np.array([45.0])
        cases = [
            (lambda: ostrel.Converter(0, 3), ValueError, "Improper Source Projection Was Specified."),
            (lambda: ostrel.Converter(1, 271), ValueError, "Improper Target Projection Was Specified."),
            (lambda: ostrel.Converter(264, 3), ValueError, "Source Projection Cannot Be User Defined."),
            (lambda: ostrel.Converter(1, 3, "ft", "m"), ValueError, "Improper Source Units Were Specified"),
            (lambda: ostrel.Converter(1, 3).convert(np.array([45]), np.array([-94])), TypeError,
             "must be a float64 array"),
            (lambda: ostrel.Converter(1, 3).convert(good, np.array([-94.0, -95.0])), ValueError,
             "The arrays differ in length: 1, 2 points."),
            (lambda: ostrel.Converter(1, 3).convert(np.ones((4, 4))[:, 1:3], np.ones((4, 2))), ValueError,
             "one-dimensional or C-contiguous"),
            (lambda: ostrel.definition(2, form="gml"), ValueError, "form takes wkt2, projjson, esri or proj."),
        ]
        for call, kind, text in cases:
            with self.assertRaises(kind) as raised:
                call()
            self.assertIn(text, str(raised.exception))

    def test_a_missing_grid_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = os.path.join(folder, "VlDatum.dat")
            with self.assertRaises(FileNotFoundError) as raised:
                ostrel.Converter(1, 106, grid=missing)
            self.assertIn("VlDatum.dat, is not present in: " + folder, str(raised.exception))


class Threads(unittest.TestCase):
    def test_the_gil_is_released_while_points_convert(self):
        lat = np.full(3_000_000, 45.0)
        lon = np.full(3_000_000, -94.0)
        c = ostrel.Converter(1, 3)
        window = {}

        def work():
            window["start"] = time.perf_counter()
            c.convert(lat, lon)
            window["end"] = time.perf_counter()

        worker = threading.Thread(target=work)
        ticks = []
        worker.start()
        while worker.is_alive():
            ticks.append(time.perf_counter())
        worker.join()
        start, end = window["start"], window["end"]
        margin = (end - start) / 10
        inside = [t for t in ticks if start + margin < t < end - margin]
        # Python ran on this thread during the middle of the conversion.
        self.assertGreater(len(inside), 100)

    def test_separate_converters_in_threads_agree(self):
        rng = np.random.default_rng(3)
        lat, lon = rng.uniform(41, 50, 100000), -rng.uniform(87, 100, 100000)
        expected = ostrel.Converter(1, 106, grid=GRID).convert(lat, lon)[0]
        results = [None] * 4

        def work(i):
            results[i] = ostrel.Converter(1, 106, grid=GRID).convert(lat, lon)[0]

        threads = [threading.Thread(target=work, args=(i,)) for i in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for r in results:
            self.assertTrue(same(r, expected))


if __name__ == "__main__":
    unittest.main()
