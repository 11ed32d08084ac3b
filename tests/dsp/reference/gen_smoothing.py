#!/usr/bin/python3
"""Reference values for the complex smoothing (weights normalised, magnitude
output, 25 points per octave) in three settings: a 1/6-octave
rounded-exponential window, a 1/3-octave third-order Butterworth band-pass
window, and auditory (ERB) smoothing with the 1/6-octave roex table.

The input response is given by a formula (repeated in the test) on a 10 Hz grid
(20 Hz for the auditory smoothing) from 0 to 24000 Hz. Each output point is
computed here the way the smoother defines it, but independently: window
points as a weighted average whose
weight for an input point at ratio x to the centre is the tabulated weight of
the first table ratio above x, sparse points from scipy's natural CubicSpline
of log power and phase. The band-pass weights are the squared magnitude of
scipy's analog Butterworth band-pass; the closed form they are tabulated from
is checked against it.

Run from this folder: ./gen_smoothing.py > smoothing_reference.h
"""
import numpy as np
from scipy import signal
from scipy.interpolate import CubicSpline

from gen_common import cpp_array, header

density = 25.0
steps = np.arange(1001)


def relative_bandwidth(width):
    return 2 ** (width / 2) - 2 ** (-width / 2)


def roex_table(width):
    alpha = 0.2675 * relative_bandwidth(width)
    r0 = 1 - 6.6383 * alpha
    c = ((1 + 6.6383 * alpha) / (1 - 6.6383 * alpha)) ** 0.001001001001001001
    ratios = r0 * c ** steps
    g = np.abs(ratios - 1.0) / alpha
    return ratios, (1 + g) * np.exp(-g)


def bandpass_table(width):
    B = relative_bandwidth(width)
    r0 = 0.5 / np.sqrt(2 ** width)
    c = (4 * 2 ** width) ** 0.001001001001001001
    ratios = r0 * c ** steps
    # Band edges u and 1/u around the unit centre, u - 1/u = B.
    u = (B + np.sqrt(B * B + 4)) / 2
    b, a = signal.butter(3, [1 / u, u], btype="bandpass", analog=True)
    _, response = signal.freqs(b, a, worN=ratios)
    weights = np.abs(response) ** 2
    h = ratios
    real = (h ** 4 - h ** 2) * (2 * B * B + 3) + 1 - h ** 6
    imag = 2 * B * (h ** 5 + h) - (4 + B * B) * B * h ** 3
    closed_form = (B ** 3 * h ** 3) ** 2 / (real ** 2 + imag ** 2)
    assert np.allclose(closed_form, weights, rtol=1e-9, atol=0)
    return ratios, weights


def smooth(step, width, ratios, table, erb):
    freq = np.arange(0, round(24000 / step) + 1) * step
    mag = 1.0 + 0.5 * np.sin(3.0 * np.log(freq + 1.0))
    phase = 0.5 + 0.3 * np.sin(np.log(freq + 1.0))
    power = mag ** 2
    log_spline = CubicSpline(freq, np.log(power), bc_type="natural")
    phase_spline = CubicSpline(freq, phase, bc_type="natural")

    first = max(freq[1], 5.0)
    count = 2 + int(np.trunc(density * np.log2(min(freq[-1], 24000.0) / first)))
    ratio = 2.0 ** (1.0 / density)
    grid = [first * ratio ** k for k in range(count) if first * ratio ** k <= freq[-1]]
    divisor = 1.07 * relative_bandwidth(width)

    kind, out_mag, out_phase = [], [], []
    for fc in grid:
        idx = max(int(np.searchsorted(freq, fc)), 1)
        if (freq[idx] - freq[idx - 1]) / freq[idx] >= width:
            kind.append(0)
            out_mag.append(np.sqrt(np.exp(log_spline(fc))))
            out_phase.append(float(phase_spline(fc)))
            continue
        if erb:
            # Auditory filter width at fc over the roex window's own width.
            scale = (24.7 + 0.107939 * fc) / divisor
            position = lambda r: fc + (r - 1.0) * scale
            to_ratio = lambda f: (f - fc) / scale + 1.0
        else:
            position = lambda r: r * fc
            to_ratio = lambda f: f / fc
        lo, hi = max(position(ratios[0]), freq[0]), min(position(ratios[1000]), freq[-1])
        inside = (freq >= lo) & (freq < hi)
        if inside.sum() >= 10:
            kind.append(1)
            # The first table entry t >= 1 whose ratio exceeds x.
            t = np.maximum(np.searchsorted(ratios, to_ratio(freq[inside]), side="right"), 1)
            w = table[t]
            p = w * power[inside]
            out_mag.append(np.sqrt(p.sum() / w.sum()))
            out_phase.append(float((p * phase[inside]).sum() / p.sum()))
        else:
            kind.append(2)
            t = np.array([1, 112, 223, 334, 445, 556, 667, 778, 889, 1000])
            pos = position(ratios[t])
            assert pos.min() >= freq[0] and pos.max() <= freq[-1]  # no extrapolation
            w = table[t]
            v = w * np.exp(log_spline(pos))
            out_mag.append(np.sqrt(v.sum() / w.sum()))
            out_phase.append(float((v * phase_spline(pos)).sum() / v.sum()))
    # All three regimes are covered.
    assert set(kind) == {0, 1, 2}
    return grid, kind, out_mag, out_phase


def emit(prefix, result):
    grid, kind, out_mag, out_phase = result
    text = f"inline constexpr int {prefix}_points = {len(grid)};\n"
    text += "// 0: sparse input (spline at the centre), 1: window average, 2: spline sampled over the window\n"
    text += f"inline constexpr int {prefix}_kind[] = {{" + ", ".join(str(k) for k in kind) + "};\n"
    text += cpp_array(f"{prefix}_freq", grid)
    text += cpp_array(f"{prefix}_magnitude", out_mag)
    text += cpp_array(f"{prefix}_phase", out_phase)
    return text


sixth = 1.0 / 6.0
third = 1.0 / 3.0
body = emit("smoothing", smooth(10.0, sixth, *roex_table(sixth), erb=False))
body += "\n// 1/3-octave band-pass window, same 10 Hz input grid\n"
body += emit("smoothing_bandpass", smooth(10.0, third, *bandpass_table(third), erb=False))
# The auditory window is about 80 Hz + 0.36 fc wide whatever the width: at 1/6
# octave a 10 Hz grid puts ten or more points in every window beyond the sparse
# region, a 20 Hz grid leaves a band where the splines are sampled.
body += "\n// Auditory (ERB) smoothing with the 1/6-octave roex table, input on a 20 Hz grid\n"
body += emit("smoothing_erb", smooth(20.0, sixth, *roex_table(sixth), erb=True))
print(header("gen_smoothing.py", body), end="")
