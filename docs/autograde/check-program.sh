#!/usr/bin/env bash
# Grades a learner's traced quick sort: builds the program, runs it RUNS times
# and pipes each run's output into `sorttrace-view --check -`, which reads the
# run's array from the output itself and compares every byte with the quick
# sort's own run of that array. Passes (status 0) only if every run is exact
# and exits 0; otherwise 1, after a line per run saying how it went and, for a
# run that is not exact, the checker's own message and, where it departs, the
# `sorttrace-replay` command that writes the run it should be. Status 2
# means the grading itself is set up wrong (no checker, a bad setting).
#
# It fetches nothing: the checker is a built sorttrace-view, named by
# SORTTRACE_VIEW. Settings, all from the environment:
#   SORTTRACE_VIEW  the checker                    (default: sorttrace-view on PATH)
#   PROGRAM_SOURCE  the learner's C++ file         (default: quicksort.cpp)
#   PROGRAM         the command that runs the program, split at blanks; when
#                   set, PROGRAM_SOURCE is not built (a program in another
#                   language, or one built already)
#   RUNS            how many runs, each drawing its own array   (default: 5)
#   CXX, CXXFLAGS   the compiler and its flags     (default: g++, -std=c++20 -O2)
#   TIMEOUT         seconds a run may take         (default: 10)
set -u

sorttrace_view=${SORTTRACE_VIEW:-sorttrace-view}
source_file=${PROGRAM_SOURCE:-quicksort.cpp}
runs=${RUNS:-5}
timeout=${TIMEOUT:-10}
cxx=${CXX:-g++}
read -ra cxxflags <<<"${CXXFLAGS:--std=c++20 -O2}"

setup_fault() {
  echo "check-program: $1" >&2
  exit 2
}

[[ $runs =~ ^[1-9][0-9]*$ ]] || setup_fault "RUNS must be a whole number from 1, not '$runs'"
[[ $timeout =~ ^[1-9][0-9]*$ ]] || setup_fault "TIMEOUT must be a whole number of seconds from 1, not '$timeout'"
command -v "$sorttrace_view" >/dev/null || setup_fault "no checker '$sorttrace_view': set SORTTRACE_VIEW"

workdir=$(mktemp -d) || setup_fault "cannot make a scratch folder"
trap 'rm -rf "$workdir"' EXIT

if [[ -n ${PROGRAM:-} ]]; then
  read -ra program <<<"$PROGRAM"
else
  [[ -f $source_file ]] || { echo "FAIL: there is no program to grade: $source_file is missing"; exit 1; }
  program=("$workdir/program")
  echo "building $source_file: $cxx ${cxxflags[*]} -o program $source_file"
  if ! "$cxx" "${cxxflags[@]}" -o "${program[0]}" "$source_file"; then
    echo "FAIL: $source_file does not build"
    exit 1
  fi
fi

exact=0
for ((run = 1; run <= runs; run++)); do
  output=$workdir/run-$run.txt
  verdict=$workdir/verdict-$run.txt
  # The output reaches the checker on a pipe, as in a learner's own
  # `./quicksort | sorttrace-view --check -`; tee keeps a copy for its array
  # line, and the checker's message waits to follow the run's line.
  timeout "$timeout" "${program[@]}" </dev/null | tee "$output" | "$sorttrace_view" --check - 2>"$verdict"
  status=("${PIPESTATUS[@]}")
  if ((status[0] == 124)); then
    echo "run $run of $runs: stopped, still running after $timeout s"
  elif ((status[2] == 1)); then
    echo "run $run of $runs: departs from the quick sort's run of its array"
  elif ((status[2] != 0)); then
    echo "run $run of $runs: not a run of the quick sort"
  elif ((status[0] != 0)); then
    echo "run $run of $runs: the output is exact, but the program ended with status ${status[0]}, not 0"
  else
    echo "run $run of $runs: exact"
    ((exact++))
    continue
  fi
  sed 's/^/    /' "$verdict"
  # A departing run's array line, where it holds only numbers, as the
  # command that writes the run this one should have been.
  array=$(sed -n '2{s/^ *//;p;q}' "$output" | tr -s ' ')
  if ((status[2] == 1)) && [[ $array =~ ^[0-9][0-9\ ]*$ ]] && ((${#array} <= 200)); then
    echo "    the run it should be: sorttrace-replay '$array'"
  fi
done

if ((exact == runs)); then
  echo "PASS: all $runs runs exact"
  exit 0
fi
echo "FAIL: $exact of $runs runs exact"
exit 1
