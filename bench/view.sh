#!/usr/bin/env bash
# Times sorttrace-view checking the deepest run (descending input: 14 splits)
# and writing its page, as whole runs of the Release program. Needs hyperfine
# (Debian package hyperfine).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target sorttrace-view >/dev/null
hyperfine -N --warmup 20 --runs "${RUNS:-300}" --output=null \
  "build-release/sorttrace-view tests/golden/descending.txt"
