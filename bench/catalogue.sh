#!/usr/bin/env bash
# Times sorttrace-view --check on the inputs that cost the checker most: the
# departing runs that cost the catalogue of mistakes its longest search (every
# mistake alone and every two together run on the array, each as far as the
# input goes), and inputs of 1 MiB, the most it takes, that cost the layout
# rules most (a bad heading then only line ends, many short lines, one long
# line, headings alone). The aim is under 50 ms of CPU and 8 MiB a check,
# notes included. Prints each check's CPU time and peak memory (GNU time,
# Debian package time), then times the checks with hyperfine (Debian package
# hyperfine) when it is there.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target sorttrace-view >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=tests/golden/descending.txt  # the deepest run: 14 splits
limit=$((1 << 20))
# Fills the file up to 1 MiB exactly with what the command writes.
# (head reads from a process substitution: under pipefail a pipe from yes
# would fail when head stops reading.)
fillto1mib() {
  local file=$1
  shift
  head -c $((limit - $(stat -c %s "$file"))) < <("$@") >>"$file"
}
# Departs at its very last number: every model agrees up to there.
sed '$s/ 150$/ 151/' "$run" >"$work/departs-last.txt"
# Departs early, then goes on for nearly 1 MiB of numbers: the models run to
# the search's limit.
{ sed '5s/ 150 / 149 /' "$run"; head -c 1000000 < <(yes '          1          2          3          4          5'); } \
  >"$work/departs-then-long.txt"
# A pass written by a model that never ends, repeated to the size limit.
{ cat tests/golden/faulty/programs/right-part-keeps-pivot.repeats.txt; head -c 1000000 < <(yes "$(sed -n 5p "$run")"); } \
  >"$work/never-ends.txt"
# The run's first two lines, a bad heading, then only line ends.
{ head -n 2 "$run"; echo 'bad heading'; } >"$work/line-ends.txt"
fillto1mib "$work/line-ends.txt" yes ''
# The run's first two lines, then many short lines.
head -n 2 "$run" >"$work/many-lines.txt"
fillto1mib "$work/many-lines.txt" yes ' 1'
# The run's first two lines, then one long line.
head -n 2 "$run" >"$work/long-line.txt"
fillto1mib "$work/long-line.txt" tr -d '\n' < <(yes x)
# The run's first two lines, then its first heading again and again.
head -n 2 "$run" >"$work/headings-alone.txt"
fillto1mib "$work/headings-alone.txt" yes "$(sed -n 3p "$run")"

inputs=(departs-last departs-then-long never-ends line-ends many-lines long-line headings-alone)
# Each check's CPU time and peak memory as GNU time (Debian package time)
# has them from the kernel: the CPU in steps of 10 ms.
echo "One check each: CPU time (user + system) and peak memory, the largest of 5 runs"
for input in "${inputs[@]}"; do
  for _ in 1 2 3 4 5; do
    /usr/bin/time --quiet -o "$work/time" -a -f "%U %S %M" build-release/sorttrace-view --check "$work/$input.txt" \
      2>/dev/null || true
  done
  awk -v name="$input" '{ cpu = ($1 + $2) * 1000; if (cpu > c) c = cpu; if ($3 > m) m = $3 }
    END { printf "  %-20s %4d ms CPU, %5.1f MiB\n", name, c, m / 1024 }' "$work/time"
  rm "$work/time"
done
command -v hyperfine >/dev/null || { echo "no hyperfine: install Debian's hyperfine for the timings"; exit 0; }
commands=()
for input in "${inputs[@]}"; do
  commands+=("build-release/sorttrace-view --check $work/$input.txt")
done
hyperfine -N --warmup 5 --runs "${RUNS:-50}" -i --output=null "${commands[@]}"
