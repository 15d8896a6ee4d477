#!/usr/bin/env python3
"""The game's speed and weight, each figure printed beside its goal.

    tools/bench.py [BUILD_DIR]        (default: build)

In-process figures come from the Google Benchmark programs of the build
(engine_benchmarks, platform_window_benchmarks, shell_benchmarks); the rest
are whole processes: headless replays (median of 9 runs) and a windowed run
on a private Xvfb display with the sound going to /dev/null.
"""
import json
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
BIN = os.path.join(BUILD, "bin")
GAME = os.path.join(BIN, "tarnhold")
REPLAYS = os.path.join(ROOT, "tools", "bench")
RUNS = 9

rows = []


def report(name, value, unit, goal_text, met):
    rows.append((name, value, unit, goal_text, met))
    mark = "met" if met else "NOT met"
    if met is None:
        mark = "-"
    print(f"{name:<58} {value:>12.4g} {unit:<9} goal {goal_text:<14} {mark}", flush=True)


def google_benchmark(program, *flags):
    out = subprocess.run([os.path.join(BIN, program), "--benchmark_format=json", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true", *flags],
                         check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
            medians[b["run_name"]] = b["real_time"] * scale
    return medians


def virtual_ms(replay_text):
    return sum(int(line.split()[1]) for line in replay_text.splitlines() if line.startswith("wait "))


def run_headless(data_dir, replay_file, extra=()):
    """One headless run; returns (wall seconds, peak RSS in KiB)."""
    start = time.perf_counter()
    p = subprocess.Popen([GAME, "--headless", "--data-dir", data_dir, "--display", "240x320", *extra, "--replay",
                          replay_file], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise RuntimeError(f"{replay_file} ended with {p.returncode}")
    return wall, usage.ru_maxrss


def timed_runs(saved_dir, replay_file, work):
    """Median wall time and the largest peak RSS of RUNS runs, each on a fresh copy of saved_dir."""
    walls, peaks = [], []
    for i in range(RUNS):
        data = os.path.join(work, f"run{i}")
        shutil.rmtree(data, ignore_errors=True)
        if saved_dir:
            shutil.copytree(saved_dir, data)
        else:
            os.makedirs(data)
        wall, peak = run_headless(data, replay_file)
        walls.append(wall)
        peaks.append(peak)
    return statistics.median(walls), max(peaks)


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def move_saved_game(data_dir, screen, x, y, chapter):
    """The saved record moved to a place of a chapter, score 100, nothing held (as the whole-run tests do)."""
    reg = None
    for folder, _, files in os.walk(data_dir):
        for f in files:
            if f.endswith(".reg"):
                reg = os.path.join(folder, f)
    data = bytearray(open(reg, "rb").read())
    record = data.index("GameStatus".encode("utf-16-le")) + len("GameStatus") * 2 + 8
    struct.pack_into("<iiii", data, record + 0x2C, screen, x, y, 0)
    struct.pack_into("<i", data, record + 0x24, 100)
    struct.pack_into("<17I", data, record + 0x38, *([0] * 17))
    struct.pack_into("<hh", data, record + 0x7C, chapter, 0)
    struct.pack_into("<I", data, len(data) - 4, fnv1a(data[:-4]))
    open(reg, "wb").write(data)


def free_display():
    for n in range(57, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise RuntimeError("no free X display number")


def process_cpu_seconds(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            total += int(open(f"/proc/{pid}/task/{task}/schedstat").read().split()[0])
        except (OSError, ValueError):
            pass
    return total / 1e9


def peak_rss_kib(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    return 0


def window_figures(work, saved_dir):
    if not shutil.which("Xvfb"):
        print("Xvfb is missing (apt-get install xvfb): no window figures")
        return
    probe = os.path.join(BIN, "libtarnhold-present-probe.so")
    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        # A new game's story: its music and its text boxes, then nothing more to do.
        replay = os.path.join(work, "window.replay")
        open(replay, "w").write("key 1\nwait 40\nkey Enter\nwait 300\nwait 60000\n")
        starts, peaks, idles = [], [], []
        for i in range(3):
            data = os.path.join(work, f"window{i}")
            shutil.rmtree(data, ignore_errors=True)
            os.makedirs(data)
            log = os.path.join(work, f"present{i}.txt")
            if os.path.exists(log):
                os.remove(log)
            env = dict(os.environ, DISPLAY=f":{n}", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null",
                       LD_PRELOAD=probe, TARNHOLD_PRESENT_LOG=log)
            env.pop("WAYLAND_DISPLAY", None)
            t0 = time.time()
            p = subprocess.Popen([GAME, "--data-dir", data, "--display", "240x320", "--scale", "2", "--replay", replay],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(3.0)
            c0, w0 = process_cpu_seconds(p.pid), time.perf_counter()
            time.sleep(10.0)
            c1, w1 = process_cpu_seconds(p.pid), time.perf_counter()
            peaks.append(peak_rss_kib(p.pid))
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
            idles.append(100.0 * (c1 - c0) / (w1 - w0))
            if os.path.exists(log):
                starts.append(float(open(log).read()) - t0)
        report("window: peak RSS", max(peaks) / 1024, "MiB", "< 40", max(peaks) / 1024 < 40)
        if starts:
            s = statistics.median(starts) * 1000
            report("window: first present from process start", s, "ms", "< 100", s < 100)
        else:
            print("window: no frame was presented")
        idle = statistics.median(idles)
        report("window: idle with music and text boxes", idle, "% core", "< 0.5", idle < 0.5)
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    if not os.path.exists(GAME):
        sys.exit(f"no game at {GAME}: build first")
    print(f"build: {BUILD}")
    print(f"{'figure':<58} {'value':>12} {'unit':<9}")

    # ---- in-process
    engine = google_benchmark("engine_benchmarks")
    copy = engine["BM_PlainFramebufferCopy320"]
    report("composing 320x320 repaint / plain framebuffer copy", engine["BM_GamePageFullRepaint320"] / copy, "x",
           "<= 10", engine["BM_GamePageFullRepaint320"] / copy <= 10)
    report("repaint from the composed picture / plain copy", engine["BM_PresentOnly320"] / copy, "x", "<= 2",
           engine["BM_PresentOnly320"] / copy <= 2)
    report("  plain framebuffer copy 320x320", copy * 1e6, "us", "", None)
    report("  game timer tick", engine["BM_GameTimerTick"] * 1e9, "ns", "", None)
    loop = google_benchmark("platform_window_benchmarks")
    ratio = loop["MessageLoopTurn/1000"] / loop["MessageLoopTurn/0"]
    report("message-loop turn after 1,000 popups / first turn", ratio, "x", "<= 1.1", ratio <= 1.1)
    report("  message-loop turn, first", loop["MessageLoopTurn/0"] * 1e9, "ns", "", None)
    shell = google_benchmark("shell_benchmarks")
    start = shell["StartUpToFirstPaint"] * 1000
    report("  start-up to the first paint, in process", start, "ms", "", None)

    # ---- whole processes
    work = tempfile.mkdtemp(prefix="tarnhold-bench-")
    try:
        cell = os.path.join(work, "cell")
        os.makedirs(cell)
        run_headless(cell, os.path.join(REPLAYS, "save_in_cell.replay"))
        kingdom = os.path.join(work, "kingdom")
        shutil.copytree(cell, kingdom)
        move_saved_game(kingdom, 17, 250, 0, 4)

        empty = os.path.join(work, "empty.replay")
        open(empty, "w").write("wait 1\n")
        wall, _ = timed_runs(cell, empty, work)
        report("headless start to first paint (whole process, to its exit)", wall * 1000, "ms", "< 10", wall < 0.010)

        chapters = os.path.join(REPLAYS, "chapters45.replay")
        virtual = virtual_ms(open(chapters).read()) / 1000
        wall, peak = timed_runs(kingdom, chapters, work)
        report("chapters 4-5 whole run, headless: virtual / real time", virtual / wall, "x", ">= 10000",
               virtual / wall >= 10000)
        report("  its wall time (median of 9)", wall * 1000, "ms", "", None)
        report("  its peak RSS", peak / 1024, "MiB", "", None)

        hour = os.path.join(work, "hour.replay")
        open(hour, "w").write("wait 1500\n" + "wait 60000\n" * 60)
        wall, peak_hour = timed_runs(cell, hour, work)
        report("long waits (1 hour in the cell): virtual / real time", 3600 / wall, "x", ">= 50000",
               3600 / wall >= 50000)
        day = os.path.join(work, "day.replay")
        open(day, "w").write("wait 1500\n" + "wait 60000\n" * 60 * 24)
        data = os.path.join(work, "day")
        shutil.copytree(cell, data)
        wall, peak_day = run_headless(data, day)
        report("  24 hours in the cell: virtual / real time", 86400 / wall, "x", "", None)
        growth = (peak_day - peak_hour) / 1024
        report("memory: peak RSS of 24 hours minus that of 1 hour", growth, "MiB", "flat (< 0.5)", growth < 0.5)

        window_figures(work, cell)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    met = sum(1 for r in rows if r[4] is True)
    goals = sum(1 for r in rows if r[4] is not None)
    print(f"{met} of {goals} goals met")


if __name__ == "__main__":
    main()
