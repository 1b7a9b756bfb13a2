#!/usr/bin/python3
"""Checks that the includes of src/ keep the layers pointing one way.

    check_layers.py SOURCE_ROOT

Reads every #include of the sources under SOURCE_ROOT/src, SOURCE_ROOT/python
and SOURCE_ROOT/include and prints one line "file:line: reason" for each
include that goes against the layering of docs/developing.md: a lower layer
including a higher one (or one beside it), a third-party library outside the
one layer that wraps it, or a public header including the program's internals.
Exits 1 when it printed anything.
"""

import os
import re
import sys

# Layers from the bottom up. A file may include its own layer and any layer of
# a lower rank; layers of the same rank sit beside each other and include
# neither. src/formats/gis sits just above the other readers and writers,
# which never include it; src/survey sits beside the windows, above app.
RANKS = {
    "text": 0,
    "engine": 1,
    "definitions": 2,
    "api": 3,
    "formats": 4,
    "formats/gis": 5,
    "reports": 6,
    "session": 7,
    "batch": 8,
    "app": 9,
    "gui": 10,
    "survey": 10,
    "program": 11,
}

# The Python module and the installed headers stand on the public library only.
OUTSIDE_SRC = {
    "python": {"python", "api", "include"},
    "include": {"include"},
}

# Third-party headers and the one layer allowed to include each.
THIRD_PARTY = [
    (re.compile(r"^proj(_[a-z_]+)?\.h$|^proj/"), "definitions", "PROJ"),
    (re.compile(r"^(gdal/)?(gdal|ogr|cpl|gnm)[a-z0-9_]*\.h$"), "formats/gis", "GDAL"),
    (re.compile(r"^GeographicLib/"), "survey", "GeographicLib"),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    """The layer of a path relative to the source root, or None outside src,
    python and include."""
    parts = relative.split("/")
    if parts[0] in OUTSIDE_SRC:
        return parts[0]
    if parts[0] != "src" or len(parts) < 2:
        return None
    if len(parts) == 2 or parts[1].endswith("_program"):
        return "program"  # src/main.cpp and the helper programs
    if parts[1] == "formats" and len(parts) > 3 and parts[2] == "gis":
        return "formats/gis"
    return parts[1]


def resolve(root, including_dir, quoted, name):
    """The included file relative to root when it is one of the project's
    own headers, otherwise None."""
    candidates = [os.path.join(root, "src", name), os.path.join(root, "include", name)]
    if quoted:
        candidates.insert(0, os.path.join(including_dir, name))
    for candidate in candidates:
        if os.path.isfile(candidate):
            return os.path.relpath(os.path.realpath(candidate), os.path.realpath(root))
    return None


def allowed(source, target):
    if source == target:
        return True
    if source in OUTSIDE_SRC:
        return target in OUTSIDE_SRC[source]
    if target in OUTSIDE_SRC:
        return target == "include" and RANKS.get(source, -1) >= RANKS["api"]
    return RANKS[target] < RANKS[source]


def check_file(root, relative):
    source = layer_of(relative)
    path = os.path.join(root, relative)
    faults = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2).strip()
            where = f"{relative}:{number}"
            for pattern, owner, library in THIRD_PARTY:
                if pattern.search(name) and source != owner:
                    faults.append(f"{where}: includes {library} ({name}); only "
                                  f"src/{owner} may")
            included = resolve(root, os.path.dirname(path), quoted, name)
            if included is None:
                continue
            target = layer_of(included)
            if target is None or target == source:
                continue
            unplaced = [layer for layer in (source, target)
                        if layer not in RANKS and layer not in OUTSIDE_SRC]
            if unplaced:
                faults.append(f"{where}: src/{unplaced[0]} has no place in the layer "
                              f"order of tests/layers/check_layers.py ({name})")
            elif not allowed(source, target):
                faults.append(f"{where}: {source} includes {target} ({name}); "
                              f"{source} may not include {target}")
    return faults


def check_tree(root):
    faults = []
    for top in ("src", "python", "include"):
        for folder, folders, files in os.walk(os.path.join(root, top)):
            folders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    relative = os.path.relpath(os.path.join(folder, name), root)
                    faults.extend(check_file(root, relative.replace(os.sep, "/")))
    return faults


def main(arguments):
    if len(arguments) != 2:
        print("usage: check_layers.py SOURCE_ROOT", file=sys.stderr)
        return 2
    faults = check_tree(arguments[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
