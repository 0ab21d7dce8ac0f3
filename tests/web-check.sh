#!/usr/bin/env bash
# Runs the browser tests of the web edition: BUILD_WEB_DIR/sorttrace.html
# (from the emcmake build) in headless Chromium, its runs compared with the
# pages of BUILD_DIR/sorttrace-view (default: build), against hostile input
# (hostile.test.mjs), and the layout tests of the view's page on it
# (screenshots in BUILD_DIR/browser/). Installs the pinned test driver from
# tests/browser/package-lock.json when it is missing, and runs without a
# network where the machine allows a namespace of its own.
# Usage: tests/web-check.sh BUILD_WEB_DIR [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(cd "$1" && pwd)/sorttrace.html
view=$(cd "${2:-$here/../build}" && pwd)/sorttrace-view
[[ -f $page ]] || { echo "no page at $page: build it with emcmake first"; exit 1; }
[[ -x $view ]] || { echo "no sorttrace-view at $view"; exit 1; }
size=$(stat -c %s "$page")
((size < 300 * 1000)) || { echo "FAILED: sorttrace.html is $size bytes, over 300 KB"; exit 1; }

[[ -d $here/browser/node_modules/playwright-core ]] || (cd "$here/browser" && npm ci --no-audit --no-fund)

isolate=()
if unshare -n true 2>/dev/null; then
  isolate=(unshare -n)
fi
SORTTRACE_WEB=$page SORTTRACE_VIEW=$view SORTTRACE_BUILD=$(dirname "$view") "${isolate[@]}" \
  node --test "$here/browser/web.test.mjs" "$here/browser/hostile.test.mjs" "$here/browser/layout.test.mjs"
echo "web checks passed: sorttrace.html, $size bytes"
