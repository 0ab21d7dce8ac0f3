#!/usr/bin/env python3
"""The class examples of sorttrace-view's manual page and of the README are
what the program writes: a class of three runs (an exact one, one whose left
scan goes on past an element equal to the pivot, one that is no run) is
checked in a folder of its own, and every line the manual and the README show
for it must be a line the program writes, in the line mode and in JSON.

    python3 tests/manual-examples.py VIEW"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GOLDEN = ROOT / "tests" / "golden"


def main():
    view = str(Path(sys.argv[1]).resolve())
    with tempfile.TemporaryDirectory() as folder:
        cls = Path(folder) / "class"
        cls.mkdir()
        (cls / "ada.txt").write_bytes((GOLDEN / "duplicates.txt").read_bytes())
        (cls / "alan.txt").write_bytes((GOLDEN / "faulty" / "left-scan-passes-equal.txt").read_bytes())
        (cls / "grace.txt").write_text("my quick sort\n")
        files = ["class/ada.txt", "class/alan.txt", "class/grace.txt"]
        lines = subprocess.run([view, "--check", "--"] + files + ["class/hopper.txt"], cwd=folder,
                               capture_output=True, text=True).stdout.splitlines()
        jsonlines = subprocess.run([view, "--check", "--format=json", "--"] + files, cwd=folder,
                                   capture_output=True, text=True).stdout.splitlines()
    written = set(lines) | set(jsonlines)
    faults = []
    for document in (ROOT / "docs" / "man" / "sorttrace-view.1", ROOT / "README.md"):
        shown = [line for line in document.read_text().splitlines()
                 if line.startswith(("class/", "  note: in ", '{"file": "class/'))]
        if not shown:
            faults.append(f"{document.name}: no example of the class")
        for line in shown:
            # The manual escapes nothing on these lines; its indent is the README's.
            if line not in written:
                faults.append(f"{document.name}: the program does not write: {line}")
    for fault in faults:
        print(fault)
    if faults:
        print("the program writes:\n" + "\n".join(lines + jsonlines))
        sys.exit(1)


if __name__ == "__main__":
    main()
