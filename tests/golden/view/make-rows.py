#!/usr/bin/env python3
"""Writes the expected table rows of sorttrace-view's page for the golden runs.

This is an independent model of the page's table: it runs the quick sort with
`split` itself, straight from the algorithm (pivot at `first`, left scan over
elements below the pivot, right scan over elements not below it, exchange,
pivot exchanged with `right` at the end) and says every row in the words the
page uses. It shares no code with the view, so a fault in the view shows up as
a difference from these files.

Usage:
    make-rows.py                 rewrite NAME.rows for every golden run
    make-rows.py --output DIR    write NAME.rows for every golden run into DIR
    make-rows.py V1 ... V15      print the rows of that array's run

Positions are 1-based, as in the trace; the array is kept with an unused
slot 0 so that the code reads like the trace.
"""

import pathlib
import sys

SIZE = 15
PAST_END = SIZE + 1  # the past-end column, where left stands after running off position 15

# The marks, in the order they appear within a cell.
PIVOT = "P"
LEFT = "L"
LEFT_PASSED = "→"
RIGHT = "R"
RIGHT_PASSED = "←"
RIGHT_STOP = "⇤"
EXCHANGED = "⇄"
SETTLED = "✓"
OUTSIDE = "∙"
MARK_ORDER = [PIVOT, LEFT, LEFT_PASSED, RIGHT, RIGHT_PASSED, RIGHT_STOP, EXCHANGED, SETTLED, OUTSIDE]


def cells_text(values, marks):
    """The 15 cells: each value followed by its marks in the fixed order."""
    cells = []
    for position in range(1, SIZE + 1):
        cell_marks = marks.get(position, set())
        cells.append(str(values[position]) + "".join(m for m in MARK_ORDER if m in cell_marks))
    return " ".join(cells)


def add_mark(marks, position, mark):
    marks.setdefault(position, set()).add(mark)


def frame_marks(first, last, settled):
    """Marks every row of a split carries: settled positions and cells outside first..last."""
    marks = {}
    for position in range(1, SIZE + 1):
        if position in settled:
            add_mark(marks, position, SETTLED)
        if position < first or position > last:
            add_mark(marks, position, OUTSIDE)
    return marks


def pass_sentence(start, left, right, stop, first, last, a):
    """The sentence of one pass. `stop` is where the right scan stops (right itself if
    the scans had already crossed before it)."""
    pivot = a[first]
    left_element = a[left] if left <= last else 0
    if start > right:
        left_part = (f"left stands at {left}, already past right at {right}: "
                     f"after the last exchange left moved on to {left} and right to {right}")
    elif left == last + 1:
        left_part = (f"left moves up from {start} past the end of the range to {left}, "
                     "where the range has no element: the trace shows 0 for it")
    elif left > right:
        left_part = f"left moves up from {start} past right to {left}: the elements it passes are below {pivot}"
    elif left == start:
        left_part = f"left stays at {left}: {left_element} is not below {pivot}"
    else:
        left_part = f"left moves up from {start} to {left}: {left_element} is not below {pivot}"

    if left > right:
        right_part = f"right stays at {right}: the scans have already crossed"
    elif stop == right:
        right_part = f"right stays at {right}: {a[right]} is below {pivot}"
    elif stop >= left:
        right_part = f"right moves down from {right} to {stop}: {a[stop]} is below {pivot}"
    else:
        right_part = f"right moves down from {right} past left to {stop}"

    # The last pass ends the split: the pivot then changes places with the element at `stop`.
    if stop == first:
        pivot_move = f"the pivot {pivot} stays at {first}: right has come down to the pivot itself"
    else:
        pivot_move = f"the pivot {pivot} at {first} is exchanged with a({stop}) = {a[stop]}, the element at right"
    if left <= stop:
        ending = (f"; a({left}) = {a[left]} and a({stop}) = {a[stop]} are exchanged; "
                  f"left moves on to {left + 1} and right to {stop - 1}")
    elif left > right:
        ending = ", so the pass ends, and " + pivot_move
    else:
        ending = ": the scans have crossed, so the pass ends, and " + pivot_move
    return left_part + "; " + right_part + ending


def split_rows(a, first, last, settled):
    """Runs `split` over first..last on `a` (changed in place), returns its rows and the
    pivot's final position."""
    pivot = a[first]
    rows = [f"split of {first}..{last}, pivot {pivot}",
            f"predict: Predict: where will the pivot {pivot} land? Open for the answer."]
    left = first + 1
    right = last
    number = 1
    while True:
        start = left
        # The pass one comparison at a time, said as the scans go.
        steps = []
        while left <= right and a[left] < pivot:
            steps.append(f"a({left}) = {a[left]} is below the pivot {pivot}: left moves on to {left + 1}")
            left += 1
        if left > right:
            steps.append(f"left, at {left}, is past right, at {right}: the left scan stops there without comparing")
        else:
            steps.append(f"a({left}) = {a[left]} is not below the pivot {pivot}: the left scan stops at {left}")
        # The pass row shows the array and the trace as they are here: after the left scan,
        # before the right scan.
        trace = [left, a[left] if left <= last else 0, right, a[right], pivot]
        steps.append("the pass's numbers are written: " + " ".join(map(str, trace)))
        traced_right = right
        values = list(a)
        crossed_before = left > right
        if crossed_before:
            steps.append(f"left, at {left}, is past right, at {right}: the scans have crossed, "
                         "so the right scan does not run")
        while left <= right and a[right] >= pivot:
            steps.append(f"a({right}) = {a[right]} is not below the pivot {pivot}: right moves down to {right - 1}")
            right -= 1
        stop = right
        exchanges = left <= stop
        if not crossed_before:
            if stop < left:
                steps.append(f"right, at {stop}, is past left, at {left}: the right scan stops there without comparing")
            else:
                steps.append(f"a({stop}) = {a[stop]} is below the pivot {pivot}: the right scan stops at {stop}")
        if exchanges:
            steps.append(f"left, at {left}, is not past right, at {stop}: a({left}) = {a[left]} and "
                         f"a({stop}) = {a[stop]} are exchanged; left moves on to {left + 1} and right to {stop - 1}")
        elif stop == first:
            steps.append(f"left, at {left}, is past right, at {stop}: the scans have crossed, so the pass ends; "
                         f"next the pivot {pivot} stays at {stop}, where right stands")
        else:
            steps.append(f"left, at {left}, is past right, at {stop}: the scans have crossed, so the pass ends; "
                         f"next the pivot {pivot} at {first} is exchanged with a({stop}) = {a[stop]}, "
                         "the element at right")

        marks = frame_marks(first, last, settled)
        add_mark(marks, first, PIVOT)
        add_mark(marks, trace[0], LEFT)
        for position in range(start, trace[0]):
            add_mark(marks, position, LEFT_PASSED)
        add_mark(marks, traced_right, RIGHT)
        if not crossed_before:
            for position in range(stop + 1, traced_right + 1):
                add_mark(marks, position, RIGHT_PASSED)
            add_mark(marks, stop, RIGHT_STOP)
        if exchanges:
            add_mark(marks, trace[0], EXCHANGED)
            add_mark(marks, stop, EXCHANGED)
        past_end = "—" + LEFT if trace[0] == PAST_END else ""
        sentence = pass_sentence(start, trace[0], traced_right, stop, first, last, values)
        rows.append(f"pass {number}: {cells_text(values, marks)} | {past_end} | "
                    f"{' '.join(map(str, trace))} | {sentence}")
        rows += ["  - " + step for step in steps]

        if not exchanges:
            break
        a[left], a[right] = a[right], a[left]
        left += 1
        right -= 1
        number += 1

    split_index = right
    a[first], a[split_index] = a[split_index], a[first]

    marks = frame_marks(first, last, settled)
    add_mark(marks, split_index, PIVOT)
    add_mark(marks, split_index, SETTLED)
    if split_index != first:
        add_mark(marks, first, EXCHANGED)
        add_mark(marks, split_index, EXCHANGED)
        sentence = (f"{pivot} is in its final place, position {split_index}, "
                    f"exchanged with the {a[first]} that stood there")
    else:
        sentence = f"{pivot} is in its final place, position {split_index}, where it stood"
    newly_settled = [split_index]
    for part_first, part_last in ((first, split_index - 1), (split_index + 1, last)):
        if part_first == part_last:
            add_mark(marks, part_first, SETTLED)
            newly_settled.append(part_first)
            sentence += (f"; position {part_first} is alone in its part, "
                         f"so its element {a[part_first]} is already in its final place")
    if last - first >= 2 and split_index in (first, last):
        end = "start" if split_index == first else "end"
        sentence += (f"; the pivot {pivot} lands at the {end} of {first}..{last}: "
                     f"one part is empty, the other holds all the rest")
    rows.append(f"result: {cells_text(a, marks)} |  | {split_index} {pivot} | {sentence}")
    settled.update(newly_settled)
    return rows, split_index


def quicksort_rows(a, first, last, settled):
    """Rows of `quicksort` over first..last: a split for every range of two positions or
    more, the left part completely before the right part."""
    if last - first < 1:
        return []
    rows, split_index = split_rows(a, first, last, settled)
    rows += quicksort_rows(a, first, split_index - 1, settled)
    rows += quicksort_rows(a, split_index + 1, last, settled)
    return rows


def run_rows(array):
    """All rows of the page for a run that starts with `array` (15 values)."""
    a = [0] + list(array)
    rows = ["initial array: " + " ".join(map(str, array)) + " |  |  | the array the run starts with"]
    rows += quicksort_rows(a, 1, SIZE, set())
    rows.append("sorted array: " + " ".join(f"{v}{SETTLED}" for v in a[1:]) +
                " |  |  | every element is settled")
    return rows


def golden_runs(path):
    """The golden runs listed in runs.txt: (name, array) in the list's order."""
    runs = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            name, *values = line.split()
            runs.append((name, [int(value) for value in values]))
    return runs


def main(arguments):
    here = pathlib.Path(__file__).resolve().parent
    folder = here
    if arguments[:1] == ["--output"]:
        if len(arguments) != 2:
            sys.exit("make-rows.py: --output takes one folder and nothing else")
        folder = pathlib.Path(arguments[1])
        folder.mkdir(parents=True, exist_ok=True)
        arguments = []
    if arguments:
        array = [int(word) for word in arguments]
        if len(array) != SIZE or not all(1 <= v <= 250 for v in array):
            sys.exit(f"make-rows.py: give {SIZE} values from 1 to 250")
        print("\n".join(run_rows(array)))
        return
    for name, array in golden_runs(here.parent / "runs.txt"):
        (folder / f"{name}.rows").write_text("\n".join(run_rows(array)) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
