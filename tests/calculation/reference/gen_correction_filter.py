#!/usr/bin/python3
"""References of the correction-filter engine: section magnitudes from
scipy.signal.freqz, the roots of second-order polynomials from numpy.roots,
and the fit error of a set of monic sections with its optimal gain.

Run from this folder: ./gen_correction_filter.py > correction_filter_reference.h
"""
import os
import sys

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

rng = np.random.default_rng(23)

# Sections with a0 other than 1 on a grid from 0 to pi.
sections = rng.uniform(-1.5, 1.5, (6, 6))
sections[:, 3] = rng.uniform(0.5, 2.0, 6)
omega = np.concatenate(([0.0], np.geomspace(1e-3, np.pi, 14)))
magnitudes = []
for s in sections:
    _, h = signal.freqz(s[:3], s[3:], worN=omega)
    magnitudes.append(np.abs(h))

# Polynomials 1 + y z^-1 + z z^-2: real and complex roots, inside and outside
# the unit circle, on it, and the stability triangle's corners.
polys = [(-2.5, 1.0), (0.0, 4.0), (-1.0, 0.5), (3.0, 2.0), (0.5, -3.0), (-0.2, 1.7), (2.0, 1.0),
         (0.0, -1.0), (1.9, 0.95), (-4.1, 4.2), (0.1, 0.0), (-1.8, 1.0)]
polys += [tuple(p) for p in rng.uniform(-4.0, 4.0, (24, 2))]
roots = np.array([np.roots([1.0, y, z]) for y, z in polys])

# A fit: three monic sections on a grid of 40 points, targets of a room-like shape.
grid = np.geomspace(2 * np.pi * 20 / 48000, 2 * np.pi * 18000 / 48000, 40)
target = 1.0 + 0.4 * np.sin(np.log(grid) * 3.0)
fit_set = np.array([[-1.9, 0.93, -1.92, 0.95], [-1.2, 0.5, -1.1, 0.42], [0.3, -0.2, -0.4, 0.1]])
h = np.ones_like(grid)
for z1, z2, p1, p2 in fit_set:
    _, hs = signal.freqz([1.0, z1, z2], [1.0, p1, p2], worN=grid)
    h *= np.abs(hs)
gain = np.sum(target * h) / np.sum(h * h)
residual = gain * h - target

body = cpp_array("section_coefficients", sections.ravel())
body += cpp_array("section_omega", omega)
body += cpp_array("section_magnitude", np.ravel(magnitudes))
body += cpp_array("poly_yz", np.ravel(polys))
body += cpp_array("poly_roots_re", roots.real.ravel()) + cpp_array("poly_roots_im", roots.imag.ravel())
body += cpp_array("fit_omega", grid) + cpp_array("fit_target", target)
body += cpp_array("fit_set", fit_set.ravel())
body += f"inline constexpr double fit_gain = {gain!r};\n"
body += f"inline constexpr double fit_error = {float(np.sum(residual ** 2))!r};\n"
body += cpp_array("fit_residual", residual)
print(header("gen_correction_filter.py", body).replace("tests/dsp/reference/", "tests/calculation/reference/"), end="")
