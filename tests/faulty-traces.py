#!/usr/bin/env python3
"""Writes the runs that a student's faulty quick sort would print, for the
checker's tests: each a run of the quick sort test written from the trace
rules, with one mistake a learner is likely to make. Run it once from the top
of the source tree; it writes tests/golden/faulty/<mistake>.txt.

The trace rules: the title line " testing quick sort ", the array in fields
of 5, then for every partition pass two headings and left, a(left), right,
a(right) and the pivot in fields of 11 (a(left) 0 when left ran past the
range), and for every partition result an empty line, two headings and
splitIndex and a(splitIndex) with the line left open; the sorted array ends
the run. The pivot is the first element of the range; the left scan moves on
while left <= right and the element is smaller than the pivot, the right scan
while left <= right and the element is greater than or equal to it; after an
exchange left moves up one and right down one; the left part is sorted
before the right.
"""

import argparse
import os

PIVOTLARGEST = [200, 17, 93, 5, 250, 61, 17, 140, 8, 199, 33, 76, 120, 2, 45]
DUPLICATES = [88, 17, 203, 88, 5, 150, 17, 240, 88, 61, 1, 203, 99, 88, 30]


class Student:
    """One student's program: the right algorithm unless a mistake is named."""

    def __init__(self, mistake=None, width=11, separator=None):
        self.mistake = mistake
        self.width = width
        self.separator = separator  # written before each trace number in place of padding
        self.out = []

    def field(self, value):
        if self.separator is not None:
            return self.separator + str(value)
        return str(value).rjust(self.width)

    def split(self, a, first, last):
        pivot = a[first]
        left, right = first + 1, last
        while True:
            if self.mistake == "left-scan-passes-equal":
                while left <= right and a[left] <= pivot:
                    left += 1
            else:
                while left <= right and a[left] < pivot:
                    left += 1
            aleft = a[left] if left <= last else 0
            self.out.append(" diagnostic output from split\n")
            self.out.append(" left   a(left)   right   a(right) a(a'first)\n")
            self.out.append("".join(self.field(v) for v in (left, aleft, right, a[right], pivot)) + "\n")
            if self.mistake == "right-scan-stops-at-equal":
                while left <= right and a[right] > pivot:
                    right -= 1
            else:
                while left <= right and a[right] >= pivot:
                    right -= 1
            if left > right:
                break
            a[left], a[right] = a[right], a[left]
            if self.mistake != "no-step-after-exchange":
                left += 1
                right -= 1
        a[first], a[right] = a[right], a[first]
        return right

    def quicksort(self, a, first, last):
        if last - first < 1:
            return
        splitindex = self.split(a, first, last)
        self.out.append("\n")
        self.out.append(" diagnostic output from quicksort \n")
        self.out.append("  splitIndex        a(splitIndex) \n")
        self.out.append(self.field(splitindex) + self.field(a[splitindex]))
        if self.mistake == "result-line-ended":
            self.out.append("\n")
        parts = [(first, splitindex - 1), (splitindex + 1, last)]
        if self.mistake == "right-part-first":
            parts.reverse()
        for part in parts:
            self.quicksort(a, *part)

    def run(self, values):
        a = [None] + list(values)  # positions 1 to 15
        self.out.append(" testing quick sort \n")
        self.out.append("".join(str(v).rjust(5) for v in a[1:]) + "\n")
        self.quicksort(a, 1, 15)
        self.out.append("".join(str(v).rjust(5) for v in a[1:]) + "\n")
        return "".join(self.out)


RUNS = {
    "right-part-first": (Student("right-part-first"), PIVOTLARGEST),
    "no-step-after-exchange": (Student("no-step-after-exchange"), PIVOTLARGEST),
    "left-scan-passes-equal": (Student("left-scan-passes-equal"), DUPLICATES),
    "right-scan-stops-at-equal": (Student("right-scan-stops-at-equal"), DUPLICATES),
    "result-line-ended": (Student("result-line-ended"), PIVOTLARGEST),
    "fields-10-wide": (Student(width=10), DUPLICATES),
    "fields-12-wide": (Student(width=12), DUPLICATES),
    "tabs-between-fields": (Student(separator="\t"), DUPLICATES),
    "single-blanks": (Student(separator=" "), DUPLICATES),
}


def main():
    # --output FOLDER writes the files there instead, to compare them with the committed ones.
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", metavar="FOLDER", help="the folder to write into")
    folder = parser.parse_args().output or os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden", "faulty")
    os.makedirs(folder, exist_ok=True)
    for name, (student, values) in RUNS.items():
        with open(os.path.join(folder, name + ".txt"), "w", newline="\n") as f:
            f.write(student.run(values))


if __name__ == "__main__":
    main()
