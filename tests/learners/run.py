#!/usr/bin/env python3
"""Build every learner's program in programs/ and save what it writes for every array.

Each program is compiled (gcc -std=c11 for .c, g++ -std=c++20 for .cpp, -O0), then run
once per line of arrays.txt with the 15 values on standard input.  Standard output and
standard error go into one pipe, so a saved file holds what `prog > file 2>&1` would hold
(a program that writes its trace to standard error gets that part first, the buffered
standard output at exit).  A run gets 5 seconds and 64 KiB of output; a program that
hangs, loops or crashes is kept as what it wrote until then.  Address space randomization
is turned off for the runs (where the system allows it), so that a program that reads
outside its array writes the same thing on every run.

    python3 run.py                  build and run everything
    python3 run.py NAME ...         only the programs whose file name starts with NAME
    python3 run.py --check-correct  also compare the `MISTAKE: none` programs byte for
                                    byte with sorttrace-replay on every array

Outputs land in outputs/<program>.<array>.txt (program = file name without .c/.cpp);
summary.txt lists the build results and every run that timed out, was cut or failed.
"""

import argparse
import concurrent.futures
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROGRAMS = HERE / "programs"
OUTPUTS = HERE / "outputs"
ARRAYS = HERE / "arrays.txt"
REPLAY = HERE.parent.parent / "build" / "sorttrace-replay"

BUILD_TIMEOUT = 120
RUN_TIMEOUT = 5.0
OUTPUT_LIMIT = 64 * 1024


ADDR_NO_RANDOMIZE = 0x0040000


def no_randomization():
    """Run in the child before exec: turn off address space randomization if allowed."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        current = libc.personality(0xFFFFFFFF)
        if current != -1:
            libc.personality(current | ADDR_NO_RANDOMIZE)
    except OSError:
        pass


def read_arrays():
    arrays = []
    for line in ARRAYS.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, values = line.partition(":")
        values = values.split()
        if len(values) != 15:
            sys.exit(f"arrays.txt: {name} has {len(values)} values, not 15")
        arrays.append((name.strip(), values))
    return arrays


def mistake_of(source):
    first = source.read_text().splitlines()[0]
    prefix = "// MISTAKE:"
    if not first.startswith(prefix):
        sys.exit(f"{source.name}: the first line is not a MISTAKE comment")
    return first[len(prefix):].strip()


def build(source, bindir):
    exe = bindir / source.stem
    if source.suffix == ".c":
        cmd = ["gcc", "-std=c11", "-O0", "-w", "-o", str(exe), str(source)]
    else:
        cmd = ["g++", "-std=c++20", "-O0", "-w", "-o", str(exe), str(source)]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=BUILD_TIMEOUT)
    except subprocess.TimeoutExpired:
        return None, "build timed out"
    if done.returncode != 0:
        return None, done.stderr.strip()
    return exe, ""


def run(exe, values):
    """Run exe with values on stdin; return (bytes written, status text)."""
    proc = subprocess.Popen([str(exe)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, start_new_session=True,
                            preexec_fn=no_randomization)
    try:
        proc.stdin.write((" ".join(values) + "\n").encode())
        proc.stdin.close()
    except BrokenPipeError:
        pass
    data = bytearray()
    deadline = time.monotonic() + RUN_TIMEOUT
    status = None
    fd = proc.stdout.fileno()
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            status = "timed out"
            break
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 65536)
        if not chunk:
            break
        data += chunk
        if len(data) >= OUTPUT_LIMIT:
            del data[OUTPUT_LIMIT:]
            status = "output cut at 64 KiB"
            break
    if status is not None:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    proc.stdout.close()
    code = proc.wait()
    if status is None:
        if code < 0:
            status = f"killed by signal {-code}"
        elif code != 0:
            status = f"exit status {code}"
        else:
            status = "ok"
    return bytes(data), status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="program name prefixes")
    parser.add_argument("--check-correct", action="store_true",
                        help="compare the correct programs with sorttrace-replay")
    args = parser.parse_args()

    arrays = read_arrays()
    sources = sorted(p for p in PROGRAMS.iterdir() if p.suffix in (".c", ".cpp"))
    if args.names:
        sources = [s for s in sources if any(s.name.startswith(n) for n in args.names)]
    stems = [s.stem for s in sources]
    if len(set(stems)) != len(stems):
        sys.exit("two programs share a name")
    OUTPUTS.mkdir(exist_ok=True)

    summary = []
    problems = 0
    with tempfile.TemporaryDirectory(prefix="learners-") as tmp:
        bindir = Path(tmp)
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
            built = list(pool.map(lambda s: build(s, bindir), sources))

        jobs = []
        for source, (exe, error) in zip(sources, built):
            if exe is None:
                problems += 1
                summary.append(f"{source.name}: BUILD FAILED\n    " +
                               error.replace("\n", "\n    "))
                continue
            for name, values in arrays:
                jobs.append((source, exe, name, values))

        def one(job):
            source, exe, name, values = job
            data, status = run(exe, values)
            (OUTPUTS / f"{source.stem}.{name}.txt").write_bytes(data)
            return source, name, values, data, status

        # one run at a time: preexec_fn is not safe with threads, and a run that hangs
        # should not slow the others down
        results = [one(job) for job in jobs]

    written = 0
    for source, name, values, data, status in results:
        written += 1
        if status != "ok":
            summary.append(f"{source.name} on {name}: {status} ({len(data)} bytes kept)")
        if args.check_correct and mistake_of(source) == "none":
            want = subprocess.run([str(REPLAY), *values], capture_output=True).stdout
            if data != want:
                problems += 1
                summary.append(f"{source.name} on {name}: DIFFERS FROM sorttrace-replay")

    counts = {}
    for source in sources:
        key = "correct" if mistake_of(source) == "none" else source.name.split("_")[0]
        lang = "C" if source.suffix == ".c" else "C++"
        counts.setdefault(key, {"C": 0, "C++": 0})[lang] += 1
    head = [f"{len(sources)} programs, {len(arrays)} arrays, {written} outputs written"]
    for key in sorted(counts):
        head.append(f"  {key}: {counts[key]['C']} C, {counts[key]['C++']} C++")
    if args.check_correct:
        head.append("correct programs compared with sorttrace-replay")
    text = "\n".join(head + [""] + summary) + "\n"
    if not args.names:
        (HERE / "summary.txt").write_text(text)
    sys.stdout.write(text)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
