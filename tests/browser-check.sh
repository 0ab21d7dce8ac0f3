#!/usr/bin/env bash
# Loads the pages that sorttrace-view makes for the golden runs in headless
# Chromium with no network, and checks the DOM the browser built: one row per
# pass and per partition result, as many as the trace has, header cells, a
# legend entry for every mark, collapsed predictions and nothing loaded from
# outside. Leaves each page and a screenshot in BUILD_DIR/browser/.
# Usage: tests/browser-check.sh BUILD_DIR
set -euo pipefail
build=$1
golden="$(cd "$(dirname "$0")" && pwd)/golden"
browser=${CHROMIUM:-chromium}
out="$build/browser"
mkdir -p "$out"
out=$(cd "$out" && pwd)
failures=0

# A network namespace of its own where the machine allows one; the page's
# Content-Security-Policy forbids loading anything in any case.
isolate=()
if unshare -n true 2>/dev/null; then
  isolate=(unshare -n)
fi

chrome() {
  timeout 120 "${isolate[@]}" "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --no-first-run --disable-extensions --disable-background-networking --enable-logging=stderr --v=0 \
    --user-data-dir="$out/profile" "$@"
}

for name in ascending equal descending pivotlargest duplicates; do
  page="$out/$name.html"
  "$build/sorttrace-view" "$golden/$name.txt" >"$page"
  chrome --dump-dom "file://$page" >"$out/$name.dom" 2>"$out/$name.log"
  chrome --window-size=1600,1800 --screenshot="$out/$name.png" "file://$page" >/dev/null 2>>"$out/$name.log"
  if grep -q "Refused to" "$out/$name.log"; then
    echo "FAILED: $name: the browser refused something the page asked for:"
    grep "Refused to" "$out/$name.log"
    failures=$((failures + 1))
  fi
  if ! python3 - "$out/$name.dom" "$golden/$name.txt" <<'PY'; then
import sys
from html.parser import HTMLParser

dom_path, run_path = sys.argv[1], sys.argv[2]
run = open(run_path).read()
passes = run.count(" diagnostic output from split\n")
results = run.count(" diagnostic output from quicksort \n")


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = {}
        self.lang = None
        self.title = ""
        self.intitle = False
        self.headers = 0
        self.legend = []
        self.inlegend = False
        self.opendetails = 0
        self.outside = []
        self.marks = set()
        self.inmarks = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "title":
            self.intitle = True
        if tag == "tr":
            kind = a.get("class", "")
            self.rows[kind] = self.rows.get(kind, 0) + 1
        if tag == "th" and a.get("scope") == "col":
            self.headers += 1
        if tag == "ul" and a.get("class") == "legend":
            self.inlegend = True
        if self.inlegend and tag == "span" and "cell" in a.get("class", ""):
            self.legend.append(a["class"].split()[1])
        if tag == "details" and "open" in a:
            self.opendetails += 1
        for key in ("src", "href", "action", "srcset", "poster"):
            if key in a:
                self.outside.append(f"{tag} {key}={a[key]}")
        if tag in ("script", "link", "iframe", "img", "object", "embed"):
            self.outside.append(tag)
        if tag == "span" and a.get("class") == "marks":
            self.inmarks = True

    def handle_endtag(self, tag):
        if tag == "title":
            self.intitle = False
        if tag == "ul":
            self.inlegend = False
        if tag == "span":
            self.inmarks = False

    def handle_data(self, data):
        if self.intitle:
            self.title += data
        if self.inmarks:
            self.marks.update(data)


page = Page()
page.feed(open(dom_path).read())
values = " ".join(run.splitlines()[1].split())
problems = []
if page.rows.get("pass") != passes:
    problems.append(f"{page.rows.get('pass')} pass rows for {passes} passes")
if page.rows.get("result") != results or page.rows.get("predict") != results:
    problems.append(f"{page.rows.get('result')} result rows for {results} results")
if page.rows.get("heading") != results:
    problems.append(f"{page.rows.get('heading')} split headings for {results} splits")
if page.lang != "en":
    problems.append(f"lang is {page.lang}")
if page.title != "Quick sort of " + values:
    problems.append(f"title is {page.title!r}")
if page.headers != 19:
    problems.append(f"{page.headers} column headers")
for mark in ("pivot", "left", "right", "swap", "settled", "outside", "pastend"):
    if mark not in page.legend:
        problems.append(f"no legend entry for {mark}")
if page.opendetails:
    problems.append(f"{page.opendetails} predictions shown open")
if page.outside:
    problems.append("loads from outside: " + ", ".join(page.outside))
if not page.marks <= set("PLR\u21c4\u2713\u2219"):
    problems.append(f"unknown marks {page.marks}")
for problem in problems:
    print(f"FAILED: {run_path}: {problem}")
sys.exit(1 if problems else 0)
PY
    failures=$((failures + 1))
  fi
  [[ -s "$out/$name.png" ]] || { echo "FAILED: $name: no screenshot"; failures=$((failures + 1)); }
done

if ((failures)); then
  echo "browser checks: $failures failed"
  exit 1
fi
echo "browser checks: 5 pages passed, screenshots in $out"
