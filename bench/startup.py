#!/usr/bin/env python3
"""Start-up of Norrel to its painted home window, against a bare Qt window with one Japanese label.

Run under one virtual display, after a Release build of the two programs:
    cmake -S . -B BUILD_DIR -DCMAKE_BUILD_TYPE=Release
    cmake --build BUILD_DIR --target startup_bare startup_norrel
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup.py [BUILD_DIR] [RUNS]

Method:
- The two programs: bench/startup_bare.cpp (a QApplication, the font substitutions, one QLabel
  with a Japanese text in the home window's font, shown) and bench/startup_norrel.cpp (the
  program's own start-up through AppController::start() in the given directory). Each quits as
  soon as its window has received its first paint event; the program's quit then runs the
  program's own ending (the settings file is written), as a real start-and-end would.
- Two directories, each a fresh temporary copy: the bundled samples, and 10,000 *.mon files
  (copies of samples/kencho.mon; the page fill reads only the five sets it shows).
- For each directory both programs run once unmeasured (disk and font caches warm; the first run
  of the program creates its settings and member files), then RUNS times each (default 15),
  alternating bare and program, so that a change of load on the machine falls on both alike.
- A run is timed from just before the process is spawned to the moment it has been reaped
  (dynamic loading, Qt's start, the first paint, the ending and the process exit all count);
  the figure is the median over the runs. Memory is the peak resident set (ru_maxrss) of the
  process, the highest over the runs; mapped library code and font files count for the pages
  touched.
- The ratio is the program's median over the bare window's median, measured in the same run.
  The machine's other load shows in the figures: compare ratios of one run, not milliseconds of
  different runs.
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
        directories = (("bundled samples", sample_copy(parent)), ("10,000 sets", many_sets(parent)))
        # As a member's directory is: not one still being written. The home window reads a directory
        # again unless it has stood unchanged for a moment.
        time.sleep(2.5)
        for label, directory in directories:
            figures = measure({"bare": [bare], "norrel": [norrel, directory]}, runs)
            (bare_ms, bare_mib), (own_ms, own_mib) = figures["bare"], figures["norrel"]
            print(f"{label}: bare window {bare_ms:.1f} ms, {bare_mib:.1f} MiB; "
                  f"norrel {own_ms:.1f} ms, {own_mib:.1f} MiB; ratio {own_ms / bare_ms:.2f}")


if __name__ == "__main__":
    main()
