#!/usr/bin/env python3
"""Writes what learners' quick sort programs print whose mistakes the
checker's catalogue does not list, for the tests that hold the checker to
saying nothing false of them: tests/golden/faulty/unlisted/<mistake>.<array>.txt.
Each program is the learner's program of tests/faulty-programs.py, the quick
sort test as a learner would code it from the description of the trace, with
one thing done otherwise: the trace's structure, the partition, the ranges,
the exchange and the data, or the order of the text. Run it once from the top
of the source tree.
"""

import argparse
import os
import runpy
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The learner's program of faulty-programs.py, whose names this one builds on.
faulty = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "faulty-programs.py")))

SPLIT_HEADINGS = faulty.SPLIT_HEADINGS
RESULT_HEADINGS = faulty.RESULT_HEADINGS

ARRAYS = dict(faulty.ARRAYS)
# Left runs past the range of some splits, never past the array: a program
# that writes the element just past the range there is right.
ARRAYS["inside"] = [90, 12, 150, 40, 7, 200, 64, 33, 180, 5, 120, 77, 21, 160, 250]


class Learner(faulty.Learner):
    """The learner's program, each mistake one change to it."""

    def __init__(self, mistake):
        super().__init__(mistake)
        self.err = []  # what the program writes to standard error

    def trace(self, text):
        if "trace-to-standard-error" in self.mistake:
            self.err.append(text)
        else:
            self.write(text)

    def exchange(self, a, i, j):
        m = self.mistake
        if "swap-without-temporary" in m:
            a[i] = a[j]
            a[j] = a[i]
        elif "xor-swap" in m:
            a[i] ^= a[j]
            a[j] ^= a[i]
            a[i] ^= a[j]
        elif "exchange-of-copies" in m:
            pass
        else:
            a[i], a[j] = a[j], a[i]

    def passnumbers(self, a, last, left, right, pivot, headings=True):
        past = "past-range-shows-element" in self.mistake
        aleft = a[left] if left <= last or past else 0
        if headings:
            self.trace(SPLIT_HEADINGS)
        self.trace("".join(self.field(v) for v in (left, aleft, right, self.element(a, right), pivot)) + "\n")

    def lomutosplit(self, a, first, last):
        # One scan: each smaller element goes to a part growing after the pivot.
        pivot = a[first]
        grown = first
        for k in range(first + 1, last + 1):
            if a[k] < pivot:
                grown += 1
                self.exchange(a, grown, k)
                self.passnumbers(a, last, grown, k, pivot)
        self.exchange(a, first, grown)
        return grown

    def hoaresplit(self, a, first, last):
        # Hoare's own: the scans start outside the range and stop at equal elements.
        pivot = a[first]
        i, j = first - 1, last + 1
        while True:
            i += 1
            while a[i] < pivot:
                i += 1
            j -= 1
            while a[j] > pivot:
                j -= 1
            self.passnumbers(a, last, i, j, pivot)
            if i >= j:
                return j
            self.exchange(a, i, j)

    def split(self, a, first, last):
        m = self.mistake
        if "partition-lomuto-first" in m:
            return self.lomutosplit(a, first, last)
        if "partition-hoare" in m:
            return self.hoaresplit(a, first, last)
        middle = (first + last) // 2
        if "pivot-middle-moved" in m:
            # The middle element moved to the front, then the described partition.
            self.exchange(a, first, middle)
        pivot = a[middle] if "pivot-middle" in m else a[first]
        left, right = first + 1, last - 1 if "right-starts-before-last" in m else last
        passes = 0
        while True:
            passes += 1
            while left <= right and a[left] < pivot:
                left += 1
                if "pass-line-in-left-scan" in m:
                    self.passnumbers(a, last, left, right, pivot)
            if "pass-line-only-when-exchanging" not in m:
                self.passnumbers(a, last, left, right, pivot,
                                 headings="headings-once-per-split" not in m or passes == 1)
            before = right
            while left <= right and a[right] >= pivot:
                right -= 1
            if left > right:
                break
            if "pass-line-only-when-exchanging" in m:
                self.passnumbers(a, last, left, before, pivot)
            self.exchange(a, left, right)
            left += 1
            right -= 1
            if "last-pass-not-written" in m and not left < right:
                break
        if "result-before-pivot-moved" in m:
            # The result written from inside the split, before the pivot's exchange.
            self.result(a, right)
        self.exchange(a, first, right)
        return right

    def quicksort(self, a, first, last):
        m = self.mistake
        if last - first < (2 if "ranges-of-two-left-alone" in m else 1):
            return
        s = self.split(a, first, last)
        if "result-after-recursion" not in m and "result-before-pivot-moved" not in m:
            self.result(a, s)
        if "partition-hoare" in m:
            # Its split divides the range after s, the pivot somewhere in a part.
            self.quicksort(a, first, s)
        elif "left-part-never-sorted" not in m:
            self.quicksort(a, first, s - 1)
        self.quicksort(a, s + 1, last)
        if "result-after-recursion" in m:
            self.result(a, s)

    def result(self, a, s):
        self.trace(RESULT_HEADINGS)
        self.trace(self.field(s) + self.field(self.element(a, s)))

    def arrayline(self, a):
        m = self.mistake
        if "fourteen-values" in m:
            return "".join(str(v).rjust(5) for v in a[1:15])
        if "elements-as-characters" in m:
            return "".join(chr(v).rjust(5) for v in a[1:16])
        return "".join(str(v).rjust(5) for v in a[1:16])

    def run(self, values):
        m = self.mistake
        a = [0] + list(values) + [32767] * 5
        if "signed-8-bit-elements" in m:
            # Held in a signed 8-bit type: each value above 127 is itself less 256.
            a = [0] + [v - 256 if v > 127 else v for v in values] + [127] * 5
        self.write(" testing quick sort \n")
        self.write(self.arrayline(a) + ("" if "array-line-unended" in m else "\n"))
        try:
            self.quicksort(a, 1, 15)
            self.write(self.arrayline(a) + "\n")
        except faulty.Cut:
            pass
        out = "".join(self.out)
        if "trace-to-standard-error" in m:
            # Standard error is written at once, standard output when the program ends.
            out = "".join(self.err) + out
        return out[:faulty.LIMIT]


MISTAKES = [
    # The trace's structure.
    "pass-line-only-when-exchanging", "last-pass-not-written", "pass-line-in-left-scan",
    "result-after-recursion", "result-before-pivot-moved", "headings-once-per-split",
    # Another partition, other ranges.
    "pivot-middle", "pivot-middle-moved", "partition-lomuto-first", "partition-hoare",
    "right-starts-before-last", "ranges-of-two-left-alone",
    "left-part-never-sorted",
    # The exchange and the data.
    "swap-without-temporary", "xor-swap", "exchange-of-copies", "signed-8-bit-elements",
    "fourteen-values", "elements-as-characters", "past-range-shows-element",
    # The text's order.
    "trace-to-standard-error", "array-line-unended",
]


def main():
    # --output FOLDER writes the files there instead, to compare them with the committed ones.
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", metavar="FOLDER", help="the folder to write into")
    folder = parser.parse_args().output or os.path.join(HERE, "golden", "faulty", "unlisted")
    os.makedirs(folder, exist_ok=True)
    for mistake in MISTAKES:
        for name, values in ARRAYS.items():
            with open(os.path.join(folder, f"{mistake}.{name}.txt"), "w", newline="\n") as f:
                f.write(Learner(mistake).run(values))


if __name__ == "__main__":
    main()
