#!/usr/bin/env bash
# Loads the pages that sorttrace-view makes for the golden runs in Debian's
# headless chromium, driven by playwright-core (tests/browser, pinned by its
# lockfile; installed with `npm ci` when node_modules is missing), and runs the
# browser tests there with node's own test runner: the page's rows and legend,
# step mode and the address, predictions, the fit to a laptop and a phone,
# axe-core, print and a page without scripts, nothing loaded from outside;
# and (policy.test.mjs) no style but the page's own applies; and the page in
# class: what stays in view and legible at every width, the marks named
# where they stand, the projector layout; (print.test.mjs) the printed PDF
# of the lesson and of the worksheet, read back by pdftotext; and
# (recursion.test.mjs) the ranges waiting and the tree of splits; and
# (report.test.mjs) the teacher's report on the class fixture: its order,
# sorting and filters, its links, axe-core and print.
# Pages and screenshots are left in BUILD_DIR/browser/.
# Usage: tests/browser-check.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
tests="$(cd "$(dirname "$0")" && pwd)/browser"
[[ -x "$build/sorttrace-view" ]] || { echo "no $build/sorttrace-view: build it first" >&2; exit 2; }

cd "$tests"
if [[ ! -d node_modules ]]; then
  npm ci --no-audit --no-fund
fi

# A network namespace of its own where the machine allows one; the tests
# abort every request a page makes in any case, and the page's
# Content-Security-Policy forbids loading anything.
isolate=()
if unshare -n true 2>/dev/null; then
  isolate=(unshare -n)
fi

SORTTRACE_BUILD="$build" "${isolate[@]}" node --test view.test.mjs exercise.test.mjs policy.test.mjs layout.test.mjs print.test.mjs recursion.test.mjs report.test.mjs simplepage.test.mjs simpleexercise.test.mjs
