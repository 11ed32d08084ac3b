#!/usr/bin/python3
"""Reference runs of the Levenberg-Marquardt refinement of monic sections.

An independent transcription of the solver in plain Python floats: the fit
error after the optimal gain, the Jacobian of the model magnitudes, the normal
equations with their diagonal scaled by 1 + lambda and solved by Gaussian
elimination with partial pivoting, and the damping schedule:

- lambda starts at 0.001; an accepted step (a lower error) multiplies it by
  0.05, a refused one by 20 (the same normal equations are solved again);
- after an accepted step beyond the fifth iteration, the run ends when the
  relative change of the error is within the tolerance;
- at most 50 iterations.

Each run records the iterations used, the final set and its error. Two runs
start far enough from the fit that steps are refused, and end either by the
tolerance or at the iteration limit; one starts next to the fit, where only the
five iterations before the tolerance counts keep it going.

Run from this folder: ./gen_levenberg_marquardt.py > levenberg_marquardt_reference.h
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../dsp/reference"))
from gen_common import cpp_array, header  # noqa: E402

TWO_PI = 6.283185307179586


def pair(w, q):
    r = math.exp(-w / (2 * q))
    return -2 * r * math.cos(w * math.sqrt(1 - 1 / (4 * q * q))), r * r


def section_terms(row, w):
    z1, z2, p1, p2 = row
    c1, c2, s1, s2 = math.cos(w), math.cos(2 * w), -math.sin(w), -math.sin(2 * w)
    bre, bim = 1 + z1 * c1 + z2 * c2, z1 * s1 + z2 * s2
    are, aim = 1 + p1 * c1 + p2 * c2, p1 * s1 + p2 * s2
    return (c1, c2, s1, s2, bre, bim, are, aim)


def fit(grid, target, rows):
    """Error, gain, model magnitudes |H| and residuals."""
    h = []
    for w in grid:
        v = 1.0
        for row in rows:
            _, _, _, _, bre, bim, are, aim = section_terms(row, w)
            v *= math.sqrt((bre * bre + bim * bim) / (are * are + aim * aim))
        h.append(v)
    g = sum(t * x for t, x in zip(target, h)) / sum(x * x for x in h)
    r = [g * x - t for x, t in zip(h, target)]
    return sum(v * v for v in r), g, h, r


def jacobian(grid, rows, g, h):
    """dM_i / dtheta, M_i = g |H_i|, parameters row by row (z1, z2, p1, p2)."""
    jac = []
    for i, w in enumerate(grid):
        m = g * h[i]
        line = []
        for row in rows:
            c1, c2, s1, s2, bre, bim, are, aim = section_terms(row, w)
            b2, a2 = bre * bre + bim * bim, are * are + aim * aim
            line += [m * (bre * c1 + bim * s1) / b2, m * (bre * c2 + bim * s2) / b2,
                     -m * (are * c1 + aim * s1) / a2, -m * (are * c2 + aim * s2) / a2]
        jac.append(line)
    return jac


def solve(a, b):
    n = len(b)
    a = [row[:] + [b[i]] for i, row in enumerate(a)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(a[i][k]))
        if a[p][k] == 0.0:
            return None
        a[k], a[p] = a[p], a[k]
        for i in range(k + 1, n):
            f = a[i][k] / a[k][k]
            for j in range(k, n + 1):
                a[i][j] -= f * a[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (a[i][n] - sum(a[i][j] * x[j] for j in range(i + 1, n))) / a[i][i]
    return x


def levenberg_marquardt(grid, target, rows, tol):
    rows = [list(r) for r in rows]
    lam = 0.001
    c, g, h, r = fit(grid, target, rows)
    jac = jacobian(grid, rows, g, h)
    t = 0
    refused = 0
    while True:
        p = len(jac[0])
        jtj = [[sum(jac[i][a] * jac[i][b] for i in range(len(grid))) for b in range(p)] for a in range(p)]
        rhs = [sum(jac[i][a] * -r[i] for i in range(len(grid))) for a in range(p)]
        while True:
            t += 1
            damped = [[jtj[a][b] * (1 + lam if a == b else 1) for b in range(p)] for a in range(p)]
            step = solve(damped, rhs)
            cand = [[rows[s][j] + step[4 * s + j] for j in range(4)] for s in range(len(rows))]
            b, gb, hb, rb = fit(grid, target, cand)
            if b < c:
                lam *= 0.05
                rows = cand
                if t > 5 and 2 * abs(c - b) <= (abs(b) + abs(c) + 1e-12) * tol:
                    return t, rows, b, refused
                c, g, h, r = b, gb, hb, rb
                jac = jacobian(grid, rows, g, h)
                if t >= 50:
                    return t, rows, c, refused
                break
            refused += 1
            lam *= 20
            if lam + 1 != lam and t < 50:
                continue
            if t >= 50:
                return t, rows, c, refused
            raise RuntimeError("the damping ran out; choose another start")


fs = 48000.0
grid = [TWO_PI * 20.0 * (900.0 ** (i / 39)) / fs for i in range(40)]
truth = [[*pair(TWO_PI * 120 / fs, 1.2), *pair(TWO_PI * 120 / fs, 3.0)],
         [*pair(TWO_PI * 2500 / fs, 2.0), *pair(TWO_PI * 2500 / fs, 1.1)]]
target = fit(grid, [1.0] * len(grid), truth)[2]
start = [[*pair(TWO_PI * 80 / fs, 1.0), *pair(TWO_PI * 90 / fs, 1.5)],
         [*pair(TWO_PI * 4000 / fs, 1.0), *pair(TWO_PI * 3000 / fs, 0.9)]]

# Near the fit: the relative change is within the tolerance at once, but the
# run goes on to its sixth iteration.
near = levenberg_marquardt(grid, target, start, 0.0)[1]
near = [[v * (1 + 1e-6) for v in row] for row in near]

body = cpp_array("lm_omega", grid) + cpp_array("lm_target", target) + cpp_array("lm_start", sum(start, []))
body += cpp_array("lm_near_start", sum(near, []))
for name, first, tol in (("converging", start, 1e-4), ("limited", start, 0.0), ("near", near, 1e-4)):
    t, rows, cost, refused = levenberg_marquardt(grid, target, first, tol)
    print(f"{name}: {t} iterations, {refused} refused steps, error {cost!r}", file=sys.stderr)
    body += f"inline constexpr double lm_{name}_tolerance = {tol!r};\n"
    body += f"inline constexpr int lm_{name}_iterations = {t};\n"
    body += f"inline constexpr double lm_{name}_error = {cost!r};\n"
    body += cpp_array(f"lm_{name}_set", sum(rows, []))
print(header("gen_levenberg_marquardt.py", body).replace("tests/dsp/reference/", "tests/calculation/reference/"),
      end="")
