#!/usr/bin/env python3
"""Runs the FFT benchmarks side by side and prints, per size, the median time of
each (processor time, which a shared machine disturbs less than wall time)
and the ratio of ours to each FFTW plan.

    bench/fft_ratios.py build/bench/bench_fft [repetitions] [extra benchmark arguments]

The benchmarks are interleaved at random in one run, so that a change in the
machine's load falls on all of them alike; pin the run to a core with taskset
(taskset -c 3 bench/fft_ratios.py ...) on a shared machine.
"""
import json
import statistics
import subprocess
import sys


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    out = subprocess.run(
        [program, f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.05", "--benchmark_format=json", *sys.argv[3:]],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        name, size = run["run_name"].rsplit("/", 1)
        times.setdefault((name.removeprefix("BM_"), int(size)), []).append(run["cpu_time"])
    medians = {key: statistics.median(values) for key, values in times.items()}
    ours = "fft_radix2"
    others = sorted({name for name, _ in medians if name != ours})
    sizes = sorted({size for _, size in medians})
    print(f"{'n':>8} {ours + ' ns':>14}" + "".join(f" {o + ' ns':>30} {'ratio':>6}" for o in others))
    for n in sizes:
        line = f"{n:>8} {medians[(ours, n)]:>14.0f}"
        for o in others:
            line += f" {medians[(o, n)]:>30.0f} {medians[(ours, n)] / medians[(o, n)]:>6.2f}"
        print(line)


if __name__ == "__main__":
    main()
