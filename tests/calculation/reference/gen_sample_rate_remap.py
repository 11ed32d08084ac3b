#!/usr/bin/python3
"""References of moving a filter from 96 kHz to 48 kHz: sections built from
their roots, the resonance frequency and Q of every complex pair read back
with numpy.roots, the roots at 48 kHz (a complex pair keeps its analogue
pole s = fs ln z, a real root its prewarped frequency fs tan(pi f / fs)) and
the filter's 0 Hz gain.

Run from this folder: ./gen_sample_rate_remap.py > sample_rate_remap_reference.h
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

FS_OLD = 96000.0
FS_NEW = 48000.0


def resonance_roots(f0, q, fs):
    s = 2 * np.pi * f0 * (-1 / (2 * q) + 1j * np.sqrt(1 - 1 / (4 * q * q)))
    return np.exp(np.array([s, np.conj(s)]) / fs)


def f0_and_q(roots, fs):
    s = np.log(roots[np.argmax(roots.imag)]) * fs
    return abs(s) / (2 * np.pi), abs(s) / (-2 * s.real)


def moved(roots, fs_old, fs_new):
    if np.all(np.abs(roots.imag) > 0):
        return np.exp(np.log(roots) * fs_old / fs_new)
    out = []
    for r in roots.real:
        f = -np.log(abs(r)) * fs_old / (2 * np.pi)
        w = np.arctan(np.tan(np.pi * f / fs_old) * fs_old / fs_new)
        out.append(np.sign(r) * np.exp(-2 * abs(w)))
    return np.array(out)


# (numerator scale, zero roots, pole roots): boosts and cuts across the band,
# a low shelf of real roots, complex zeros over real poles, and a real zero
# outside the unit circle (it comes back inside, the magnitude shape kept).
sections = [
    (0.8, resonance_roots(45.0, 4.0, FS_OLD), resonance_roots(45.0, 9.0, FS_OLD)),
    (1.3, resonance_roots(1000.0, 2.0, FS_OLD), resonance_roots(1000.0, 4.0, FS_OLD)),
    (0.5, resonance_roots(6000.0, 3.0, FS_OLD), resonance_roots(6300.0, 1.2, FS_OLD)),
    (1.0, resonance_roots(15000.0, 0.8, FS_OLD), resonance_roots(14000.0, 1.5, FS_OLD)),
    (2.0, np.array([0.9985, 0.6]), np.array([0.997, -0.25])),
    (1.1, resonance_roots(250.0, 0.7, FS_OLD), np.array([0.99, 0.95])),
    (0.9, np.array([1.1, 0.5]), np.array([0.95, 0.3])),
]
gain = 0.6

coefficients = []
zero_f0_q = []
pole_f0_q = []
moved_monic = []
round_trip_monic = []
dc = gain
for scale, zeros, poles in sections:
    b = scale * np.real(np.poly(zeros))
    a = np.real(np.poly(poles))
    coefficients += [b[0], b[1], b[2], a[1], a[2]]
    dc *= np.sum(b) / np.sum(a)
    for roots, out in ((np.roots(b), zero_f0_q), (np.roots(a), pole_f0_q)):
        out += list(f0_and_q(roots, FS_OLD)) if np.all(np.abs(roots.imag) > 0) else [0.0, 0.0]
    bz = np.real(np.poly(moved(np.roots(b), FS_OLD, FS_NEW)))
    ap = np.real(np.poly(moved(np.roots(a), FS_OLD, FS_NEW)))
    moved_monic += [bz[1], bz[2], ap[1], ap[2]]
    bz = np.real(np.poly(moved(moved(np.roots(b), FS_OLD, FS_NEW), FS_NEW, FS_OLD)))
    ap = np.real(np.poly(moved(moved(np.roots(a), FS_OLD, FS_NEW), FS_NEW, FS_OLD)))
    round_trip_monic += [bz[1], bz[2], ap[1], ap[2]]

body = f"inline constexpr double remap_fs_old = {FS_OLD!r};\n"
body += f"inline constexpr double remap_fs_new = {FS_NEW!r};\n"
body += f"inline constexpr double remap_gain = {gain!r};\n"
body += cpp_array("remap_sections", coefficients, per_line=5)
body += "// Per section (f0 Hz, Q) of the zeros and of the poles; 0, 0 for real roots.\n"
body += cpp_array("remap_zero_f0_q", zero_f0_q, per_line=2) + cpp_array("remap_pole_f0_q", pole_f0_q, per_line=2)
body += "// Per section at the new rate: z1, z2 of the monic numerator, p1, p2.\n"
body += cpp_array("remap_moved_monic", moved_monic)
body += "// The same after moving back: the sections as given, a root outside the circle mirrored.\n"
body += cpp_array("remap_round_trip_monic", round_trip_monic)
body += f"inline constexpr double remap_dc_gain = {float(dc)!r};\n"
print(header("gen_sample_rate_remap.py", body).replace("tests/dsp/reference/", "tests/calculation/reference/"), end="")
