/*
 * Minimises the fit error over the 4k values of a parameter set with a quasi-Newton method. Each
 * iteration brackets a minimum along the current direction, refines it with a derivative-based
 * Brent search, moves the set by the best step, and updates an inverse-Hessian estimate with the
 * BFGS formula. The line search shares state with the outer loop. m_pLineBase and m_nLineRows name
 * the set being searched, and every trial point is written into m_LineSet as base + x·direction.
 * The slope evaluation leaves its gradient in m_vLineGradient. BrentStep keeps the gradient of its
 * best point in m_vLineBestGradient, and the outer loop reuses it instead of recomputing it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "calculation/cdsp_engine.h"
#include "calculation/grid_kernels.h"

namespace vyk {
namespace {

// Factor by which each default bracket step grows beyond the previous one.
constexpr double golden = 1.618034;
// Caps a parabolic extrapolation at this many bracket widths past cx (ulim below).
constexpr double magnification_limit = 100.0;
// Smallest magnitude allowed for the parabola's denominator, so three collinear points do not
// divide by zero.
constexpr double divisor_floor = 1e-20;
// Relative and absolute parts of BrentStep's tolerance, tol1 = 1e-5·|x| + 1e-15; at x = 2 that is
// about 2e-5.
constexpr double line_tolerance = 1e-5;
constexpr double line_floor = 1e-15;
// BrentStep returns its current best point after this many iterations, even if it has not
// converged.
constexpr std::uint64_t line_iterations = 100;

// Plain dot product of the first n elements; n = 0 gives 0.
double dot(const double* a, const double* b, std::uint64_t n) {
    double s = 0.0;
    for (std::uint64_t i = 0; i < n; ++i) {
        s += a[i] * b[i];
    }
    return s;
}

/// |a| with the sign of b (b = 0 counts as positive).
double with_sign(double a, double b) { return b >= 0.0 ? std::abs(a) : -std::abs(a); }

}  // namespace

// Returns FitError's value and writes the gradient for the same set. The kernel is handed m_vModel
// and m_vResidual only after FitError has run on this set.
double CDSPEngine::ErrorAndGradient(const dense_matrix& set, std::uint64_t k, double* gradient) {
    const double error = FitError(set, k);
    grid_kernels::active().gradient(FittingGrid(), set.values.data(), k, m_dGain, m_vModel.data(),
                                    m_vResidual.data(), gradient);
    return error;
}

void CDSPEngine::FitGradient(const dense_matrix& set, std::uint64_t k, double* gradient) {
    ErrorAndGradient(set, k, gradient);
}

// Error at base + x·direction over the first 4·m_nLineRows values. Only m_LineSet is overwritten,
// so the base set keeps its values.
double CDSPEngine::FitErrorAlongStep(double x) {
    const std::uint64_t p = 4 * m_nLineRows;
    const double* base = m_pLineBase->values.data();
    for (std::uint64_t i = 0; i < p; ++i) {
        m_LineSet.values[i] = base[i] + x * m_vDirection[i];
    }
    return FitError(m_LineSet, m_nLineRows);
}

// Directional derivative at base + x·direction, taken as the gradient there dotted with the
// direction. The gradient stays in m_vLineGradient for BrentStep to copy.
double CDSPEngine::FitSlopeAlongStep(double x) {
    const std::uint64_t p = 4 * m_nLineRows;
    const double* base = m_pLineBase->values.data();
    for (std::uint64_t i = 0; i < p; ++i) {
        m_LineSet.values[i] = base[i] + x * m_vDirection[i];
    }
    ErrorAndGradient(m_LineSet, m_nLineRows, m_vLineGradient.data());
    return dot(m_vLineGradient.data(), m_vDirection.data(), p);
}

// Turns the start points ax and bx into a triple whose middle point is no higher than its outer
// neighbour, walking downhill with parabolic or golden steps.
void CDSPEngine::BracketStep(double& ax, double& bx, double& cx, double& fa, double& fb, double& fc) {
    fa = FitErrorAlongStep(ax);
    fb = FitErrorAlongStep(bx);
    // Makes the walk go downhill from ax towards bx. With ax = 0, bx = 1 and fa < fb, the points
    // swap and cx becomes 0 + 1.618·(0 − 1) = −1.618.
    if (fb > fa) {
        std::swap(ax, bx);
        std::swap(fa, fb);
    }
    cx = bx + golden * (bx - ax);
    fc = FitErrorAlongStep(cx);
    // Walks downhill until the middle point is the lowest. A flat line ends at
    // once (a direction of length 0 would otherwise walk for ever).
    while (fb > fc) {
        const double r = (bx - ax) * (fb - fc);
        const double q = (bx - cx) * (fb - fa);
        // Vertex of the parabola through the three points. The denominator is held at least 1e-20
        // in size while keeping the sign of q − r.
        double u = bx - ((bx - cx) * q - (bx - ax) * r) / (2.0 * with_sign(std::max(std::abs(q - r), divisor_floor), q - r));
        const double ulim = bx + magnification_limit * (cx - bx);
        double fu = 0.0;
        // The vertex lies strictly between bx and cx.
        if ((bx - u) * (u - cx) > 0.0) {
            fu = FitErrorAlongStep(u);
            // A minimum now lies between bx and cx.
            if (fu < fc) {
                ax = bx;
                bx = u;
                fa = fb;
                fb = fu;
                return;
            }
            // A minimum now lies between ax and u.
            if (fu > fb) {
                cx = u;
                fc = fu;
                return;
            }
            // The parabola did not help, so the default magnified step is taken.
            u = cx + golden * (cx - bx);
            fu = FitErrorAlongStep(u);
        } else if ((cx - u) * (u - ulim) > 0.0) {
            fu = FitErrorAlongStep(u);
            if (fu < fc) {
                bx = cx;
                cx = u;
                u = cx + golden * (cx - bx);
                fb = fc;
                fc = fu;
                fu = FitErrorAlongStep(u);
            }
        } else if ((u - ulim) * (ulim - cx) >= 0.0) {
            u = ulim;
            fu = FitErrorAlongStep(u);
        } else {
            u = cx + golden * (cx - bx);
            fu = FitErrorAlongStep(u);
        }
        // Drops the oldest point and shifts the triple forward by one.
        ax = bx;
        bx = cx;
        cx = u;
        fa = fb;
        fb = fc;
        fc = fu;
    }
}

// Brent minimisation with derivatives on [min(ax,cx), max(ax,cx)], starting at bx. It returns the
// lowest error found and writes that point's step to xmin. x is the best point, w the second best,
// and v the previous w. On return, m_vLineBestGradient holds the gradient at x.
double CDSPEngine::BrentStep(double ax, double bx, double cx, double& xmin) {
    double a = std::min(ax, cx);
    double b = std::max(ax, cx);
    double x = bx, w = bx, v = bx;
    double fx = FitErrorAlongStep(x);
    double fw = fx, fv = fx;
    double dx = FitSlopeAlongStep(x);
    double dw = dx, dv = dx;
    const std::uint64_t p = 4 * m_nLineRows;
    std::copy_n(m_vLineGradient.data(), p, m_vLineBestGradient.data());
    double d = 0.0;
    double e = 0.0;
    for (std::uint64_t iteration = 0; iteration < line_iterations; ++iteration) {
        const double xm = 0.5 * (a + b);
        const double tol1 = line_tolerance * std::abs(x) + line_floor;
        const double tol2 = 2.0 * tol1;
        // Stops once x is within tol2 of the midpoint, with the interval this small around it.
        if (std::abs(x - xm) <= tol2 - 0.5 * (b - a)) {
            break;
        }
        bool bisect = true;
        // A secant step is tried only when the step before last exceeded tol1.
        if (std::abs(e) > tol1) {
            // Secant steps from the slopes at the best and the two previous points.
            double d1 = 2.0 * (b - a);
            double d2 = d1;
            if (dw != dx) {
                d1 = (w - x) * dx / (dx - dw);
            }
            if (dv != dx) {
                d2 = (v - x) * dx / (dx - dv);
            }
            const double u1 = x + d1;
            const double u2 = x + d2;
            // A candidate is accepted only if it lies strictly inside (a, b) and moves against the
            // slope, that is, downhill.
            const bool ok1 = (a - u1) * (u1 - b) > 0.0 && dx * d1 <= 0.0;
            const bool ok2 = (a - u2) * (u2 - b) > 0.0 && dx * d2 <= 0.0;
            const double olde = e;
            e = d;
            if (ok1 || ok2) {
                if (ok1 && ok2) {
                    d = std::abs(d1) < std::abs(d2) ? d1 : d2;
                } else {
                    d = ok1 ? d1 : d2;
                }
                // The step must be under half the step before last; otherwise the search bisects,
                // which keeps the interval shrinking.
                if (std::abs(d) <= std::abs(0.5 * olde)) {
                    bisect = false;
                    const double u = x + d;
                    // Points closer than tol2 to an end are not evaluated; a tol1 step towards the
                    // midpoint replaces them.
                    if (u - a < tol2 || b - u < tol2) {
                        d = with_sign(tol1, xm - x);
                    }
                }
            }
        }
        if (bisect) {
            // Halve the side the slope points down to.
            e = dx >= 0.0 ? a - x : b - x;
            d = 0.5 * e;
        }
        double u = 0.0;
        double fu = 0.0;
        if (std::abs(d) >= tol1) {
            u = x + d;
            fu = FitErrorAlongStep(u);
        } else {
            // The step is at least tol1. If even that minimal step goes uphill, x is taken as the
            // minimum.
            u = x + with_sign(tol1, d);
            fu = FitErrorAlongStep(u);
            if (fu > fx) {
                break;
            }
        }
        const double du = FitSlopeAlongStep(u);
        // u is the new best point, so the side of x that holds u becomes the interval. The slope
        // call just above left u's gradient to copy.
        if (fu <= fx) {
            std::copy_n(m_vLineGradient.data(), p, m_vLineBestGradient.data());
            if (u >= x) {
                a = x;
            } else {
                b = x;
            }
            v = w, fv = fw, dv = dw;
            w = x, fw = fx, dw = dx;
            x = u, fx = fu, dx = du;
        } else {
            // u is worse than x, so it becomes an end of the interval and may replace w or v.
            if (u < x) {
                a = u;
            } else {
                b = u;
            }
            if (fu <= fw || w == x) {
                v = w, fv = fw, dv = dw;
                w = u, fw = fu, dw = du;
            } else if (fu < fv || v == w || v == x) {
                v = u, fv = fu, dv = du;
            }
        }
    }
    xmin = x;
    return fx;
}

// Updates set in place for up to max_iterations line searches and returns how many ran. cost
// receives the error after the last search and is left untouched when max_iterations is 0. H
// starts as the identity, so the first direction is steepest descent.
std::uint64_t CDSPEngine::RefineQuasiNewton(std::uint64_t k, dense_matrix& set, double tol, double& cost,
                                            std::uint64_t max_iterations) {
    const std::uint64_t p = 4 * k;
    double* gradient = m_vGradient.data();
    double* next = m_vGradientNext.data();
    double* change = m_vGradientChange.data();
    double* hy = m_vHy.data();
    double* update = m_vUpdate.data();
    double* direction = m_vDirection.data();
    dense_matrix& h = m_InverseHessian;

    double f = ErrorAndGradient(set, k, gradient);
    for (std::uint64_t i = 0; i < p; ++i) {
        std::fill_n(h.row(i), p, 0.0);
        h(i, i) = 1.0;
        direction[i] = -gradient[i];
    }
    // The line search's base is set itself, so each later search starts from the set as moved by
    // the previous one.
    m_pLineBase = &set;
    m_nLineRows = k;
    for (std::uint64_t iteration = 0; iteration < max_iterations; ++iteration) {
        // The bracket starts from step 0 and the full step 1.
        double ax = 0.0, bx = 1.0, cx = 0.0, fa = 0.0, fb = 0.0, fc = 0.0;
        BracketStep(ax, bx, cx, fa, fb, fc);
        double x = 0.0;
        const double f_new = BrentStep(ax, bx, cx, x);
        cost = f_new;
        for (std::uint64_t i = 0; i < p; ++i) {
            // The direction becomes the step actually taken (x·d), which the BFGS update uses as
            // s.
            direction[i] *= x;
            set.values[i] += direction[i];
        }
        // Relative-change stop; the set has already moved. With f = 1, f_new = 0.9999995 and tol =
        // 1e-6, the test 1e-6 ≤ ~2e-6 holds.
        if (2.0 * std::abs(f_new - f) <= (std::abs(f_new) + std::abs(f) + 1e-15) * tol) {
            return iteration + 1;
        }
        // The new set is the line's best point bit for bit (base + x d):
        // its error and gradient are the line search's.
        f = f_new;
        std::copy_n(m_vLineBestGradient.data(), p, next);

        // BFGS update of the inverse Hessian from the step and the gradient change.
        for (std::uint64_t i = 0; i < p; ++i) {
            // y is the gradient change across the step.
            change[i] = next[i] - gradient[i];
        }
        for (std::uint64_t i = 0; i < p; ++i) {
            hy[i] = dot(h.row(i), change, p);
        }
        // The update needs the curvature yd = y·s and the term yhy = y·Hy.
        const double yd = dot(change, direction, p);
        const double yhy = dot(change, hy, p);
        // A zero curvature along the step gives no information: keep H as it is.
        if (yd != 0.0 && yhy != 0.0) {
            const double fac = 1.0 / yd;
            const double fae = 1.0 / yhy;
            for (std::uint64_t i = 0; i < p; ++i) {
                update[i] = fac * direction[i] - fae * hy[i];
            }
            for (std::uint64_t i = 0; i < p; ++i) {
                double* hi = h.row(i);
                for (std::uint64_t j = 0; j < p; ++j) {
                    // H += ss/(y·s) − (Hy)(Hy)/(y·Hy) + (y·Hy)·uu, using u from the loop above.
                    hi[j] += fac * direction[i] * direction[j] - fae * hy[i] * hy[j] + yhy * update[i] * update[j];
                }
            }
        }
        std::copy_n(next, p, gradient);
        for (std::uint64_t i = 0; i < p; ++i) {
            // The next direction is −H·g.
            direction[i] = -dot(h.row(i), gradient, p);
        }
    }
    return max_iterations;
}

}  // namespace vyk
