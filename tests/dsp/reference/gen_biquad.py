#!/usr/bin/python3
"""Reference outputs of second-order sections from scipy.signal.lfilter and freqz.

Run from this folder: ./gen_biquad.py > biquad_reference.h
"""
import numpy as np
from scipy import signal

from gen_common import cpp_array, header

fs = 48000.0
rng = np.random.default_rng(11)

# A peaking section (stable poles) run over a random block.
b = np.array([1.05, -1.82, 0.83])
a = np.array([1.0, -1.80, 0.87])
x = rng.uniform(-1.0, 1.0, 37)
y = signal.lfilter(b, a, x)

# A monic section (numerator and denominator with leading 1) evaluated on a grid.
zeros = np.array([1.0, -1.7, 0.8])
poles = np.array([1.0, -1.6, 0.7])
f = np.array([0.0, 20.0, 100.0, 440.0, 1000.0, 3150.0, 9000.0, 17000.0, 24000.0])
_, h = signal.freqz(zeros, poles, worN=f, fs=fs)

# Second-order Butterworth high-pass at 1 kHz (bilinear): b = g (1, -2, 1).
bh, ah = signal.butter(2, 1000.0, btype="highpass", fs=fs)

body = f"inline constexpr double biquad_fs = {fs!r};\n"
body += cpp_array("lfilter_b", b) + cpp_array("lfilter_a", a)
body += cpp_array("lfilter_in", x) + cpp_array("lfilter_out", y)
body += cpp_array("freqz_zeros", zeros) + cpp_array("freqz_poles", poles)
body += cpp_array("freqz_f", f) + cpp_array("freqz_re", h.real) + cpp_array("freqz_im", h.imag)
body += cpp_array("butter_hp_b", bh) + cpp_array("butter_hp_a", ah)
print(header("gen_biquad.py", body), end="")
