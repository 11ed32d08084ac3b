#!/usr/bin/python3
"""A recording of two consecutive logarithmic sweeps in noise, band-limited the
way the measurement does it (two second-order high-pass sections at fa, two
second-order low-pass sections at fb), with the sample positions where each
sweep is in the middle of the band (geometric centre of fa and fb).

Run from this folder: ./gen_sweep_pair.py > sweep_pair_reference.h
"""
import os
import sys

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import header  # noqa: E402

fs = 8000.0
length = 1000          # samples per sweep
f1, f2 = 50.0, 3500.0  # sweep range, Hz
fa, fb = 300.0, 3000.0
lead, gap, tail = 700, 150, 1000
starts = [lead, lead + length + gap]
total = lead + 2 * length + gap + tail

rng = np.random.default_rng(5)
rec = rng.normal(0.0, 0.05, total)
t = np.arange(length) / fs
sweep = signal.chirp(t, f0=f1, t1=length / fs, f1=f2, method="logarithmic")
for s in starts:
    rec[s:s + length] += sweep
for _ in range(2):
    rec = signal.sosfilt(signal.butter(2, fa, btype="highpass", fs=fs, output="sos"), rec)
    rec = signal.sosfilt(signal.butter(2, fb, btype="lowpass", fs=fs, output="sos"), rec)

centre = length * np.log(np.sqrt(fa * fb) / f1) / np.log(f2 / f1)
w_in_band = length * np.log(fb / fa) / np.log(f2 / f1)

body = f"inline constexpr unsigned long long sweep_length = {length};\n"
body += f"inline constexpr double sweep_f1 = {f1!r}, sweep_f2 = {f2!r}, sweep_fa = {fa!r}, sweep_fb = {fb!r};\n"
body += f"inline constexpr double sweep_centres[] = {{{starts[0] + centre!r}, {starts[1] + centre!r}}};\n"
body += f"// Samples each sweep spends inside [fa, fb].\ninline constexpr double sweep_in_band = {w_in_band!r};\n"
body += "inline constexpr double sweep_recording[] = {\n"
vals = [f"{v:.9g}" for v in rec]
body += "\n".join("    " + ", ".join(vals[i:i + 8]) + "," for i in range(0, len(vals), 8)) + "\n};\n"
print(header("gen_sweep_pair.py", body), end="")
