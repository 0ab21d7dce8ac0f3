#!/usr/bin/env bash
# Times sorttrace-view --report on a class of 1,000 files of up to 4 KB each,
# a third of them departing (learners' programs with known mistakes, which
# cost the checker its search of the catalogue) and the rest exact runs, as
# whole runs of the Release program; the aim is under a second for the page,
# and the JSON is timed beside it. Uses hyperfine (Debian package hyperfine)
# when it is there, else times RUNS runs itself and prints each one's time.
# BUILD names the build folder (default build-release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target sorttrace-view >/dev/null
view=$(realpath "$build/sorttrace-view")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The departing runs of up to 4 KB, and the exact ones, taken in turn.
departing=()
for file in tests/golden/faulty/programs/*.txt; do
  if [ "$(stat -c %s "$file")" -le 4096 ] && ! "$view" --check "$file" 2>/dev/null; then
    departing+=("$file")
  fi
done
exact=(tests/golden/ascending.txt tests/golden/descending.txt tests/golden/duplicates.txt
       tests/golden/equal.txt tests/golden/pivotlargest.txt)
for ((index = 0; index < 1000; index++)); do
  if ((index % 3 == 0)); then
    source=${departing[index / 3 % ${#departing[@]}]}
  else
    source=${exact[index % ${#exact[@]}]}
  fi
  cp "$source" "$(printf '%s/learner-%04d.txt' "$work" "$index")"
done
echo "1000 files, $(du -sb "$work" | cut -f1) bytes, ${#departing[@]} departing runs of up to 4 KB in turn"
cd "$work"
set +e
"$view" --report -- *.txt >report.html
echo "status $? (1: some depart), page $(stat -c %s report.html) bytes"
set -e
runs=${RUNS:-10}
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 1 --runs "$runs" --ignore-failure --output=null \
    "$view --report -- $(echo *.txt)" "$view --report --format=json -- $(echo *.txt)"
else
  for format in html json; do
    options=(--report)
    [ "$format" = json ] && options+=(--format=json)
    for ((run = 0; run < runs; run++)); do
      start=$(date +%s%N)
      "$view" "${options[@]}" -- *.txt >/dev/null || true
      echo "--report $format: $(( ($(date +%s%N) - start) / 1000000 )) ms"
    done
  done
fi
