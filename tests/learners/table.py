#!/usr/bin/env python3
"""The learners' outputs as a test table: what the checker says of each, and
what a teacher, reading the note against the program, judged of it.

table.tsv holds one row per file of outputs/: the output, its status, the
first difference's line and column, the mistake's id, the judgement and the
note. The judgement is a person's, made by reading the note against the
program and its MISTAKE line, never derived here:

    named     the note names the program's mistake
    partial   the note is true and points the right way, but misses the essence
    wrong     the note is false of the program, or its fix would break right code
    silent    the output departs and shows a cause, and no note is said
    agrees    the output is the run's, status 0
    notarun   the output is not a run, status 2
    unjudged  not read yet

    python3 table.py --check VIEW   compare VIEW's verdicts with the table; fail on
                                    any difference, any row unjudged or judged wrong
    python3 table.py --write VIEW   write the table from VIEW's verdicts, keeping the
                                    judgement of each row whose verdict is unchanged
                                    (others become unjudged, to be read again)
    python3 table.py --summary      the judgements' counts

The outputs are kept in the project: run.py makes them again, the same each
time on the same system.
"""

import collections
import json
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLE = HERE / "table.tsv"
OUTPUTS = HERE / "outputs"
COLUMNS = ["output", "status", "line", "column", "mistake", "judgement", "note"]
JUDGEMENTS = {"named", "partial", "wrong", "silent", "agrees", "notarun", "unjudged"}


def verdicts(view):
    """The checker's verdict on every output, as table rows without a judgement."""
    files = sorted(OUTPUTS.glob("*.txt"))
    if not files:
        sys.exit(f"no outputs in {OUTPUTS}")
    done = subprocess.run([view, "--check", "--format=json", "--"] + [str(f) for f in files],
                          capture_output=True, text=True, check=False)
    rows = {}
    for line in done.stdout.splitlines():
        verdict = json.loads(line)
        name = Path(verdict["file"]).name
        rows[name] = {
            "output": name,
            "status": str(verdict["status"]),
            "line": "" if verdict["line"] is None else str(verdict["line"]),
            "column": "" if verdict["column"] is None else str(verdict["column"]),
            "mistake": verdict["mistake"] or "",
            "note": verdict["note"] or "",
        }
    if len(rows) != len(files):
        sys.exit(f"{view} gave {len(rows)} verdicts for {len(files)} outputs")
    return rows


def readtable():
    rows = {}
    with open(TABLE, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header != COLUMNS:
            sys.exit(f"{TABLE}: the first line is not the columns {COLUMNS}")
        for number, line in enumerate(f, start=2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != len(COLUMNS):
                sys.exit(f"{TABLE}:{number}: {len(fields)} fields")
            row = dict(zip(COLUMNS, fields))
            if row["judgement"] not in JUDGEMENTS:
                sys.exit(f"{TABLE}:{number}: no such judgement: {row['judgement']}")
            rows[row["output"]] = row
    return rows


def same(one, two):
    return all(one[c] == two[c] for c in COLUMNS if c != "judgement")


def check(view):
    table = readtable()
    found = verdicts(view)
    faults = []
    for name in sorted(set(table) | set(found)):
        if name not in found:
            faults.append(f"{name}: in the table, but no such output")
        elif name not in table:
            faults.append(f"{name}: not in the table")
        elif not same(table[name], found[name]):
            for c in COLUMNS:
                if c != "judgement" and table[name][c] != found[name][c]:
                    faults.append(f"{name}: {c} is now {found[name][c]!r}, the table has {table[name][c]!r}")
        elif table[name]["judgement"] in ("unjudged", "wrong"):
            faults.append(f"{name}: judged {table[name]['judgement']}")
    for fault in faults:
        print(fault)
    summary(table)
    if faults:
        print(f"{len(faults)} differences: read each changed note against its program, then "
              "table.py --write VIEW and judge the rows it leaves unjudged")
        sys.exit(1)


def write(view):
    old = readtable() if TABLE.exists() else {}
    found = verdicts(view)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for name in sorted(found):
            row = found[name]
            if name in old and same(old[name], row):
                row["judgement"] = old[name]["judgement"]
            elif row["status"] == "0":
                row["judgement"] = "agrees"
            elif row["status"] == "2":
                row["judgement"] = "notarun"
            else:
                row["judgement"] = "unjudged"
            f.write("\t".join(row[c] for c in COLUMNS) + "\n")


def summary(table=None):
    table = table or readtable()
    counts = collections.Counter(row["judgement"] for row in table.values())
    departing = sum(counts[j] for j in ("named", "partial", "wrong", "silent", "unjudged"))
    print(f"{len(table)} outputs: {counts['agrees']} agree with the run, {counts['notarun']} are not runs, "
          f"{departing} depart")
    if departing:
        print(f"of those that depart: {counts['named']} named ({100 * counts['named'] / departing:.1f}%), "
              f"{counts['partial']} partial, {counts['wrong']} wrong, {counts['silent']} silent, "
              f"{counts['unjudged']} unjudged")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        check(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "--write":
        write(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "--summary":
        summary()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
