#!/usr/bin/python3
"""References of the sweep and of takes recorded through known systems.

Run from this folder: ./gen_sweep.py > sweep_reference.h

A take repeats the sweep period after period; the room is a delay d, a gain g
and a biquad run with scipy.signal.lfilter over the repeated sweep, so that
every period is the circular convolution of the sweep with the system's
impulse response. The test rebuilds each take from the sweep and checks it
against the samples here; the extracted response must then be the system's
|freqz| times the constant of the transforms (4).
"""
import numpy as np
from scipy import signal

from gen_common import cpp_array, cpp_ints, header

N = 65536
FS = 48000
F1 = 12.451171875
F2_SPEAKER = 23121.826171875
F2_SUBWOOFER = 498.046875
MAX_PERIODS = 5


def sweep(count, rate, f1, f2):
    t = np.arange(count) / rate
    T = count / rate
    L = np.log(f2 / f1)
    return np.sin(2.0 * np.pi * f1 * (T / L) * (np.exp(t * L / T) - 1.0))


def peaking(f0, q, gain_db, fs):
    """Audio EQ cookbook peaking section, normalised to a0 = 1."""
    A = 10.0 ** (gain_db / 40.0)
    w0 = 2.0 * np.pi * f0 / fs
    alpha = np.sin(w0) / (2.0 * q)
    b = np.array([1.0 + alpha * A, -2.0 * np.cos(w0), 1.0 - alpha * A])
    a = np.array([1.0 + alpha / A, -2.0 * np.cos(w0), 1.0 - alpha / A])
    return b / a[0], a / a[0]


def take(s, b, a, delay, gain):
    """MAX_PERIODS periods of the room's steady answer to the repeated sweep
    (one period more is run first so that the filter has settled)."""
    x = np.tile(s, MAX_PERIODS + 1)
    y = gain * signal.lfilter(b, a, x)
    return y[N - delay:N - delay + MAX_PERIODS * N]


def prefilter_section(fc, fs):
    """The extraction's low-pass section for narrow sweeps, from its formula."""
    theta = np.sqrt(2.0) * np.pi * fc / fs
    r = np.exp(-theta)
    a = np.array([1.0, -2.0 * r * np.cos(theta), r * r])
    g = a.sum() / 4.0
    return g * np.array([1.0, 2.0, 1.0]), a


rng = np.random.default_rng(26)
sweep_index = np.concatenate([[0, 1, 2, 3, 17, 100, 1000, 4095, 4096, 12345, 30000, 50000, 65000, 65534, 65535],
                              rng.integers(0, N, 17)])
speaker_sweep = sweep(N, FS, F1, F2_SPEAKER)
subwoofer_sweep = sweep(N, FS, F1, F2_SUBWOOFER)

body = f"inline constexpr std::int64_t period = {N};\ninline constexpr std::int64_t rate = {FS};\n"
body += f"inline constexpr double f1 = {F1!r};\ninline constexpr double f2_speaker = {F2_SPEAKER!r};\n"
body += f"inline constexpr double f2_subwoofer = {F2_SUBWOOFER!r};\n"
body += f"inline constexpr int max_periods = {MAX_PERIODS};\n\n"
body += cpp_ints("sweep_index", sweep_index, ctype="std::int64_t", fmt="{}")
body += cpp_array("speaker_sweep_at", speaker_sweep[sweep_index])
body += cpp_array("subwoofer_sweep_at", subwoofer_sweep[sweep_index])

# Bins of the 16384-sample response (2.9296875 Hz apart) at which the
# magnitude is compared: log-spaced through the band of each sweep.
Q = N // 4
take_index = np.sort(np.concatenate([[0, 1, N - 1, N, 2 * N, 3 * N - 1, 3 * N, 5 * N - 1],
                                     rng.integers(0, MAX_PERIODS * N, 40)]))
body += "\n" + cpp_ints("take_index", take_index, ctype="std::int64_t", fmt="{}")

b_peak, a_peak = peaking(1000.0, 1.4, 6.0, FS)
b_lp, a_lp = prefilter_section(F2_SUBWOOFER, FS)
cases = [
    # name, sweep, f2, numerator, denominator, delay, gain, band, squared low-pass
    ("delay_gain", speaker_sweep, [1.0, 0.0, 0.0], [1.0, 0.0, 0.0], 20000, 0.5, (20.0, 20000.0), False),
    ("biquad", speaker_sweep, b_peak, a_peak, 300, 0.8, (20.0, 20000.0), False),
    ("subwoofer", subwoofer_sweep, [1.0, 0.0, 0.0], [1.0, 0.0, 0.0], 5000, 1.0, (20.0, 450.0), True),
]
for name, s, b, a, delay, gain, (lo, hi), lowpass in cases:
    rec = take(s, np.array(b), np.array(a), delay, gain)
    k = np.unique(np.round(np.geomspace(lo, hi, 80) / (FS / Q)).astype(int))
    f = k * FS / Q
    _, h = signal.freqz(b, a, worN=f, fs=FS)
    mag = gain * np.abs(h)
    if lowpass:
        # The extraction low-passes the take (two sections) but not the sweep.
        _, hl = signal.freqz(b_lp, a_lp, worN=f, fs=FS)
        mag *= np.abs(hl) ** 2
    body += f"\n// {name}: delay {delay} samples, gain {gain}\n"
    body += cpp_array(f"{name}_b", b) + cpp_array(f"{name}_a", a)
    body += f"inline constexpr std::int64_t {name}_delay = {delay};\ninline constexpr double {name}_gain = {gain!r};\n"
    body += cpp_array(f"{name}_take_at", rec[take_index])
    body += cpp_ints(f"{name}_bin", k, ctype="std::int64_t", fmt="{}")
    body += cpp_array(f"{name}_magnitude", mag)

print(header("gen_sweep.py", body), end="")
