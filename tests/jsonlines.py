#!/usr/bin/env python3
"""Reads JSON lines on standard input with Python's own parser and writes
every value back in a plain form that a test compares byte for byte.

Standard input must be UTF-8 and end with a line end, and each line must be
one JSON object with no key twice. For each object the output has a line
"{", then a line per key in the object's order, "KEY: VALUE", and a line
"}". A value is written as "null", "int N", "bool B", or "str L " and the
string itself, L being its length in UTF-8 bytes, so that a line end inside
a string is told from the end of the line. Anything else makes status 1 and
its reason on standard error.
"""

import json
import sys


def refuse(constant):
    raise ValueError(f"{constant} is not JSON")


class Members(list):
    """An object's keys and values, in order."""


def members(items):
    keys = [key for key, _ in items]
    if len(set(keys)) != len(keys):
        raise ValueError(f"a key stands twice in {keys}")
    return Members(items)


def plain(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return f"bool {value}"
    if isinstance(value, int):
        return f"int {value}"
    if isinstance(value, str):
        return f"str {len(value.encode('utf-8'))} {value}"
    raise ValueError(f"unexpected value {value!r}")


def main():
    text = sys.stdin.buffer.read().decode("utf-8")
    if not text.endswith("\n"):
        raise ValueError("the output does not end with a line end")
    lines = []
    for line in text[:-1].split("\n"):
        items = json.loads(line, object_pairs_hook=members, parse_constant=refuse)
        if not isinstance(items, Members):
            raise ValueError(f"not an object: {line!r}")
        lines.append("{")
        lines.extend(f"{key}: {plain(value)}" for key, value in items)
        lines.append("}")
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("utf-8"))


if __name__ == "__main__":
    try:
        main()
    except ValueError as fault:  # json.JSONDecodeError and UnicodeDecodeError among them
        print(f"jsonlines.py: {fault}", file=sys.stderr)
        sys.exit(1)
