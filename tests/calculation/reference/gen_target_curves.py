#!/usr/bin/python3
"""Speaker and subwoofer target curves built from their second-order sections
with scipy: each resonance pair placed by impulse invariance of the analogue
poles (z = e^(s / fs)), every section evaluated with scipy.signal.freqz.

Run from this folder: ./gen_target_curves.py > target_curves_reference.h
"""
import os
import sys

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

BUTTERWORTH_Q = 1 / np.sqrt(2)

# A log grid from 10 Hz to 30 kHz, beyond fs / 2 of 48 kHz.
axis = np.geomspace(10.0, 30000.0, 73)


def resonance_poly(f0, q, fs):
    w0 = 2 * np.pi * f0
    s = -w0 / (2 * q) + 1j * w0 * np.sqrt(1 - 1 / (4 * q * q))
    z = np.exp(s / fs)
    return np.poly([z, np.conj(z)]).real


def mag(b, a, f, fs):
    return np.abs(signal.freqz(b, a, worN=f, fs=fs)[1])


def shelf(f, g, fs):
    return resonance_poly(f * 10 ** (g / 80), BUTTERWORTH_Q, fs), resonance_poly(f * 10 ** (-g / 80), BUTTERWORTH_Q, fs)


def tilt_db(f, ft, gt):
    b = max(ft, f[0], 1.0)
    return np.where(f >= b, np.log10(np.maximum(f, b) / b) * gt / np.log10(20000 / b), 0.0)


def top(q, fs):
    # The resonance sits at 24 kHz on a 48 kHz basis whatever the rate.
    return [1.0, 2.0, 1.0], resonance_poly(24000.0, q, 48000.0)


def speaker_target(fs, fx, ordinal, q, level, room):
    dbf, dbl, rgf, rgl, tf, tl = room
    f = axis[axis <= fs / 2]
    nyq = [fs / 2]
    rg = shelf(rgf, rgl, fs)
    db = shelf(dbf, dbl, fs)
    h = mag(*rg, f, fs) * mag(*db, f, fs)
    norm = mag(*rg, nyq, fs)[0] * mag(*db, nyq, fs)[0]
    if ordinal >= 2:
        h = h / np.sqrt((fx / f) ** (2 * (ordinal - 1)) + 1)
    elif ordinal == 0:
        hp = ([1.0, -2.0, 1.0], resonance_poly(fx, BUTTERWORTH_Q, fs))
        h = h * mag(*hp, f, fs) ** 2
        norm *= mag(*hp, nyq, fs)[0] ** 2
    lp = top(q, fs)
    h = h * mag(*lp, f, fs)
    norm *= mag(*lp, [0.0], fs)[0]
    return 20 * np.log10(h * 10 ** (level / 20) / norm) + tilt_db(f, tf, tl)


def subwoofer_target(fs, fx, ordinal, hpf, level, room):
    dbf, dbl, rgf, rgl, tf, tl = room
    f = axis[axis <= fs / 2]
    h = np.ones_like(f)
    if ordinal > 0:
        h = h / np.sqrt((hpf / f) ** (2 * ordinal) + 1)
    lp = ([1.0, 2.0, 1.0], resonance_poly(fx, BUTTERWORTH_Q, fs))
    h = h * mag(*lp, f, fs) ** 2
    d0 = mag(*lp, [0.0], fs)[0]
    db = shelf(dbf, dbl, fs)
    h = h * mag(*db, f, fs)
    m2 = mag(*db, [fs / 2], fs)[0]
    return 20 * np.log10(h * 10 ** ((level + rgl) / 20) / (d0 * d0 * m2)) + tilt_db(f, tf, tl)


body = cpp_array("target_axis", axis)
# Room curves: deep bass (Hz, dB), room gain (Hz, dB), tilt (Hz, dB).
body += "// fs 48000, crossed over at 90 Hz, Q 2.52, level 75 dB, room (40, 4) (200, 3) (500, -2).\n"
body += cpp_array("speaker_crossover_db", speaker_target(48000.0, 90, 0, 2.52, 75.0, (40, 4.0, 200, 3.0, 500, -2.0)))
body += "// fs 96000, third-order roll-off (ordinal 4) at 40 Hz, Q 0.8, level 70 dB, room (30, 6) (150, 0) (100, 1.5).\n"
body += cpp_array("speaker_rolloff_db", speaker_target(96000.0, 40, 4, 0.8, 70.0, (30, 6.0, 150, 0.0, 100, 1.5)))
body += "// fs 48000, crossover 80 Hz, third-order roll-off at 25 Hz, level 72 dB, room (40, 2) (200, 2.5) (1000, -1).\n"
body += cpp_array("subwoofer_db", subwoofer_target(48000.0, 80, 3, 25, 72.0, (40, 2.0, 200, 2.5, 1000, -1.0)))
print(header("gen_target_curves.py", body).replace("tests/dsp/", "tests/calculation/", 1), end="")
