#!/usr/bin/env python3
"""Runs the drawing benchmarks and prints each goal as a ratio of two benchmarks of one run.

Usage: scripts/drawing-goals.py [BUILD_DIR] [--repetitions N]
BUILD_DIR defaults to build-rel (configure it with -DCMAKE_BUILD_TYPE=Release -DDEVSIM_SANITIZE=OFF).
The repetitions of the benchmarks of one binary are interleaved at random, so that a machine
whose load changes meanwhile weighs on both sides of a ratio alike.
"""
import json
import os
import statistics
import subprocess
import sys

# (binary, measured, against, goal): the ratio of the two median wall times must stay at or under goal.
GOALS = [
    ("shared_bench", "BM_JpegToBitmap", "BM_BareLibjpegDecode", 1.15),
    ("platform_bench", "BM_BitBltMemoryDcToWindowDc", "BM_FramebufferMemcpy", 1.3),
    ("homemenu_bench", "BM_OnPaintMainPage", "BM_FullScreenBlit", 2.0),
    ("homemenu_bench", "BM_DrawCell", "BM_FullScreenBlit", 0.2),
    ("runtime_gdi_bench", "BM_SkinRowsToXrgb", "BM_SkinRowsMemcpy", 2.0),
    ("platform_bench", "BM_SkinBlitToWindow", "BM_FramebufferMemcpy", None),
    ("platform_bench", "BM_SkinCellBlitToWindow", "BM_SkinBlitToWindow", None),
    ("platform_bench", "BM_PostToAnotherProgramAndAnswer", "BM_BareSocketPing", None),
]
# Benchmarks whose median wall time must stay at or under a time of its own (seconds).
WALL_GOALS = [("platform_bench", "BM_PostToAnotherProgramAndAnswer", 30e-6)]
# Benchmarks whose counters are printed (the median over the repetitions), the names that end
# in the suffix, each at or under its goal where one is given.
COUNTERS = [
    ("homemenu_bench", "BM_OnPaintSteadyState", "_per_paint", {}),
    ("homemenu_bench", "BM_TapToPressedLook", "_ms", {"median_ms": 1.0, "max_ms": 3.0}),
]


def run(build, binary, names, repetitions):
    # A benchmark with a fixed iteration count is named with it ("/iterations:1").
    pattern = "^(" + "|".join(names) + ")(/.*)?$"
    env = dict(os.environ, DEVSIM_BIN=os.path.join(build, "bin"))
    out = subprocess.run(
        [os.path.join(build, "bin", binary), "--benchmark_filter=" + pattern, "--benchmark_format=json",
         "--benchmark_repetitions=%d" % repetitions, "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.1", "--benchmark_report_aggregates_only=false"],
        env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True, text=True).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration" or "error_message" in b:
            continue
        runs.setdefault(b["run_name"].split("/")[0], []).append(b)
    return runs


def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
    return b["real_time"] * scale


def main():
    args = sys.argv[1:]
    repetitions = 10
    if "--repetitions" in args:
        i = args.index("--repetitions")
        repetitions = int(args[i + 1])
        del args[i:i + 2]
    build = args[0] if args else "build-rel"
    wanted = {}
    for binary, a, b, _ in GOALS:
        wanted.setdefault(binary, set()).update([a, b])
    for binary, name, _ in WALL_GOALS:
        wanted.setdefault(binary, set()).add(name)
    for binary, name, _, _ in COUNTERS:
        wanted.setdefault(binary, set()).add(name)
    results = {}
    for binary, names in wanted.items():
        results.update(run(build, binary, sorted(names), repetitions))

    def median(name):
        return statistics.median(seconds(b) for b in results[name]) if name in results else None

    print("| measured / against | measured | against | ratio | goal |")
    print("|---|---|---|---|---|")
    for _, a, b, goal in GOALS:
        ta, tb = median(a), median(b)
        if ta is None or tb is None:
            print("| %s / %s | - | - | missing | %s |" % (a, b, goal or "-"))
            continue
        ratio = ta / tb
        mark = "" if goal is None else (" ok" if ratio <= goal else " over")
        print("| %s / %s | %.1f us | %.1f us | %.2fx%s | %s |" %
              (a, b, ta * 1e6, tb * 1e6, ratio, mark, "%.2fx" % goal if goal else "-"))
    for _, name, goal in WALL_GOALS:
        t = median(name)
        if t is None:
            print("| %s | missing | %.1f us |" % (name, goal * 1e6))
            continue
        print("| %s | %.1f us%s | %.1f us |" % (name, t * 1e6, " ok" if t <= goal else " over", goal * 1e6))
    for _, name, suffix, goals in COUNTERS:
        runs = results.get(name, [])
        if not runs:
            print("| %s | missing |" % name)
            continue
        names = sorted(k for k in runs[0] if k.endswith(suffix))
        shown = []
        for k in names:
            v = statistics.median(b[k] for b in runs if k in b)
            mark = "" if k not in goals else (" ok (goal %.1f)" % goals[k] if v <= goals[k] else " over (goal %.1f)" % goals[k])
            shown.append("%s %.2f%s" % (k, v, mark))
        print("| %s | %s |" % (name, ", ".join(shown)))


if __name__ == "__main__":
    main()
