#!/usr/bin/env python3
"""The speed figures of Norrel as ratios measured in one run: the start-up to the painted home window
against a bare Qt window with one Japanese label, `norrel check` over 1,000 and 10,000 sets, and the
load and save of a full set (bench_files) against a bare durable write of the same bytes.

Run under one virtual display, after a Release build of the programs:
    cmake -S . -B BUILD_DIR -DCMAKE_BUILD_TYPE=Release
    cmake --build BUILD_DIR --target norrel startup_bare startup_norrel bench_files bench_graphic_game bench_frequency
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup.py [BUILD_DIR] [RUNS]

Method:
- The two programs: bench/startup_bare.cpp (a QApplication, the font substitutions, one QLabel
  with a Japanese text in the home window's font, shown) and bench/startup_norrel.cpp (the
  program's own start-up: its preparation of the application, prepareApplication(), as norrel
  runs it, then AppController::start() in the given directory). Each quits as soon as its window
  has received its first paint event; the program's quit then runs the program's own ending (the
  settings file is written), as a real start-and-end would.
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
- The program's quit writes norel.ini, which changes the directory; the home window reads a
  directory changed less than 2 s before twice. So that every run measures a settled directory,
  as a member's is, the directory's time is set back after each run.
- `norrel check` runs over 1,000 sets and over 10,000, alternating; linear time gives a
  per-set ratio near 1.
- The clicks: bench_graphic_game and bench_frequency time clicks that change a figure of
  4000 x 4000 pixels (the work a member's moment of looking lets the program do ahead is done
  before each click); the figure is the longest click of the run.
- The load average of the machine is printed at the start and at the end.
- bench_files runs its benchmarks in random interleaving; the save is given as a ratio to the
  bare durable write (write, fdatasync, rename) and to the same with the directory synced too,
  which the save does so that the rename survives a crash, and in milliseconds beside 10,000 other
  sets; the lock and the reading again of a shared record as the save's difference to the same
  save without them, and alone.
"""
import json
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


def settle(directory):
    """Sets the directory's modification time 3 s back, as one nobody has written to lately."""
    info = os.stat(directory)
    os.utime(directory, ns=(info.st_atime_ns, time.time_ns() - 3_000_000_000))


def measure(commands, runs, after_each=lambda: None):
    results = {name: ([], []) for name in commands}
    for name, command in commands.items():  # warm-up: caches, the settings file
        run_once(command)
        after_each()
    for _ in range(runs):
        for name, command in commands.items():
            ms, mib = run_once(command)
            after_each()
            results[name][0].append(ms)
            results[name][1].append(mib)
    return {name: (statistics.median(t), max(m)) for name, (t, m) in results.items()}


def sample_copy(parent):
    directory = os.path.join(parent, "samples")
    shutil.copytree(os.path.join(ROOT, "samples"), directory)
    return directory


def many_sets(parent, count=10000):
    directory = os.path.join(parent, f"many{count}")
    os.mkdir(directory)
    with open(os.path.join(ROOT, "samples", "kencho.mon"), "rb") as f:
        content = f.read()
    for i in range(count):
        with open(os.path.join(directory, f"s{i:05d}.mon"), "wb") as f:
            f.write(content)
    return directory


def verdict(value, target):
    return f"{value:.2f} (target {target}: {'met' if value <= target else 'NOT met'})"


def start_up(build, parent, runs):
    bare = os.path.join(build, "bench", "startup_bare")
    norrel = os.path.join(build, "bench", "startup_norrel")
    starts = {}
    for label, directory in (("bundled samples", sample_copy(parent)), ("10,000 sets", many_sets(parent))):
        settle(directory)
        figures = measure({"bare": [bare], "norrel": [norrel, directory]}, runs, lambda: settle(directory))
        (bare_ms, bare_mib), (own_ms, own_mib) = figures["bare"], figures["norrel"]
        starts[label] = own_ms / bare_ms
        print(f"start, {label}: bare window {bare_ms:.1f} ms, {bare_mib:.1f} MiB; norrel {own_ms:.1f} ms, "
              f"{own_mib:.1f} MiB; ratio {verdict(own_ms / bare_ms, 1.3)}, memory "
              f"{verdict(own_mib / bare_mib, 1.25)}")
    print(f"start, 10,000 sets against the samples (each as a ratio to its bare window): "
          f"{verdict(starts['10,000 sets'] / starts['bundled samples'], 1.1)}")


def clicks(build):
    """The longest click of the benchmarks that change a figure of 4000 x 4000 pixels (target 16 ms)."""
    for program, name in (("bench_graphic_game", "RightClickOnLargeFiguresWithRepaint"),
                          ("bench_frequency", "ClickOnRowWithLargeFigure")):
        output = subprocess.run([os.path.join(build, "bench", program), f"--benchmark_filter={name}",
                                 "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
        result = json.loads(output)["benchmarks"][0]
        if "error_message" in result:
            print(f"click, {name}: the benchmark stopped: {result['error_message']}")
            continue
        longest = result["max_ms"]
        print(f"click, {name}: mean {result['real_time']:.2f} ms, longest {longest:.1f} ms "
              f"(target 16: {'met' if longest <= 16 else 'NOT met'})")


def check(build, parent, runs):
    norrel = os.path.join(build, "app", "norrel")
    os.mkdir(os.path.join(parent, "check"))  # sets alone, with no settings or member files
    directories = {count: many_sets(os.path.join(parent, "check"), count) for count in (1000, 10000)}
    commands = {count: [norrel, "check", directory] for count, directory in directories.items()}
    times = {count: [] for count in commands}
    for _ in range(max(3, runs // 3)):
        for count, command in commands.items():
            start = time.perf_counter()
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            times[count].append(time.perf_counter() - start)
    small, large = statistics.median(times[1000]), statistics.median(times[10000])
    print(f"norrel check: 1,000 sets {small:.2f} s, 10,000 sets {large:.2f} s (target 2 s); "
          f"per set, 10,000 against 1,000: {large / 10 / small:.2f}")


def files(build):
    output = subprocess.run([os.path.join(build, "bench", "bench_files"), "--benchmark_repetitions=15",
                             "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"],
                            capture_output=True, text=True, check=True).stdout
    medians = {b["run_name"]: b["real_time"] for b in json.loads(output)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    save, bare = medians["SavePersonalFile/0"], medians["BareDurableWriteOfTheRecord"]
    synced = medians["BareDurableWriteOfTheRecordAndItsDirectory"]
    print(f"files: load of 300 questions with the record {medians['LoadQuestionSetWithRecord']:.3f} ms "
          f"(target 0.2); record save {save:.3f} ms, {save / bare:.2f} x the bare durable write "
          f"(target 1.2), {save / synced:.2f} x the same with the directory synced; beside 10,000 "
          f"sets {medians['SavePersonalFile/10000']:.3f} ms")
    unlocked, alone = medians["SavePersonalFileWithoutLock"], medians["LockAndRereadOfTheRecord"]
    print(f"shared record: the save {save - unlocked:+.3f} ms against the save without lock and re-read "
          f"({unlocked:.3f} ms); the lock, the re-read and the change alone {alone:.3f} ms (target 1)")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    print(f"load average at the start: {', '.join(f'{v:.1f}' for v in os.getloadavg())} "
          f"on {os.cpu_count()} processors")
    with tempfile.TemporaryDirectory() as parent:
        start_up(build, parent, runs)
        check(build, parent, runs)
    files(build)
    clicks(build)
    print(f"load average at the end: {', '.join(f'{v:.1f}' for v in os.getloadavg())}")


if __name__ == "__main__":
    main()
