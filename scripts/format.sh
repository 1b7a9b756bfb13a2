#!/usr/bin/env bash
# Applies .clang-format to the C++ sources of src, tests, bench, fuzz and python.
#   scripts/format.sh           rewrites the files in place
#   scripts/format.sh --check   lists the files it would change; exits 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "format.sh needs clang-format (Debian: apt-get install clang-format)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'python/*.cpp' 'python/*.h')
[ ${#files[@]} -gt 0 ] || exit 0

if [ "${1:-}" = "--check" ]; then
  changed=0
  for file in "${files[@]}"; do
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then
      echo "$file"
      changed=1
    fi
  done
  exit $changed
fi
clang-format --style=file -i "${files[@]}"
