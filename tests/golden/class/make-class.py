#!/usr/bin/env python3
"""Writes the class fixture: 40 files named as learners hand their traces in,
each copied or cut from a committed input whose verdict is known, for the
class report's golden test (tests/classreport_test.cpp). The table below says
what each file is; names.tsv gives the learners' names and class.csv and
report.json what sorttrace-view writes for the class. Run it from anywhere:

    python3 tests/golden/class/make-class.py [--output FOLDER] [--check]

--check writes nothing and fails, naming the file, where a committed file
differs from what it would write.
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
GOLDEN = HERE.parent
PROGRAMS = GOLDEN / "faulty" / "programs"


def golden(name):
    return (GOLDEN / name).read_bytes()


def program(name):
    return (PROGRAMS / (name + ".txt")).read_bytes()


def crlf(text):
    return text.replace(b"\n", b"\r\n")


def lines(text, count):
    return b"".join(text.splitlines(keepends=True)[:count])


# (file, what it holds, its bytes). Exact runs: the five golden runs, one with
# CR LF line ends, and a faulty program whose mistake this array never shows.
# Not runs: empty, binary, a title alone, an array line of 14 values. The
# rest depart: learners' programs with known mistakes, and a run cut short.
CLASS = [
    ("abel.txt", "exact: ascending", lambda: golden("ascending.txt")),
    ("ada.txt", "departs: left-scan-passes-equal", lambda: program("left-scan-passes-equal.repeats")),
    ("alice.txt", "departs: no-step-after-exchange", lambda: program("no-step-after-exchange.repeats")),
    ("amir.txt", "departs: right-part-first", lambda: program("right-part-first.repeats")),
    ("bea.txt", "not a run: empty", lambda: b""),
    ("bruno.txt", "departs: pivot-last", lambda: program("pivot-last.repeats")),
    ("chen.txt", "exact: descending", lambda: golden("descending.txt")),
    ("chloe.txt", "departs: left-scan-passes-equal+no-step-after-exchange",
     lambda: program("left-scan-passes-equal+no-step-after-exchange.repeats")),
    ("dara.txt", "departs: positions-from-zero", lambda: program("positions-from-zero.repeats")),
    ("diego.txt", "departs: pass-line-after-right-scan", lambda: program("pass-line-after-right-scan.repeats")),
    ("elif.txt", "not a run: binary", lambda: b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x10"),
    ("emil.txt", "exact: a left-scan-passes-equal program on an array that never shows it",
     lambda: program("left-scan-passes-equal.leaves")),
    ("fatima.txt", "departs: left-scan-passes-equal, and the fields 10 wide",
     lambda: program("left-scan-passes-equal-fields-10-wide.repeats")),
    ("felix.txt", "departs: spacing (the fields 10 wide, the mistake not shown)",
     lambda: program("left-scan-passes-equal-fields-10-wide.leaves")),
    ("gita.txt", "departs: no-step-after-exchange", lambda: program("no-step-after-exchange.leaves")),
    ("hana.txt", "exact: duplicates with CR LF line ends", lambda: crlf(golden("duplicates.txt"))),
    ("ivan.txt", "departs: pivot-last", lambda: program("pivot-last.leaves")),
    ("jonas.txt", "departs: pivot-last, the headings left out", lambda: program("pivot-last-no-headings.repeats")),
    ("kai.txt", "departs: left-scan-stops-at-right or left-scan-stops-at-last",
     lambda: program("left-scan-stops-at-right.repeats")),
    ("lena.txt", "not a run: the title line alone", lambda: lines(golden("duplicates.txt"), 1)),
    ("liam.txt", "departs: no-final-exchange or exchange-of-copies", lambda: program("no-final-exchange.leaves")),
    ("mara.txt", "departs: no-final-exchange", lambda: program("no-final-exchange.repeats")),
    ("mei.txt", "exact: equal", lambda: golden("equal.txt")),
    ("nia.txt", "departs: right-scan-stops-at-equal", lambda: program("right-scan-stops-at-equal.repeats")),
    ("noah.txt", "departs: a run cut short after 10 lines", lambda: lines(golden("descending.txt"), 10)),
    ("olga.txt", "departs: right-scan-unbounded", lambda: program("right-scan-unbounded.leaves")),
    ("omar.txt", "departs: split-index-from-left", lambda: program("split-index-from-left.repeats")),
    ("pia.txt", "departs: splits-one-position-ranges", lambda: program("splits-one-position-ranges.leaves")),
    ("quinn.txt", "not a run: an array line of 14 values",
     lambda: lines(golden("duplicates.txt"), 1) + lines(golden("duplicates.txt"), 2)[-76:-6] + b"\n"),
    ("rosa.txt", "departs: left-part-keeps-pivot", lambda: program("left-part-keeps-pivot.repeats")),
    ("sami.txt", "departs: final-exchange-with-left (a program that never ends, cut)",
     lambda: program("final-exchange-with-left.leaves")),
    ("tariq.txt", "exact: pivotlargest", lambda: golden("pivotlargest.txt")),
    ("uma.txt", "departs: left-scan-starts-at-first (a program that never ends, cut)",
     lambda: program("left-scan-starts-at-first.repeats")),
    ("vera.txt", "departs: pass-line-before-left-scan", lambda: program("pass-line-before-left-scan.leaves")),
    ("wen.txt", "departs: past-range-shows-memory", lambda: program("past-range-shows-memory.leaves")),
    ("xavi.txt", "departs: no-step-after-exchange (a program that steps only left)",
     lambda: program("only-left-steps-after-exchange.repeats")),
    ("yara.txt", "departs: right-part-first", lambda: program("right-part-first.leaves")),
    ("zoe.txt", "exact: duplicates", lambda: golden("duplicates.txt")),
    # Names a spreadsheet or a CSV reader could take for more than a name.
    ("=1+1.txt", "departs: tabs between the fields", lambda: golden("faulty/tabs-between-fields.txt")),
    ("o'brien, pat.txt", "departs: left-scan-passes-equal", lambda: golden("faulty/left-scan-passes-equal.txt")),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", default=str(HERE))
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()
    assert len(CLASS) == 40 and len({name for name, _, _ in CLASS}) == 40
    faults = []
    for name, _, content in CLASS:
        path = pathlib.Path(arguments.output) / name
        if arguments.check:
            if not path.is_file() or path.read_bytes() != content():
                faults.append(f"{path}: not what make-class.py writes")
        else:
            path.write_bytes(content())
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
