#!/usr/bin/python3
"""Reference arrangements of a correction filter's sections for the device.

An independent transcription of the arrangement search: given monic sections
(1 + z1 z^-1 + z2 z^-2) / (1 + p1 z^-1 + p2 z^-2) and a gain, it pairs zero
pairs with pole pairs, orders the sections and spreads the gain over them so
that the running level never rises above 1 and no numerator coefficient
exceeds 2. The search is written out rule by rule:

- the zeros are mirrored inside the unit circle, the pole pairs alone sorted
  by radius, ascending;
- the spread of a zero pair over a pole pair is sqrt(max / min) of the
  magnitude over a 1024-point grid and at the pole angle;
- a pairing pass trades zero pairs only when that lowers the spread of the
  section and the geometric mean of the two sections' spreads;
- up to 100 passes, the best arrangement (lowest total spread) kept; once
  more than five passes have gone by since the last restart (or the start),
  the search goes back to the best and looks the other way (the first passes
  look for zeros among the later sections); the best arrangement is restored
  at the end;
- a gain above 2 after that starts a second search from the sections sorted
  by pole radius, descending.

The sets are chosen so that breaking any one of those rules changes the
arrangement: independent zero and pole resonances (the first pairing is
poor), large gains (the second search runs), pole resonances sharp enough to
fall between the grid points, and crossed pairs with real and mirrored roots.

Run from this folder: ./gen_arrangement.py > arrangement_reference.h
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

PI = 3.141592653589793
TWO_PI = 6.283185307179586
GRID_POINTS = 1024
PASSES = 100
RESTART_AFTER = 5
SECOND_SEARCH_GAIN = 2.0


def pair_at(f0, q, fs):
    """z1, z2 of the pair of an analogue resonance at f0 Hz with quality q."""
    w = TWO_PI * f0 / fs
    r = math.exp(-w / (2 * q))
    return -2 * r * math.cos(w * math.sqrt(1 - 1 / (4 * q * q))), r * r


def resonances(fs, table):
    """Rows (z1, z2, p1, p2) from (zero f0, zero Q, pole f0, pole Q)."""
    return [[*pair_at(fz, qz, fs), *pair_at(fp, qp, fs)] for fz, qz, fp, qp in table]


def reflect_roots_inside(c, y, z):
    """Mirrors the roots of c + y z^-1 + z z^-2 outside the unit circle into it."""
    if z / c < 1 and (z + y) / c > -1 and (z - y) / c > -1:
        return c, y, z
    d = y * y - 4 * c * z
    if d >= 0:
        s = -math.sqrt(d) if y > 0 else math.sqrt(d)
        r1 = (-y - s) / (2 * c)
        r2 = 1 / ((s - y) / (2 * c))
        if abs(r1) > 1:
            r1 = 1 / r1
        return c, -c * (r1 + r2), c * r1 * r2
    return c, y * c / z, c * c / z


def radius_and_angle(x1, x2):
    """Of the roots of 1 + x1 z^-1 + x2 z^-2: the larger real root's magnitude
    and sign (angle 0 or pi), or a complex pair's radius and angle."""
    d = x1 * x1 - 4 * x2
    if d >= 0:
        a = (-x1 + math.sqrt(d)) / 2
        b = (-x1 - math.sqrt(d)) / 2
        r = a if abs(a) >= abs(b) else b
        return abs(r), (0.0 if r >= 0 else PI)
    return math.sqrt(x2), math.acos(-x1 / (2 * math.sqrt(x2)))


def magnitude_at(b, a, w):
    c1, s1, c2, s2 = math.cos(w), math.sin(w), math.cos(2 * w), math.sin(2 * w)
    num = (b[0] + b[1] * c1 + b[2] * c2) ** 2 + (b[1] * s1 + b[2] * s2) ** 2
    den = (a[0] + a[1] * c1 + a[2] * c2) ** 2 + (a[1] * s1 + a[2] * s2) ** 2
    return math.sqrt(num / den)


class Cascade:
    def __init__(self, fs, rows, gain):
        self.n = len(rows)
        self.gain = gain
        self.b = [list(reflect_roots_inside(1.0, z1, z2)) for z1, z2, _, _ in rows]
        self.a = [[1.0, p1, p2] for _, _, p1, p2 in rows]
        zeros = [radius_and_angle(b[1], b[2]) for b in self.b]
        poles = [radius_and_angle(a[1], a[2]) for a in self.a]
        self.zero_radius = [r for r, _ in zeros]
        self.zero_angle = [t for _, t in zeros]
        self.pole_radius = [r for r, _ in poles]
        self.pole_angle = [t for _, t in poles]
        self.peak = [0.0] * self.n
        # 0, then logarithmic from 5 Hz to fs / 2 in 1021 steps, then pi.
        w = np.zeros(GRID_POINTS)
        w[1] = TWO_PI * 5 / fs
        step = (fs * 0.1) ** (1 / 1021)
        for k in range(1, GRID_POINTS - 2):
            w[k + 1] = w[k] * step
        w[-1] = PI
        self.cos1, self.cos2 = np.cos(w), np.cos(2 * w)
        self.neg_sin1, self.neg_sin2 = -np.sin(w), -np.sin(2 * w)
        self.saved = None

    def grid_magnitude(self, b, a):
        br = b[0] + b[1] * self.cos1 + b[2] * self.cos2
        bi = b[1] * self.neg_sin1 + b[2] * self.neg_sin2
        ar = a[0] + a[1] * self.cos1 + a[2] * self.cos2
        ai = a[1] * self.neg_sin1 + a[2] * self.neg_sin2
        b2 = br * br + bi * bi
        a2 = ar * ar + ai * ai
        return np.sqrt(np.where(a2 > 0, b2 / np.where(a2 > 0, a2, 1.0), b2 * 1e80))

    def section(self, s):
        return self.grid_magnitude(self.b[s], self.a[s])

    def half_numerator(self, s):
        return max(abs(x) for x in self.b[s]) * 0.5

    def pair_spread(self, z, p):
        m = self.grid_magnitude(self.b[z], self.a[p])
        at_pole = magnitude_at(self.b[z], self.a[p], self.pole_angle[p])
        return math.sqrt(max(m.max(), at_pole) / min(min(1e300, m.min()), at_pole))

    def total_spread(self):
        return sum(self.pair_spread(s, s) for s in range(self.n))

    def swap_zeros(self, i, j):
        for v in (self.b, self.zero_radius, self.zero_angle):
            v[i], v[j] = v[j], v[i]

    def swap_poles(self, i, j):
        for v in (self.a, self.pole_radius, self.pole_angle):
            v[i], v[j] = v[j], v[i]

    def swap_sections(self, i, j):
        self.swap_zeros(i, j)
        self.swap_poles(i, j)
        self.peak[i], self.peak[j] = self.peak[j], self.peak[i]

    def sort_by_pole_radius(self, ascending, swap):
        for i in range(1, self.n):
            for j in range(i):
                ri, rj = self.pole_radius[i], self.pole_radius[j]
                if (ri < rj) if ascending else (ri > rj):
                    swap(i, j)

    def normalise_numerators(self):
        for s in range(self.n):
            scale = self.half_numerator(s)
            self.gain *= scale
            self.b[s] = [x / scale for x in self.b[s]]
            self.peak[s] = max(self.section(s).max(), magnitude_at(self.b[s], self.a[s], self.pole_angle[s]))

    def order(self):
        keys = [max(self.peak[s], self.half_numerator(s)) for s in range(self.n)]
        first = keys.index(min(keys))
        if first != 0:
            self.swap_sections(first, 0)
        running = np.ones(GRID_POINTS)
        for i in range(1, self.n):
            running = running * self.section(i - 1)
            keys = [max(self.half_numerator(s), (running * self.section(s)).max()) for s in range(i, self.n)]
            best = i + keys.index(min(keys))
            if best != i:
                self.swap_sections(best, i)

    def scale(self):
        c = self.gain
        running = np.ones(GRID_POINTS)
        for i in range(self.n):
            running = running * self.section(i)
            g = running.max()
            s = max(self.half_numerator(i), g)
            c *= s
            running = running / s
            self.b[i] = [x / s for x in self.b[i]]
            self.peak[i] = g / s
            if i != self.n - 1:
                self.b[i + 1] = [x * c for x in self.b[i + 1]]
                c = 1.0
        self.gain = c

    def normalise_order_scale(self):
        self.normalise_numerators()
        self.order()
        self.scale()

    def pair_zeros_with_poles(self, backwards):
        for i in range(self.n):
            d = self.pair_spread(i, i)
            best = i
            for j in range(0, i + 1) if backwards else range(i, self.n):
                e = self.pair_spread(j, i)
                if e < d and math.sqrt(self.pair_spread(j, j) * d) > math.sqrt(self.pair_spread(i, j) * e):
                    best, d = j, e
            if best != i:
                self.swap_zeros(i, best)

    def save(self):
        self.saved = [[list(x) for x in self.b], [list(x) for x in self.a], list(self.zero_radius),
                      list(self.zero_angle), list(self.pole_radius), list(self.pole_angle), self.gain]

    def restore(self):
        b, a, zr, za, pr, pa, g = self.saved
        self.b, self.a = [list(x) for x in b], [list(x) for x in a]
        self.zero_radius, self.zero_angle = list(zr), list(za)
        self.pole_radius, self.pole_angle = list(pr), list(pa)
        self.gain = g

    def search(self, best_spread):
        restarted, backwards = 0, False
        for t in range(PASSES):
            self.pair_zeros_with_poles(backwards)
            self.normalise_order_scale()
            spread = self.total_spread()
            if spread < best_spread:
                best_spread = spread
                self.save()
            if t - restarted > RESTART_AFTER:
                restarted, backwards = t, not backwards
                self.restore()
        self.restore()
        self.normalise_order_scale()
        return best_spread

    def arrange(self):
        if self.n == 0:
            return
        self.sort_by_pole_radius(True, self.swap_poles)
        best_spread = self.total_spread()
        self.normalise_order_scale()
        self.save()
        best_spread = self.search(best_spread)
        if self.gain > SECOND_SEARCH_GAIN:
            self.sort_by_pole_radius(False, self.swap_sections)
            self.search(best_spread)


def crossed_pairs(fs):
    # Every peaking section's zeros sit with the next one's poles; a shelf of
    # real roots and a zero pair outside the unit circle come along.
    paired = resonances(fs, [(60, 2, 60, 8), (800, 6, 800, 1.5), (6000, 1, 6000, 3), (200, 8, 200, 2)])
    rows = [paired[(s + 1) % 4][:2] + paired[s][2:] for s in range(4)]
    theta = TWO_PI * 2000 / fs
    return rows + [[-1.6, 0.63, -1.9, 0.9025], [-2 * 1.25 * math.cos(theta), 1.5625, -1.6, 0.81]]


# A set whose second search finds a better pairing. The gain after the first
# search is proportional to the gain given: 128.45 times it here.
SECOND_SEARCH_ROWS = resonances(44100.0, [
    (288, 0.68, 592, 7.9), (777, 1.3, 2030, 1.7), (232, 2.0, 956, 2.4),
    (11300, 1.8, 20000, 1.4), (4370, 1.8, 1340, 7.1), (8860, 0.75, 3980, 5.5)])

# (name, fs, rows, gain); all but the last three end the first search with a
# gain well above 2 and search again.
sets = [
    ("restarts", 44100.0, resonances(44100.0, [
        (697, 2.5, 491, 6.2), (2970, 1.1, 803, 6.9), (586, 5.3, 940, 3.6),
        (2730, 1.1, 3140, 1.0), (14400, 4.2, 3310, 7.1), (110, 1.8, 28.4, 1.5)]), 1.6),
    ("second_search", 44100.0, SECOND_SEARCH_ROWS, 3.0),
    ("trades", 44100.0, resonances(44100.0, [
        (6720, 5.5, 10000, 9.2), (1700, 3.5, 489, 0.63), (1910, 2.4, 8510, 8.3),
        (28.3, 0.96, 114, 6.4), (169, 0.87, 122, 0.67), (3070, 0.85, 6430, 3.5)]), 0.78),
    ("sharp_poles", 96000.0, resonances(96000.0, [
        (94.4, 0.91, 2700, 490), (380, 6.1, 7090, 570), (9800, 4.9, 3380, 0.89),
        (8250, 6.6, 3630, 1.4), (12400, 1.5, 13000, 1.3)]), 2.8),
    ("sharp_poles_by_their_zeros", 96000.0, resonances(96000.0, [
        (12400, 120, 12400, 170), (9530, 8.2, 14200, 200), (756, 2.7, 626, 9.9), (7910, 1.2, 4390, 8.3)]), 0.47),
    ("crossed_pairs", 48000.0, crossed_pairs(48000.0), 0.05),
    # The first search ends with a gain of 2.017, just above 2: the second
    # search runs and finds the better pairing.
    ("second_search_just_above_two", 44100.0, SECOND_SEARCH_ROWS, 0.0157),
    # The first search ends with a gain of 1.991, just below 2: no second search.
    ("no_second_search_just_below_two", 44100.0, SECOND_SEARCH_ROWS, 0.0155),
]

body = ("// Per set: given = {fs, gain, then z1, z2, p1, p2 per section};\n"
        "// arranged = {gain, then b0, b1, b2, a1, a2 per section in cascade order}.\n")
for name, fs, rows, gain in sets:
    cascade = Cascade(fs, rows, gain)
    cascade.arrange()
    body += cpp_array(f"arrangement_{name}_given", [fs, gain] + [x for r in rows for x in r], per_line=4)
    out = [cascade.gain] + [x for b, a in zip(cascade.b, cascade.a) for x in (b[0], b[1], b[2], a[1], a[2])]
    body += cpp_array(f"arrangement_{name}_arranged", out, per_line=5)
print(header("gen_arrangement.py", body).replace("tests/dsp/reference/", "tests/calculation/reference/"), end="")
