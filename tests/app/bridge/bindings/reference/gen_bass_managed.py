#!/usr/bin/python3
"""What the device's bass management does to a crossed-over speaker: the
second-order Butterworth high-pass at the crossover, its poles placed by
impulse invariance of the analogue poles (z = e^(s / fs)) and its double zero
at z = 1, evaluated with scipy.signal.freqz and normalised to 0 dB at fs / 2.
Printed in dB at frequencies of the tests' balanced curves, whose axis runs in
steps of 1/50 octave from 23.4375 Hz.

Run from this folder: /usr/bin/python3 gen_bass_managed.py > bass_managed_reference.h
"""
import os
import sys

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

FS = 48000.0
FX = 80.0
Q = 1 / np.sqrt(2)
STEPS = np.array([0, 10, 20, 25, 30, 40, 50, 60, 75, 100, 150, 200, 300, 400, 480])
FREQUENCIES = 23.4375 * 2.0 ** (STEPS / 50)


def resonance_poly(f0, q, fs):
    w0 = 2 * np.pi * f0
    s = -w0 / (2 * q) + 1j * w0 * np.sqrt(1 - 1 / (4 * q * q))
    z = np.exp(s / fs)
    return np.poly([z, np.conj(z)]).real


b = [1.0, -2.0, 1.0]
a = resonance_poly(FX, Q, FS)
h = np.abs(signal.freqz(b, a, worN=FREQUENCIES, fs=FS)[1])
top = np.abs(signal.freqz(b, a, worN=[FS / 2], fs=FS)[1])[0]
db = 20 * np.log10(h / top)

body = (f"// The crossover of the tests' speakers, Hz, and the design rate.\n"
        f"inline constexpr double bass_managed_fx = {FX:.17g};\n"
        f"inline constexpr double bass_managed_fs = {FS:.17g};\n\n"
        + cpp_array("bass_managed_frequencies", FREQUENCIES)
        + cpp_array("bass_managed_gain_db", db))
print(header("gen_bass_managed.py", body), end="")
