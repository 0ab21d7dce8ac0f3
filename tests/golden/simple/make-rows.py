#!/usr/bin/env python3
"""Writes the expected lesson rows of the exchange, insertion and selection sorts.

This is an independent model of the three lessons: it runs each sort itself,
straight from what the project's routines are documented to do, and says every
row and every sub-step in the lesson's words with the marks of its cells. It
shares no code with the C++, so a fault in the lesson shows up as a difference
from these files.

  exchange sort   sweeps over all 14 neighbouring pairs, the sorted end's too,
                  exchanging a pair whose second is smaller, until a sweep
                  exchanges nothing.
  insertion sort  holds the element at i, compares it with i-1, i-2, ... while
                  they are not below it (so it goes before its equals), then
                  moves the passed elements up one place each and puts it down.
  selection sort  for i = 1..14 compares j = i+1..15 with the smallest so far,
                  keeping the first of equal ones, and swaps it with a(i), also
                  where it already stands at i.

Each file holds the initial array, then a line per row (its header, its cells
after the row, its sentence) followed by a line per sub-step (its cells after
the sub-step, its sentence), then the sorted array. A cell is its value and
then its marks' symbols.

Usage:
    make-rows.py                  rewrite SORT.rows for the three sorts
    make-rows.py --output DIR     write them into DIR
    make-rows.py --check          compare the committed files with what this writes
    make-rows.py SORT V1 ... V15  print the rows of that sort for that array

Positions are 1-based; every array keeps an unused slot 0.
"""

import pathlib
import sys

SIZE = 15

SETTLED = "✓"
COMPARED = "≶"
EXCHANGED = "↔"
HELD = "◆"
GOES_HERE = "↓"
SHIFTED = "»"
SMALLEST = "★"
IN_ORDER = "≤"
# The order in which a cell shows its marks.
MARK_ORDER = [SETTLED, COMPARED, EXCHANGED, HELD, GOES_HERE, SHIFTED, SMALLEST, IN_ORDER]

# The array each file is written for, chosen so that the three files reach
# every case of the words: the duplicates run for the exchange sort, whose
# equal neighbours stay in order; for the insertion sort the same values
# rearranged so that an element equal to the smallest so far goes before it
# to the start (17 at 5, 5 at 11); for the selection sort an array whose
# smallest of the rest already stands in place at 1, 4 and 10 (an exchange of
# an element with itself), twice the first of two equal ones.
ARRAYS = {
    "exchange": [88, 17, 203, 88, 5, 150, 17, 240, 88, 61, 1, 203, 99, 88, 30],
    "insertion": [88, 17, 203, 88, 17, 150, 5, 240, 88, 61, 5, 203, 99, 88, 30],
    "selection": [3, 60, 9, 20, 44, 9, 250, 71, 120, 99, 48, 20, 180, 230, 240],
}


def cells(a, marks):
    """The 15 cells of `a` (slot 0 unused), each value followed by its marks in order."""
    said = []
    for position in range(1, SIZE + 1):
        own = marks.get(position, set())
        said.append(str(a[position]) + "".join(m for m in MARK_ORDER if m in own))
    return " ".join(said)


def marked(*groups):
    """Marks from (mark, positions) pairs."""
    marks = {}
    for mark, positions in groups:
        for position in positions:
            marks.setdefault(position, set()).add(mark)
    return marks


def span(first, last):
    return range(first, last + 1)


def plural(count, one, many):
    return f"{count} {one if count == 1 else many}"


def exchange_rows(a):
    lines = []
    final_from = SIZE + 1  # where the part known to be final starts
    sweep = 0
    while True:
        sweep += 1
        steps = []
        touched = set()
        exchanges = 0
        for i in range(1, SIZE):
            x, y = a[i], a[i + 1]
            steps.append((cells(a, marked((SETTLED, span(final_from, SIZE)), (COMPARED, [i, i + 1]))),
                           f"a({i + 1}) = {y} is smaller than a({i}) = {x}: exchanged" if y < x else
                           f"a({i + 1}) = {y} is equal to a({i}) = {x}, not smaller: not exchanged, "
                           "so equal elements keep their order" if y == x else
                           f"a({i + 1}) = {y} is greater than a({i}) = {x}: not exchanged"))
            if y < x:
                a[i], a[i + 1] = y, x
                exchanges += 1
                touched.update([i, i + 1])
                steps.append((cells(a, marked((SETTLED, span(final_from, SIZE)), (EXCHANGED, [i, i + 1]))),
                               f"swap exchanges a({i}) and a({i + 1}): {y} now stands at {i} and {x} at {i + 1}"))
        head = f"sweep {sweep} compares all 14 neighbouring pairs and exchanges "
        if exchanges == 0:
            final_from = 1
            sentence = head + "none: the array is in order, so the sort stops"
        else:
            final_from = SIZE + 1 - sweep
            if final_from == SIZE:
                sentence = head + f"{exchanges} of them: the largest, {a[SIZE]}, ends at 15, its final place"
            else:
                sentence = (head + f"{exchanges} of them: a({final_from}) = {a[final_from]} is in its final "
                            f"place now, and {final_from}..15 are final")
        row = cells(a, marked((SETTLED, span(final_from, SIZE)), (EXCHANGED, touched)))
        lines.append(f"sweep {sweep}: {row} | {sentence}")
        lines += [f"  - {shown} | {said}" for shown, said in steps]
        if exchanges == 0:
            return lines


def insertion_rows(a):
    lines = []
    for i in range(2, SIZE + 1):
        held = a[i]
        before = list(a)
        steps = []
        sorted_part = (IN_ORDER, span(1, i - 1))
        j = i - 1
        while j >= 1:
            v = a[j]
            shown = cells(a, marked(sorted_part, (COMPARED, [j, i]), (HELD, [i])))
            if v < held:
                steps.append((shown, f"a({j}) = {v} is below the held {held}: "
                                     f"the scan stops, and the held element goes to {j + 1}"))
                break
            if j == 1:
                goes = "the scan has passed the start of the array, so the held element goes to 1"
            else:
                goes = f"the scan moves down to {j - 1}"
            if v == held:
                goes = goes.replace(", so the held element goes to 1", ", so it goes to 1")
                steps.append((shown, f"a({j}) = {v} is equal to the held element, not below it: the held "
                                     f"{held} goes before its equal" + ("; " if j == 1 else ", so ") + goes))
            else:
                steps.append((shown, f"a({j}) = {v} is greater than the held {held}: {goes}"))
            j -= 1
        place = j + 1
        for k in range(i - 1, place - 1, -1):
            a[k + 1] = a[k]
            steps.append((cells(a, marked(sorted_part, (SHIFTED, span(k + 1, i)))),
                          f"a({k}) = {a[k]} moves up one place to {k + 1}"))
        a[place] = held
        done = (SETTLED, span(1, SIZE)) if i == SIZE else (IN_ORDER, span(1, i))
        shown = cells(a, marked(done, (SHIFTED, span(place + 1, i)), (HELD, [place]), (GOES_HERE, [place])))
        if place == i:
            steps.append((shown, f"the held {held} is stored back at {i}, where it stood: no element moved"))
        else:
            what = "element" if i - place == 1 else "elements"
            steps.append((shown, f"the held {held} is stored at {place}, the place left free by the {what} "
                                 "moved up"))

        sentence = f"a({i}) = {held}"
        if place == i:
            sentence += f" stays at {i}: a({i - 1}) = {before[i - 1]} is below it"
        else:
            sentence += f" goes to {place}"
            equal = before[place:i].count(held)
            if equal:
                sentence += f", before the {plural(equal, 'element equal', 'elements equal')} to it"
            if place == 1:
                sentence += ": no element before it is below it"
            else:
                sentence += f": a({place - 1}) = {before[place - 1]} is the first below it from {i - 1} down"
            sentence += f", and {plural(i - place, 'element moves', 'elements move')} up one place"
        sentence += "; 1..15 are in order: the array is sorted" if i == SIZE else f"; 1..{i} are in order"
        lines.append(f"insert a({i}): {shown} | {sentence}")
        lines += [f"  - {shown} | {said}" for shown, said in steps]
    return lines


def selection_rows(a):
    lines = []
    for i in range(1, SIZE):
        before = list(a)
        final = (SETTLED, span(1, i - 1))
        steps = []
        smallest = i
        for j in range(i + 1, SIZE + 1):
            v, s = a[j], a[smallest]
            if v < s:
                said = (f"a({j}) = {v} is smaller than a({smallest}) = {s}, the smallest so far: "
                        f"a({j}) is the smallest now")
            elif v == s:
                said = (f"a({j}) = {v} is equal to a({smallest}) = {s}, not smaller: "
                        f"the smallest so far stays a({smallest}), the first of them")
            else:
                said = f"a({j}) = {v} is greater than a({smallest}) = {s}: the smallest so far stays a({smallest})"
            compared = [j, smallest]
            if v < s:
                smallest = j
            steps.append((cells(a, marked(final, (COMPARED, compared), (SMALLEST, [smallest]))), said))
        x, s = a[i], a[smallest]
        a[i], a[smallest] = s, x
        shown = cells(a, marked(final, (EXCHANGED, [i, smallest])))
        if smallest == i:
            steps.append((shown, f"a({i}) = {x} is exchanged with itself: the smallest already stands at {i}, "
                                 "and the sort calls swap all the same"))
        else:
            steps.append((shown, f"a({i}) = {x} and the smallest, a({smallest}) = {s}, are exchanged: "
                                 f"{s} goes to {i}"))

        sentence = f"the smallest of {i}..15 is a({smallest}) = {s}"
        equal = before[i:].count(s)
        if equal > 1:
            sentence += f", the first of the {equal} that hold {s}"
        if smallest == i:
            sentence += f", already at {i}: it is exchanged with itself"
        else:
            sentence += f": it goes to {i}, exchanged with {x}"
        last_final = SIZE if i == SIZE - 1 else i
        if last_final == SIZE:
            sentence += "; 1..15 are final: 15 holds the largest"
        elif i == 1:
            sentence += "; position 1 is final"
        else:
            sentence += f"; 1..{i} are final"
        row = cells(a, marked((SETTLED, span(1, last_final)), (EXCHANGED, [i, smallest])))
        lines.append(f"position {i}: {row} | {sentence}")
        lines += [f"  - {shown} | {said}" for shown, said in steps]
    return lines


SORTS = {"exchange": exchange_rows, "insertion": insertion_rows, "selection": selection_rows}


def lesson(sort, array):
    a = [0] + list(array)
    lines = ["initial array: " + " ".join(map(str, array)) + " | the run's array, as the sort finds it"]
    rows = SORTS[sort](a)
    lines += rows
    assert a[1:] == sorted(array), f"{sort} left {a[1:]}"
    done = sum(1 for line in rows if not line.startswith("  - "))
    what = {"exchange": ("sweep", "sweeps"), "insertion": ("element inserted", "elements inserted"),
            "selection": ("position filled", "positions filled")}[sort]
    lines.append("sorted array: " + " ".join(map(str, a[1:])) +
                 f" | the array sorted, after {done} {what[0] if done == 1 else what[1]}")
    return "\n".join(lines) + "\n"


def main(arguments):
    here = pathlib.Path(__file__).resolve().parent
    if arguments[:1] == ["--check"]:
        stale = [sort for sort, array in ARRAYS.items()
                 if (here / f"{sort}.rows").read_text(encoding="utf-8") != lesson(sort, array)]
        for sort in stale:
            print(f"FAILED: tests/golden/simple/{sort}.rows differs from what make-rows.py writes")
        return 1 if stale else 0
    folder = here
    if arguments[:1] == ["--output"]:
        if len(arguments) != 2:
            sys.exit("make-rows.py: --output takes one folder and nothing else")
        folder = pathlib.Path(arguments[1])
        folder.mkdir(parents=True, exist_ok=True)
        arguments = []
    if arguments:
        sort, *words = arguments
        array = [int(word) for word in words]
        if sort not in SORTS or len(array) != SIZE or not all(1 <= v <= 250 for v in array):
            sys.exit(f"make-rows.py: give a sort ({', '.join(SORTS)}) and {SIZE} values from 1 to 250")
        sys.stdout.write(lesson(sort, array))
        return 0
    for sort, array in ARRAYS.items():
        (folder / f"{sort}.rows").write_text(lesson(sort, array), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
