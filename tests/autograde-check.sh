#!/usr/bin/env bash
# Runs the autograding recipe of docs/autograde (its script, its Makefile's
# check target and the workflow's grading step) over learners' programs: the
# right one of tests/autograde must pass, and the faulty one fail with the
# checker's message on what differs, as must programs made here that depart
# on one run of five, end with a failing status, do not build or do not end.
# The checker is the built sorttrace-view behind a spy that records how it is
# called, so that every run is seen to reach `sorttrace-view --check -` on a
# pipe.
# Usage: tests/autograde-check.sh SORTTRACE_VIEW
set -uo pipefail
view=$1
here="$(cd "$(dirname "$0")" && pwd)"
recipe="$here/../docs/autograde"
programs="$here/autograde"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

cat >"$work/spy" <<EOF
#!/usr/bin/env bash
if [[ -p /dev/stdin ]]; then input=pipe; else input=other; fi
echo "\$* \$input" >>"$work/calls"
exec "$view" "\$@"
EOF
chmod +x "$work/spy"

# Builds that the wrappers below run as the learner's program.
g++ -std=c++20 -O2 -o "$work/right" "$programs/right.cpp" || { echo "cannot build right.cpp"; exit 1; }
# Programs to build in the recipe, each running a shell command: its status
# is 0 if the command's is.
program() {
  printf '#include <cstdlib>\nint main() { return std::system("bash %s") == 0 ? 0 : 1; }\n' "$work/$1.sh" \
    >"$work/$1.cpp"
  cat >"$work/$1.sh"
}
# The third run of five writes the right run without its title: one run that
# departs among exact ones fails the whole.
program third-departs <<EOF
echo x >>"$work/third-departs.count"
if (( \$(wc -l <"$work/third-departs.count") == 3 )); then "$work/right" | tail -n +2; else "$work/right"; fi
EOF
# An exact run from a program that then fails.
program exits-1 <<EOF
"$work/right"
exit 1
EOF
# An exact run from a program that then does not end for 20 s.
cat >"$work/waits.cpp" <<EOF
#include <chrono>
#include <cstdlib>
#include <thread>
int main() {
    const int status = std::system("$work/right");
    std::this_thread::sleep_for(std::chrono::seconds(20));
    return status == 0 ? 0 : 1;
}
EOF
g++ -std=c++20 -O2 -o "$work/waits" "$work/waits.cpp" || { echo "cannot build waits.cpp"; exit 1; }
printf 'int main() { return; }\n' >"$work/broken.cpp"

# Each case: its name, how the recipe runs (script or make), its settings
# (NAME=value, separated by |), the expected status (a number, or "fail" for
# any but 0), how many runs the checker must see, each as `--check -` on a
# pipe, and lines the log must hold, as extended regular expressions.
check() {
  local name=$1 how=$2 expected=$4 runs=$5
  local dir="$work/$name" before=$failures status settings
  IFS='|' read -ra settings <<<"$3"
  shift 5
  mkdir "$dir"
  rm -f "$work/calls" "$work/third-departs.count"
  touch "$work/calls"
  if [[ $how == script ]]; then
    (cd "$dir" && env SORTTRACE_VIEW="$work/spy" "${settings[@]}" bash "$recipe/check-program.sh") >"$dir/log" 2>&1
  else
    (cd "$dir" && make -s -f "$recipe/Makefile" check SORTTRACE_VIEW="$work/spy" "${settings[@]}") >"$dir/log" 2>&1
  fi
  status=$?
  if [[ $expected == fail ]]; then
    ((status != 0)) || fail "$name: passed, should fail"
  else
    ((status == expected)) || fail "$name: status $status, should be $expected"
  fi
  local calls=""
  ((runs == 0)) || calls=$(printf -- '--check - pipe\n%.0s' $(seq "$runs"))
  [[ $(cat "$work/calls") == "${calls%$'\n'}" ]] ||
    fail "$name: the checker's calls, not $runs of --check - on a pipe: $(cat "$work/calls")"
  local pattern
  for pattern in "$@"; do
    grep -qE -- "$pattern" "$dir/log" || fail "$name: the log lacks /$pattern/"
  done
  ((failures == before)) || sed "s/^/  $name: /" "$dir/log"
}

departs='sorttrace-view: line [0-9]+, column [0-9]+: .+ should be .+, found .+'
rightfirst='sorttrace-view: note: after the split of [0-9]+\.\.[0-9]+ the input sorts its right part, [0-9]+\.\.[0-9]+, before its left part'
replay="the run it should be: sorttrace-replay '[0-9]+( [0-9]+){14}'"

check script-right script "PROGRAM_SOURCE=$programs/right.cpp" 0 5 \
  '^run 1 of 5: exact$' '^run 5 of 5: exact$' '^PASS: all 5 runs exact$'
# About one array in 500 hides the faulty order, so one of five runs may be exact.
check script-faulty script "PROGRAM_SOURCE=$programs/faulty.cpp" 1 5 \
  "^run [1-5] of 5: departs from the quick sort's run of its array$" "^    $departs$" "^    $rightfirst" \
  "^    $replay$" '^FAIL: [0-4] of 5 runs exact$'
check script-third-departs script "PROGRAM_SOURCE=$work/third-departs.cpp" 1 5 \
  '^run 2 of 5: exact$' "^run 3 of 5: departs from the quick sort's run of its array$" \
  '^    sorttrace-view: line 1, column 2: the title line should be " testing quick sort ", found ' \
  '^run 4 of 5: exact$' '^FAIL: 4 of 5 runs exact$'
check script-exits-1 script "PROGRAM_SOURCE=$work/exits-1.cpp" 1 5 \
  '^run 1 of 5: the output is exact, but the program ended with status 1, not 0$' '^FAIL: 0 of 5 runs exact$'
check script-broken script "PROGRAM_SOURCE=$work/broken.cpp" 1 0 \
  'error: ' "^FAIL: $work/broken.cpp does not build$"
check script-missing script "PROGRAM_SOURCE=$work/absent.cpp" 1 0 \
  "^FAIL: there is no program to grade: $work/absent.cpp is missing$"
# A program given as a command is run as it is, and stopped in time.
check script-stopped script "PROGRAM=$work/waits|RUNS=1|TIMEOUT=1" 1 1 \
  '^run 1 of 1: stopped, still running after 1 s$' '^FAIL: 0 of 1 runs exact$'
check script-no-checker script "SORTTRACE_VIEW=$work/absent" 2 0 "^check-program: no checker '$work/absent'"
check script-runs-0 script "PROGRAM_SOURCE=$programs/right.cpp|RUNS=0" 2 0 '^check-program: RUNS must be'

check make-right make "PROGRAM_SOURCE=$programs/right.cpp" 0 5 '^run 5 of 5: exact$' '^PASS: all 5 runs exact$'
check make-faulty make "PROGRAM_SOURCE=$programs/faulty.cpp" fail 5 "^$departs$" "^$rightfirst" \
  '^FAIL: [0-4] of 5 runs exact$'
check make-third-departs make "PROGRAM_SOURCE=$work/third-departs.cpp" fail 5 '^run 3 of 5: not exact$' \
  '^sorttrace-view: line 1, column 2: the title line should be ' '^FAIL: 4 of 5 runs exact$'
check make-exits-1 make "PROGRAM_SOURCE=$work/exits-1.cpp" fail 5 '^FAIL: 0 of 5 runs exact$'
check make-stopped make "PROGRAM_SOURCE=$work/waits.cpp|RUNS=1|TIMEOUT=1" fail 1 '^run 1 of 1: not exact$' \
  '^FAIL: 0 of 1 runs exact$'
check make-runs-0 make "PROGRAM_SOURCE=$programs/right.cpp|RUNS=0" fail 0 '^RUNS must be'

# The workflow's grading step as it is written, with the workflow's settings,
# in a learner's repository laid out as its comment says; the checker's build
# stands where the workflow's build step leaves it.
workflow() {
  local name=$1 source=$2 expected=$3
  local repo="$work/$name/repo" before=$failures status
  shift 3
  mkdir -p "$repo/.github/sorttrace" "$work/$name/home/.sorttrace-view"
  cp "$recipe/check-program.sh" "$repo/.github/sorttrace/"
  cp "$source" "$repo/quicksort.cpp"
  ln -s "$work/spy" "$work/$name/home/.sorttrace-view/sorttrace-view"
  rm -f "$work/calls"
  touch "$work/calls"
  python3 - "$recipe/sorttrace.yml" "$work/$name" <<'EOF' || { fail "$name: cannot read the workflow"; return; }
import sys, yaml
workflow = yaml.safe_load(open(sys.argv[1]))
(step,) = [s for s in workflow["jobs"]["grade"]["steps"] if s.get("name") == "Grade the program"]
with open(sys.argv[2] + "/env", "w") as env:
    env.writelines(f"{key}={value}\n" for key, value in workflow["env"].items())
open(sys.argv[2] + "/step.sh", "w").write(step["run"])
EOF
  mapfile -t settings <"$work/$name/env"
  (cd "$repo" && env HOME="$work/$name/home" "${settings[@]}" bash -e "$work/$name/step.sh") >"$work/$name/log" 2>&1
  status=$?
  ((status == expected)) || fail "$name: status $status, should be $expected"
  [[ $(cat "$work/calls") == "$(printf -- '--check - pipe\n%.0s' 1 2 3 4 5)" ]] ||
    fail "$name: the checker's calls, not 5 of --check - on a pipe: $(cat "$work/calls")"
  local pattern
  for pattern in "$@"; do
    grep -qE -- "$pattern" "$work/$name/log" || fail "$name: the log lacks /$pattern/"
  done
  ((failures == before)) || sed "s/^/  $name: /" "$work/$name/log"
}
if python3 -c 'import yaml' 2>/dev/null; then
  workflow workflow-right "$programs/right.cpp" 0 '^PASS: all 5 runs exact$'
  workflow workflow-faulty "$programs/faulty.cpp" 1 "^    $departs$" "^    $rightfirst" '^FAIL: [0-4] of 5 runs exact$'
else
  echo "the workflow's grading step is not run: python3 cannot import yaml (Debian python3-yaml)"
fi

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "the autograding recipe passes the right program and fails the faulty ones"
