#!/usr/bin/env python3
"""Prints, for each learner's program, its MISTAKE line and each distinct
note the checker gives on its outputs, with how many outputs get it, then
the counts of statuses and of departing outputs with and without a note:
the material for reading every note against what the program does.

Usage: python3 tests/learners/notes.py [BUILD]   (BUILD defaults to build;
run tests/learners/run.py first to make the outputs)."""

import collections
import glob
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else "build"
view = os.path.join(build, "sorttrace-view")
counts = collections.Counter()
for program in sorted(glob.glob(os.path.join(HERE, "programs", "*"))):
    name = os.path.basename(program).rsplit(".", 1)[0]
    with open(program) as f:
        mistake = f.readline().strip()
    outputs = sorted(glob.glob(os.path.join(HERE, "outputs", f"{name}.*.txt")))
    if not outputs:
        continue
    verdicts = subprocess.run([view, "--check", "--format=json", "--"] + outputs,
                              capture_output=True, text=True).stdout.splitlines()
    notes = collections.Counter()
    for line in verdicts:
        verdict = json.loads(line)
        counts[f"status {verdict['status']}"] += 1
        if verdict["status"] == 1:
            counts["departing, with a note" if verdict["note"] else "departing, no note"] += 1
        if verdict["note"]:
            notes[(verdict["mistake"], verdict["note"])] += 1
    print(f"{os.path.basename(program)}  {mistake}")
    for (said, note), times in notes.items():
        print(f"    [{times}x] {said}: {note}")
print(dict(counts))
