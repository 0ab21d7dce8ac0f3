#!/usr/bin/env bash
# Times sorttrace-view --check on the departing runs that cost the catalogue
# of mistakes its longest search: every mistake alone and every two together
# run on the array, each as far as the input goes. The aim is under 50 ms a
# check. Needs hyperfine (Debian package hyperfine).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target sorttrace-view >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=tests/golden/descending.txt  # the deepest run: 14 splits
# Departs at its very last number: every model agrees up to there.
sed '$s/ 150$/ 151/' "$run" >"$work/departs-last.txt"
# Departs early, then goes on for nearly 1 MiB of numbers: the models run to
# the search's limit.
# (head reads from a process substitution: under pipefail a pipe from yes
# would fail when head stops reading.)
{ sed '5s/ 150 / 149 /' "$run"; head -c 1000000 < <(yes '          1          2          3          4          5'); } \
  >"$work/departs-then-long.txt"
# A pass written by a model that never ends, repeated to the size limit.
{ cat tests/golden/faulty/programs/right-part-keeps-pivot.repeats.txt; head -c 1000000 < <(yes "$(sed -n 5p "$run")"); } \
  >"$work/never-ends.txt"
hyperfine -N --warmup 5 --runs "${RUNS:-50}" -i --output=null \
  "build-release/sorttrace-view --check $work/departs-last.txt" \
  "build-release/sorttrace-view --check $work/departs-then-long.txt" \
  "build-release/sorttrace-view --check $work/never-ends.txt"
