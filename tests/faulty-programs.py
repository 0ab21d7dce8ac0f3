#!/usr/bin/env python3
"""Writes what learners' faulty quick sort programs print, one program per
mistake, for the checker's catalogue tests: tests/golden/faulty/programs/
<mistake>.<array>.txt. Each program is the quick sort test as a learner
would code it from the description of the trace, with one thing done wrong;
none of it shares code with the checker. Run it once from the top of the
source tree.

The trace: the title line " testing quick sort ", the array in fields of 5,
then for every partition pass two headings and left, a(left), right,
a(right) and the pivot in fields of 11 (a(left) 0 when left ran past the
range), and for every partition result an empty line, two headings and
splitIndex and a(splitIndex) with the line left open; the sorted array ends
the run.
"""

import argparse
import os

ARRAYS = {
    # Duplicates of the first pivot, in both scans' way.
    "repeats": [120, 45, 200, 120, 7, 88, 120, 250, 33, 45, 160, 120, 9, 210, 64],
    # The first pivot is the largest of its range: the left scan leaves it.
    "leaves": [240, 12, 77, 150, 3, 199, 64, 120, 31, 88, 205, 9, 143, 56, 171],
}

SPLIT_HEADINGS = " diagnostic output from split\n left   a(left)   right   a(right) a(a'first)\n"
RESULT_HEADINGS = "\n diagnostic output from quicksort \n  splitIndex        a(splitIndex) \n"
LIMIT = 20000  # characters: a program that never ends is cut here


class Cut(Exception):
    pass


class Learner:
    def __init__(self, mistakes, width=11, headings=True):
        self.mistake = set(mistakes.split("+"))  # one mistake, or several joined by +
        self.width = width        # of a trace number's field
        self.headings = headings  # False: only the numbers are written
        self.out = []
        self.size = 0

    def field(self, value):
        return str(value).rjust(self.width)

    def write(self, text):
        self.out.append(text)
        self.size += len(text)
        if self.size > LIMIT:
            raise Cut()

    def element(self, a, i):
        if i < 0 or i >= len(a):
            raise Cut()
        return a[i]

    def passline(self, a, first, last, left, right, pivot):
        base = 1 if "positions-from-zero" in self.mistake else 0
        if left <= last:
            aleft = a[left]
        elif "past-range-shows-memory" in self.mistake:
            aleft = self.element(a, left)
        else:
            aleft = 0
        if self.headings:
            self.write(SPLIT_HEADINGS)
        self.write("".join(self.field(v) for v in
                           (left - base, aleft, right - base, self.element(a, right), pivot)) + "\n")

    def split(self, a, first, last):
        m = self.mistake
        pivot = a[last] if "pivot-last" in m else a[first]
        left = first if "left-scan-starts-at-first" in m else first + 1
        right = last
        while True:
            if "pass-line-before-left-scan" in m:
                self.passline(a, first, last, left, right, pivot)
            # the left scan
            while True:
                if "left-scan-stops-at-right" in m:
                    if not left < right:
                        break
                elif "left-scan-unbounded" not in m and not left <= right:
                    break
                value = self.element(a, left)
                if (value <= pivot) if "left-scan-passes-equal" in m else (value < pivot):
                    left += 1
                else:
                    break
            if not {"pass-line-before-left-scan", "pass-line-after-right-scan"} & m:
                self.passline(a, first, last, left, right, pivot)
            # the right scan
            while True:
                if "right-scan-unbounded" not in m and not left <= right:
                    break
                value = self.element(a, right)
                if (value > pivot) if "right-scan-stops-at-equal" in m else (value >= pivot):
                    right -= 1
                else:
                    break
            if "pass-line-after-right-scan" in m:
                self.passline(a, first, last, left, right, pivot)
            if left > right:
                break
            a[left], a[right] = a[right], a[left]
            if "no-step-after-exchange" in m:
                pass
            elif "only-left-steps-after-exchange" in m:
                left += 1
            elif "only-right-steps-after-exchange" in m:
                right -= 1
            else:
                left += 1
                right -= 1
        if "final-exchange-with-left" in m:
            self.element(a, left)
            a[first], a[left] = a[left], a[first]
            return left
        if "no-final-exchange" in m:
            return right
        a[first], a[right] = a[right], a[first]
        return left if "split-index-from-left" in m else right

    def quicksort(self, a, first, last):
        shortest = 0 if "splits-one-position-ranges" in self.mistake else 1
        if last - first < shortest:
            return
        s = self.split(a, first, last)
        base = 1 if "positions-from-zero" in self.mistake else 0
        self.write(RESULT_HEADINGS if self.headings else "\n")
        self.write(self.field(s - base) + self.field(self.element(a, s)))
        lower = (first, s if "left-part-keeps-pivot" in self.mistake else s - 1)
        upper = (s if "right-part-keeps-pivot" in self.mistake else s + 1, last)
        parts = [upper, lower] if "right-part-first" in self.mistake else [lower, upper]
        for part in parts:
            self.quicksort(a, *part)

    def run(self, values):
        # The memory around the array, as a C program might find it: a zero
        # before position 1, large numbers after position 15.
        a = [0] + list(values) + [32767] * 5
        self.write(" testing quick sort \n")
        self.write("".join(str(v).rjust(5) for v in a[1:16]) + "\n")
        try:
            self.quicksort(a, 1, 15)
            self.write("".join(str(v).rjust(5) for v in a[1:16]) + "\n")
        except Cut:
            pass
        return "".join(self.out)[:LIMIT]


MISTAKES = [
    "left-scan-passes-equal", "right-scan-stops-at-equal", "no-step-after-exchange",
    "only-left-steps-after-exchange", "right-part-first",
    "pivot-last", "positions-from-zero", "pass-line-after-right-scan", "pass-line-before-left-scan",
    "past-range-shows-memory", "left-scan-stops-at-right", "right-scan-unbounded", "left-scan-starts-at-first", "left-part-keeps-pivot",
    "right-part-keeps-pivot", "split-index-from-left", "no-final-exchange",
    "final-exchange-with-left", "splits-one-position-ranges",
]


# A mistake of the sort together with one of layout.
TOGETHER = {
    "left-scan-passes-equal-fields-10-wide": lambda: Learner("left-scan-passes-equal", width=10),
    "pivot-last-no-headings": lambda: Learner("pivot-last", headings=False),
}
# Two mistakes of the sort in one program.
TOGETHER["left-scan-passes-equal+no-step-after-exchange"] = lambda: Learner(
    "left-scan-passes-equal+no-step-after-exchange")


def main():
    # --output FOLDER writes the files there instead, to compare them with the committed ones.
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", metavar="FOLDER", help="the folder to write into")
    folder = parser.parse_args().output or os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden", "faulty", "programs")
    os.makedirs(folder, exist_ok=True)
    learners = {mistake: (lambda m=mistake: Learner(m)) for mistake in MISTAKES}
    learners.update(TOGETHER)
    for mistake, learner in learners.items():
        for name, values in ARRAYS.items():
            with open(os.path.join(folder, f"{mistake}.{name}.txt"), "w", newline="\n") as f:
                f.write(learner().run(values))


if __name__ == "__main__":
    main()
