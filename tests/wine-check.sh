#!/usr/bin/env bash
# Runs the 64-bit Windows executables under Wine and checks what they write:
# every line ends in CR LF (and no CR stands anywhere else), and with the CRs
# removed the output is exactly what the Linux build writes for the same array.
# Usage: tests/wine-check.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
set -euo pipefail
windows=$1
linux=$2
golden="$(dirname "$0")/golden"
wine=${WINE:-/usr/lib/wine/wine64}
export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$(mktemp -d)}
work=$(mktemp -d)
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Every line feed comes after a carriage return, every carriage return before
# a line feed, and the text ends with a line end.
check_crlf() {
  local file=$1 lines crs
  lines=$(tr -cd '\n' <"$file" | wc -c)
  crs=$(tr -cd '\r' <"$file" | wc -c)
  [[ $(grep -c $'\r$' "$file") -eq $lines && $crs -eq $lines && $(tail -c 1 "$file" | od -An -c) == *'\n'* ]] ||
    fail "$file: not CR LF line ends throughout ($lines line feeds, $crs carriage returns)"
}

# run NAME COMMAND...: runs the command under Wine, keeping its output, errors and status.
run() {
  local name=$1
  shift
  local status=0
  "$wine" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}

# expect NAME STATUS STDERR: checks a run's exit status and its standard error, CRs removed.
expect() {
  local name=$1 status=$2 err=$3
  [[ $(cat "$work/$name.status") == "$status" ]] || fail "$name: exit status $(cat "$work/$name.status"), expected $status"
  [[ $(tr -d '\r' <"$work/$name.err") == "$err" ]] || fail "$name: standard error was: $(cat -A "$work/$name.err")"
}

# A random run: the Linux replay of its array line must give the same bytes.
for attempt in 1 2 3; do
  run "run$attempt" "$windows/sorttrace.exe"
  expect "run$attempt" 0 ""
  check_crlf "$work/run$attempt.out"
  tr -d '\r' <"$work/run$attempt.out" >"$work/run$attempt.lf"
  [[ $(head -1 "$work/run$attempt.lf") == " testing quick sort " ]] || fail "run$attempt: title line"
  sed -n 2p "$work/run$attempt.lf" | "$linux/sorttrace-replay" >"$work/run$attempt.linux"
  cmp -s "$work/run$attempt.lf" "$work/run$attempt.linux" || fail "run$attempt: differs from the Linux build's output"
done

# The replay of the golden arrays.
while read -r name values; do
  [[ -z $name || $name == '#'* ]] && continue
  read -ra values <<<"$values"
  run "replay-$name" "$windows/sorttrace-replay.exe" "${values[@]}"
  expect "replay-$name" 0 ""
  check_crlf "$work/replay-$name.out"
  tr -d '\r' <"$work/replay-$name.out" >"$work/replay-$name.lf"
  cmp -s "$work/replay-$name.lf" "$golden/$name.txt" || fail "replay-$name: differs from the golden run"
done <"$golden/runs.txt"

# The view checks a run saved on Windows, CR LF line ends and all, and writes its page.
for name in pivotlargest duplicates; do
  run "view-$name" "$windows/sorttrace-view.exe" "$work/replay-$name.out"
  expect "view-$name" 0 ""
  tr -d '\r' <"$work/view-$name.out" >"$work/view-$name.lf"
  "$linux/sorttrace-view" "$golden/$name.txt" >"$work/view-$name.linux"
  cmp -s "$work/view-$name.lf" "$work/view-$name.linux" || fail "view-$name: the page differs from the Linux build's"
done
sed '5s/ 250 / 249 /' "$golden/pivotlargest.txt" >"$work/changed.txt"
run view-changed "$windows/sorttrace-view.exe" --check "$work/changed.txt"
expect view-changed 1 "sorttrace-view: line 5, column 21: the a(left) field of pass 1 of split of 1..15 should be 250, found 249"

# Refused output and bad input.
status=0
"$wine" "$windows/sorttrace.exe" >/dev/full 2>"$work/full.err" || status=$?
echo "$status" >"$work/full.status"
expect full 1 $'\nsorttrace: output device error: No space left on device'
run badinput "$windows/sorttrace-replay.exe" 1 2 300
expect badinput 2 "sorttrace-replay: the 3rd value, 300, is not a whole number from 1 to 250"
[[ ! -s "$work/badinput.out" ]] || fail "badinput: wrote to standard output"

rm -rf "$work"
if ((failures)); then
  echo "Windows checks: $failures failed"
  exit 1
fi
echo "Windows executables under Wine: all checks passed"
