#!/usr/bin/python3
"""Reference values of a natural cubic spline from scipy.interpolate.CubicSpline.

Run from this folder: ./gen_spline.py > spline_reference.h
"""
import numpy as np
from scipy.interpolate import CubicSpline

from gen_common import cpp_array, header

rng = np.random.default_rng(7)
x = np.cumsum(rng.uniform(0.2, 1.5, 12))
y = np.sin(x) + rng.normal(0.0, 0.1, x.size)
s = CubicSpline(x, y, bc_type="natural", extrapolate=True)
# Between knots, at the knots and beyond both ends (the end cubics continue).
t = np.concatenate([[x[0] - 0.7, x[0]], np.linspace(x[0], x[-1], 23)[1:-1], [x[5], x[-1], x[-1] + 0.9]])

body = cpp_array("spline_x", x)
body += cpp_array("spline_y", y)
body += cpp_array("spline_t", t)
body += cpp_array("spline_value", s(t))
body += cpp_array("spline_slope", s(x, 1))
body += cpp_array("spline_quadratic", s.c[1])  # c of each segment
print(header("gen_spline.py", body), end="")
