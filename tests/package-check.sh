#!/usr/bin/env bash
# Checks the packages CPack made, without installing them: the Debian
# package's fields and files, its programs run from a folder it is unpacked
# into, and the file list of the Windows zip. Both carry the browser page,
# sorttrace.html, from the Emscripten build.
# Usage: tests/package-check.sh DEB_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
debbuild=$1
winbuild=$2
golden="$(cd "$(dirname "$0")" && pwd)/golden"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$debbuild/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$debbuild/sorttrace_${version}_${arch}.deb"
zip="$winbuild/sorttrace-${version}-win32.zip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

[[ -f $deb ]] || { echo "no package at $deb"; exit 1; }
info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == sorttrace ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', expected $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Section) == education ]] || fail "Section is '$(field Section)'"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ $(field Description) == "quick sort that traces every partition pass, for learners" ]] ||
  fail "Description is '$(field Description)'"
grep -qE '^ (Pre-)?Depends:' <<<"$info" && fail "the static programs need no dependencies: $(grep Depends <<<"$info")"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/sorttrace ./usr/bin/sorttrace-replay ./usr/bin/sorttrace-view \
  ./usr/share/man/man1/sorttrace.1 ./usr/share/man/man1/sorttrace-replay.1 ./usr/share/man/man1/sorttrace-view.1 \
  ./usr/share/sorttrace/sorttrace.html; do
  grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done

# The unpacked programs, run where they lie.
dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin"
"$bin/sorttrace" >"$work/run.txt" || fail "sorttrace exited with $?"
[[ $(head -1 "$work/run.txt") == " testing quick sort " ]] || fail "sorttrace: no title line"
"$bin/sorttrace-view" --check "$work/run.txt" || fail "sorttrace-view does not accept the packaged sorttrace's run"
read -ra values < <(sed -n 2p "$golden/duplicates.txt")
"$bin/sorttrace-replay" "${values[@]}" >"$work/replay.txt" || fail "sorttrace-replay exited with $?"
cmp -s "$work/replay.txt" "$golden/duplicates.txt" || fail "sorttrace-replay: not the golden run"
[[ $("$bin/sorttrace-replay" --version) == "sorttrace-replay $version" ]] || fail "sorttrace-replay --version"
[[ $("$bin/sorttrace-view" --version) == "sorttrace-view $version" ]] || fail "sorttrace-view --version"
# The page the web build made: one whole HTML file, under 1 MB.
webpage="$work/root/usr/share/sorttrace/sorttrace.html"
if [[ -f $webpage ]]; then
  [[ $(head -c 15 "$webpage") == "<!DOCTYPE html>" ]] || fail "sorttrace.html does not start as an HTML page"
  (($(stat -c %s "$webpage") < 1024 * 1024)) || fail "sorttrace.html is over 1 MB"
  grep -q "'wasm-unsafe-eval'" "$webpage" || fail "sorttrace.html is not the web build's page"
fi
# The whole rendering is read before it is searched: a reader that stops at its
# first match would end the writer by SIGPIPE, which pipefail reports as a fault.
manpage=$(mandoc -T utf8 "$work/root/usr/share/man/man1/sorttrace-view.1") ||
  fail "mandoc cannot render the sorttrace-view manual page"
[[ $manpage == *sorttrace-view* ]] || fail "the sorttrace-view manual page does not render"

[[ -f $zip ]] || { echo "no zip at $zip"; exit 1; }
entries=$(python3 -m zipfile -l "$zip" | awk 'NR > 1 {print $1}')
for file in sorttrace.exe sorttrace-replay.exe sorttrace-view.exe README.md sorttrace.html; do
  grep -qxF "sorttrace-${version}-win32/$file" <<<"$entries" || fail "the zip lacks $file"
done

if ((failures)); then
  echo "package checks: $failures failed"
  exit 1
fi
echo "package checks passed: $(basename "$deb"), $(basename "$zip")"
