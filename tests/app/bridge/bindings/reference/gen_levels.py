#!/usr/bin/python3
"""The levels step's numbers: a curve raised by a trim of D dB (its values
multiplied by 10^(D/20), then shown as 20 log10 of the magnitude), and the
top of the level axis for a reference level T, 10 x round(T x 0.1 + 1.5) with
halves rounded away from zero (C's lround), which Python's round (halves to
even) is not.

Run from this folder: /usr/bin/python3 gen_levels.py > levels_reference.h
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

# A few complex values of a measured curve and the trims applied to them.
REAL = np.array([1.0, 0.25, -0.5, 3.0e-3, 2.0])
IMAG = np.array([0.0, 0.75, 0.5, -4.0e-3, -1.5])
TRIMS = np.array([-7.5, -0.5, 0.0, 2.5, 11.0])

values = REAL + 1j * IMAG
raised = [20 * np.log10(np.abs(values) * 10 ** (d / 20)) for d in TRIMS]


def lround(x):
    return np.copysign(np.floor(np.abs(x) + 0.5), x)


LEVELS = np.array([75.0, 80.0, 84.0, 74.9, 70.0, -20.0, -25.0, -35.0, 0.0, 94.99])
TOPS = 10 * lround(LEVELS * 0.1 + 1.5)

body = ("// The curve's values (rectangular) and the trims, dB.\n"
        + cpp_array("levels_curve_real", REAL)
        + cpp_array("levels_curve_imag", IMAG)
        + cpp_array("levels_trims_db", TRIMS)
        + "// Row i: the values raised by levels_trims_db[i], in dB.\n"
        + cpp_array("levels_raised_db", np.concatenate(raised), per_line=5)
        + "// Reference levels and the level axis tops they give.\n"
        + cpp_array("levels_reference_db", LEVELS)
        + cpp_array("levels_axis_top", TOPS))
print(header("gen_levels.py", body), end="")
