#!/usr/bin/env bash
# Times whole runs of sorttrace against bench/baseline.c, a minimal static C
# program that makes the same kind and number of writes, and prints the ratio
# of their median times. Needs hyperfine (Debian package hyperfine).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --target sorttrace >/dev/null
cc -O2 -static -o build-release/baseline bench/baseline.c
hyperfine -N --warmup 50 --runs "${RUNS:-1000}" --export-json build-release/bench.json \
  build-release/sorttrace build-release/baseline
python3 - <<'PY'
import json
runs = json.load(open("build-release/bench.json"))["results"]
program, baseline = runs[0]["median"], runs[1]["median"]
print(f"median: sorttrace {program * 1e3:.3f} ms, baseline {baseline * 1e3:.3f} ms, ratio {program / baseline:.2f}")
PY
