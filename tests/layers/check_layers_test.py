#!/usr/bin/python3
"""The layer check finds each kind of bad include, naming its file and line,
and passes the includes the layering allows."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Headers every planted tree has, so that includes between layers resolve.
HEADERS = ["src/text/number_text.h", "src/engine/zone.h", "src/definitions/zone_crs.h",
           "src/api/converter.h", "include/ostrel/ostrel.h", "src/formats/point_record.h",
           "src/formats/gis/gis_writer.h", "src/reports/report.h", "src/session/session.h",
           "src/batch/batch_job.h", "src/app/model.h", "src/gui/window.h",
           "src/survey/inverse.h"]

# (file, the line that includes, the fault's words or None when allowed)
CASES = [
    ("src/engine/units.cpp", '#include "app/model.h"', "engine includes app"),
    ("src/text/angle.cpp", '#include "engine/zone.h"', "text includes engine"),
    ("src/formats/reader.cpp", '#include "../gui/window.h"', "formats includes gui"),
    ("src/formats/reader.cpp", '#include "formats/gis/gis_writer.h"',
     "formats includes formats/gis"),
    ("src/definitions/crs.cpp", '#include "api/converter.h"', "definitions includes api"),
    ("src/engine/units.cpp", '#include <ostrel/ostrel.h>', "engine includes include"),
    ("src/gui/window.cpp", '#include "survey/inverse.h"', "gui includes survey"),
    ("src/survey/inspect.cpp", '#include "gui/window.h"', "survey includes gui"),
    ("python/module.cpp", '#include "engine/zone.h"', "python includes engine"),
    ("include/ostrel/ostrel.h", '#include "api/converter.h"', "include includes api"),
    ("src/formats/reader.cpp", '#  include <proj.h>', "includes PROJ (proj.h)"),
    ("src/engine/units.cpp", '#include <proj/io.hpp>', "includes PROJ"),
    ("src/formats/reader.cpp", '#include <gdal_priv.h>', "includes GDAL"),
    ("src/batch/job.cpp", '#include <ogrsf_frmts.h>', "includes GDAL"),
    ("src/app/model.cpp", '#include <GeographicLib/Geodesic.hpp>', "includes GeographicLib"),
    ("src/cli/run.cpp", '#include "engine/zone.h"', "src/cli has no place"),
    # What the layering allows.
    ("src/engine/units.cpp", '#include "text/number_text.h"', None),
    ("src/engine/units.cpp", '#include "zone.h"', None),
    ("src/api/converter.cpp", '#include "definitions/zone_crs.h"', None),
    ("src/api/converter.cpp", '#include "ostrel/ostrel.h"', None),
    ("src/formats/gis/gis_writer.cpp", '#include "formats/point_record.h"', None),
    ("src/formats/gis/gis_writer.cpp", '#include <ogrsf_frmts.h>', None),
    ("src/definitions/crs.cpp", '#include <proj.h>', None),
    ("src/survey/inspect.cpp", '#include "app/model.h"', None),
    ("src/survey/inspect.cpp", '#include <GeographicLib/MGRS.hpp>', None),
    ("src/gui/window.cpp", '#include "batch/batch_job.h"', None),
    ("src/main.cpp", '#include "gui/window.h"', None),
    ("src/survey_program/main.cpp", '#include "survey/inverse.h"', None),
    ("python/module.cpp", '#include <ostrel/ostrel.h>', None),
    ("src/formats/reader.cpp", '#include <vector>', None),
]


def plant_headers(root):
    for header in HEADERS:
        os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
        open(os.path.join(root, header), "w").close()


class LayerCheckTest(unittest.TestCase):
    def test_each_include_is_judged_by_its_layers(self):
        with tempfile.TemporaryDirectory() as root:
            plant_headers(root)
            for path, include, fault in CASES:
                with self.subTest(path=path, include=include):
                    self.check_planted(root, path, include, fault)

    def check_planted(self, root, path, include, fault):
        planted_path = os.path.join(root, path)
        os.makedirs(os.path.dirname(planted_path), exist_ok=True)
        was_header = os.path.exists(planted_path)
        with open(planted_path, "w") as planted:
            planted.write(f"// A planted unit.\n#include <string>\n{include}\n")
        try:
            faults = check_layers.check_tree(root)
        finally:
            if was_header:
                open(planted_path, "w").close()  # the planted headers are empty
            else:
                os.remove(planted_path)
        if fault is None:
            self.assertEqual(faults, [])
        else:
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith(f"{path}:3: "), faults[0])
            self.assertIn(fault, faults[0])

    def test_the_program_reports_the_faults_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            plant_headers(root)
            self.assertEqual(check_layers.main(["check_layers.py", root]), 0)
            with open(os.path.join(root, "src/engine/zone.h"), "w") as planted:
                planted.write('#pragma once\n#include "session/session.h"\n')
            self.assertEqual(check_layers.main(["check_layers.py", root]), 1)


if __name__ == "__main__":
    unittest.main()
