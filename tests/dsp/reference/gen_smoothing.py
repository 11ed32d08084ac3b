#!/usr/bin/python3
"""Reference values for the 1/6-octave complex smoothing (rounded-exponential
window, weights normalised, magnitude output, 25 points per octave).

The input response is given by a formula (repeated in the test) on a 10 Hz grid
from 0 to 24000 Hz. Each output point is computed here the way the smoother
defines it, but independently: window points as a weighted average whose
weight for an input point at ratio x to the centre is the tabulated weight of
the first table ratio above x, sparse points from scipy's natural CubicSpline
of log power and phase.

Run from this folder: ./gen_smoothing.py > smoothing_reference.h
"""
import numpy as np
from scipy.interpolate import CubicSpline

from gen_common import cpp_array, header

width = 1.0 / 6.0
density = 25.0
freq = np.arange(0, 2401) * 10.0
mag = 1.0 + 0.5 * np.sin(3.0 * np.log(freq + 1.0))
phase = 0.5 + 0.3 * np.sin(np.log(freq + 1.0))
power = mag ** 2

B = 2 ** (width / 2) - 2 ** (-width / 2)
alpha = 0.2675 * B
r0 = 1 - 6.6383 * alpha
c = ((1 + 6.6383 * alpha) / (1 - 6.6383 * alpha)) ** 0.001001001001001001
ratios = r0 * c ** np.arange(1001)


def roex(x):
    g = np.abs(x - 1.0) / alpha
    return (1 + g) * np.exp(-g)


table = roex(ratios)

log_spline = CubicSpline(freq, np.log(power), bc_type="natural")
phase_spline = CubicSpline(freq, phase, bc_type="natural")

first = max(freq[1], 5.0)
count = 2 + int(np.trunc(density * np.log2(min(freq[-1], 24000.0) / first)))
ratio = 2.0 ** (1.0 / density)
grid = [first * ratio ** k for k in range(count) if first * ratio ** k <= freq[-1]]

kind, out_mag, out_phase = [], [], []
for fc in grid:
    idx = max(int(np.searchsorted(freq, fc)), 1)
    if (freq[idx] - freq[idx - 1]) / freq[idx] >= width:
        kind.append(0)
        out_mag.append(np.sqrt(np.exp(log_spline(fc))))
        out_phase.append(float(phase_spline(fc)))
        continue
    lo, hi = max(ratios[0] * fc, freq[0]), min(ratios[1000] * fc, freq[-1])
    inside = (freq >= lo) & (freq < hi)
    if inside.sum() >= 10:
        kind.append(1)
        # The first table entry t >= 1 whose ratio exceeds x.
        t = np.maximum(np.searchsorted(ratios, freq[inside] / fc, side="right"), 1)
        w = table[t]
        p = w * power[inside]
        out_mag.append(np.sqrt(p.sum() / w.sum()))
        out_phase.append(float((p * phase[inside]).sum() / p.sum()))
    else:
        kind.append(2)
        t = np.array([1, 112, 223, 334, 445, 556, 667, 778, 889, 1000])
        pos = ratios[t] * fc
        w = roex(ratios[t])
        v = w * np.exp(log_spline(pos))
        out_mag.append(np.sqrt(v.sum() / w.sum()))
        out_phase.append(float((v * phase_spline(pos)).sum() / v.sum()))

body = f"inline constexpr int smoothing_points = {len(grid)};\n"
body += "// 0: sparse input (spline at the centre), 1: window average, 2: spline sampled over the window\n"
body += "inline constexpr int smoothing_kind[] = {" + ", ".join(str(k) for k in kind) + "};\n"
body += cpp_array("smoothing_freq", grid)
body += cpp_array("smoothing_magnitude", out_mag)
body += cpp_array("smoothing_phase", out_phase)
print(header("gen_smoothing.py", body), end="")
