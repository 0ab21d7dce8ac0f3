#!/usr/bin/env python3
"""Runs the writers of the committed expected files into a scratch folder and
compares what they write with the committed files, byte for byte: a writer
changed without its files rewritten, or a file edited by hand, fails here with
the file's name. Writes nothing in the source tree.

Usage: tests/golden-check.py [PYTHON]   (PYTHON runs the writers; default: this one)
"""

import filecmp
import pathlib
import subprocess
import sys
import tempfile

TESTS = pathlib.Path(__file__).resolve().parent
GOLDEN = TESTS / "golden"


def committed(folder, pattern):
    return {path.name for path in folder.glob(pattern) if path.is_file()}


def seeds_command(python):
    """seedtable.py prints the arrays of the seeds it is given: those of seeds.txt."""
    seeds = [line.split()[0] for line in (GOLDEN / "seeds.txt").read_text(encoding="ascii").splitlines() if line]
    return [python, str(TESTS / "seedtable.py"), *seeds]


def main():
    python = sys.argv[1] if len(sys.argv) > 1 else sys.executable
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        # (writer, committed folder, its files the writer makes, how to run it into a folder)
        writers = [
            ("tests/faulty-traces.py", GOLDEN / "faulty", "*.txt",
             lambda out: [python, str(TESTS / "faulty-traces.py"), "--output", str(out)]),
            ("tests/faulty-programs.py", GOLDEN / "faulty" / "programs", "*.txt",
             lambda out: [python, str(TESTS / "faulty-programs.py"), "--output", str(out)]),
            ("tests/unlisted-programs.py", GOLDEN / "faulty" / "unlisted", "*.txt",
             lambda out: [python, str(TESTS / "unlisted-programs.py"), "--output", str(out)]),
            ("tests/golden/view/make-rows.py", GOLDEN / "view", "*.rows",
             lambda out: [python, str(GOLDEN / "view" / "make-rows.py"), "--output", str(out)]),
            ("tests/golden/simple/make-rows.py", GOLDEN / "simple", "*.rows",
             lambda out: [python, str(GOLDEN / "simple" / "make-rows.py"), "--output", str(out)]),
            ("tests/golden/class/make-class.py", GOLDEN / "class", "*.txt",
             lambda out: [python, str(GOLDEN / "class" / "make-class.py"), "--output", str(out)]),
        ]
        for number, (writer, folder, pattern, command) in enumerate(writers):
            out = scratch / str(number)
            out.mkdir()
            result = subprocess.run(command(out), cwd=scratch, capture_output=True, text=True)
            if result.returncode != 0:
                failures.append(f"{writer} failed (status {result.returncode}):\n{result.stderr}")
                continue
            expected, written = committed(folder, pattern), committed(out, "*")
            where = folder.relative_to(TESTS.parent)
            for name in sorted(expected - written):
                failures.append(f"{where}/{name}: committed, but {writer} no longer writes it")
            for name in sorted(written - expected):
                failures.append(f"{where}/{name}: {writer} writes it, but it is not committed")
            for name in sorted(expected & written):
                if not filecmp.cmp(folder / name, out / name, shallow=False):
                    failures.append(f"{where}/{name}: differs from what {writer} writes")

        result = subprocess.run(seeds_command(python), cwd=scratch, capture_output=True)
        if result.returncode != 0:
            failures.append(f"tests/seedtable.py failed (status {result.returncode}):\n"
                            f"{result.stderr.decode(errors='replace')}")
        elif result.stdout != (GOLDEN / "seeds.txt").read_bytes():
            failures.append("tests/golden/seeds.txt: differs from what tests/seedtable.py prints for its seeds")

    for failure in failures:
        print("FAILED:", failure)
    if failures:
        return 1
    print("every committed file is what its writer writes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
