#!/usr/bin/env python3
"""Start-up of Norrel to its painted home window, against a bare Qt window with one Japanese label.

Run under one virtual display, after a normal build:
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup.py [BUILD_DIR] [RUNS]

Both programs run RUNS times, alternating, each from exec to exit right after the first paint;
the figures are the medians of the wall times and the peak resident memory of each process. The
program runs on a copy of the bundled samples and on a directory of 10,000 *.mon files.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{command[0]} ended with status {status}")
    return elapsed * 1000, usage.ru_maxrss / 1024  # ms, MiB


def measure(commands, runs):
    results = {name: ([], []) for name in commands}
    for name, command in commands.items():  # warm-up: caches, the settings file
        run_once(command)
    for _ in range(runs):
        for name, command in commands.items():
            ms, mib = run_once(command)
            results[name][0].append(ms)
            results[name][1].append(mib)
    return {name: (statistics.median(t), max(m)) for name, (t, m) in results.items()}


def sample_copy(parent):
    directory = os.path.join(parent, "samples")
    shutil.copytree(os.path.join(ROOT, "samples"), directory)
    return directory


def many_sets(parent, count=10000):
    directory = os.path.join(parent, "many")
    os.mkdir(directory)
    with open(os.path.join(ROOT, "samples", "kencho.mon"), "rb") as f:
        content = f.read()
    for i in range(count):
        with open(os.path.join(directory, f"s{i:05d}.mon"), "wb") as f:
            f.write(content)
    return directory


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    bare = os.path.join(build, "bench", "startup_bare")
    norrel = os.path.join(build, "bench", "startup_norrel")
    with tempfile.TemporaryDirectory() as parent:
        for label, directory in (("bundled samples", sample_copy(parent)), ("10,000 sets", many_sets(parent))):
            figures = measure({"bare": [bare], "norrel": [norrel, directory]}, runs)
            (bare_ms, bare_mib), (own_ms, own_mib) = figures["bare"], figures["norrel"]
            print(f"{label}: bare window {bare_ms:.1f} ms, {bare_mib:.1f} MiB; "
                  f"norrel {own_ms:.1f} ms, {own_mib:.1f} MiB; ratio {own_ms / bare_ms:.2f}")


if __name__ == "__main__":
    main()
