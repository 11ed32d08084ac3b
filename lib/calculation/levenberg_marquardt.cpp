/*
 * Refines the coefficients of k sections, four per section, with a damped Gauss–Newton
 * (Levenberg–Marquardt) search. Each trial step solves the normal equations with the diagonal
 * scaled by 1 + lambda, using a Householder QR whose matrix columns are stored as rows. The
 * engine's buffers carry the state between calls: FitError fills the residual, model and gain;
 * JacobianOfLastFit reads them, so it is only called right after FitError on the same
 * coefficients; and normal_equations reads the Jacobian and negated residual it leaves. A
 * successful trial shrinks lambda and a failed one grows it.
 */
#include <algorithm>
#include <cmath>

#include "calculation/cdsp_engine.h"
#include "calculation/grid_kernels.h"

namespace vyk {
namespace {

// Counted in trial solves, not in accepted steps, because t grows on every pass of the inner loop.
constexpr std::uint64_t max_iterations = 50;
constexpr double initial_damping = 0.001;
constexpr double smallest_damping = 1e-12;
constexpr double damping_after_success = 0.05;
constexpr double damping_after_failure = 20.0;
// Keeps the relative-change test from stopping the search during its first few trials, when steps
// can be tiny before lambda has settled.
constexpr std::uint64_t min_iterations_before_convergence = 5;

}  // namespace

// Overwrites the n by n matrix with its reflectors and the part of R above the diagonal; c[k]
// receives half the squared norm of reflector k and d[k] receives R's diagonal. Returns false for
// a zero column or a zero last pivot. Worked case: column (3, 4) gives scale 4, scaled (0.75, 1),
// sum 1.5625 and sigma 1.25; ck[k] then becomes 2, c = 2.5 (half of |v|² = 5), and d = -5, since
// (3, 4) reflects to (-5, 0).
bool QrDecompose(dense_matrix& a, std::uint64_t n, double* c, double* d) {
    if (n == 0) {
        return true;
    }
    // Column j of the matrix is row j of the storage, so every reflection
    // walks contiguous memory.
    for (std::uint64_t k = 0; k + 1 < n; ++k) {
        double* ck = a.row(k);
        double scale = 0.0;
        for (std::uint64_t i = k; i < n; ++i) {
            // Dividing by the largest magnitude keeps the squares below from overflowing or
            // underflowing; tau is a ratio, so the scaled reflector works unchanged on the other
            // columns.
            scale = std::max(scale, std::abs(ck[i]));
        }
        if (scale == 0.0) {
            c[k] = d[k] = 0.0;
            return false;
        }
        double sum = 0.0;
        for (std::uint64_t i = k; i < n; ++i) {
            ck[i] /= scale;
            sum += ck[i] * ck[i];
        }
        // Giving sigma the sign of ck[k] keeps ck[k] + sigma from cancelling.
        const double sigma = ck[k] >= 0.0 ? std::sqrt(sum) : -std::sqrt(sum);
        ck[k] += sigma;
        c[k] = sigma * ck[k];
        d[k] = -scale * sigma;
        grid_kernels::active().reflect_columns(a.values.data(), a.columns, n, k, c[k]);
    }
    // A 1 by 1 block needs no reflection, so its entry is the last pivot of R.
    d[n - 1] = a(n - 1, n - 1);
    return d[n - 1] != 0.0;
}

// Overwrites b with the solution of A x = b, using the factors from QrDecompose. Its inputs must
// come from a call that returned true, because the back substitution divides by each d.
void QrSolve(const dense_matrix& a, std::uint64_t n, const double* c, const double* d, double* b) {
    if (n == 0) {
        return;
    }
    // Qt b, one reflection at a time.
    for (std::uint64_t j = 0; j + 1 < n; ++j) {
        const double* cj = a.row(j);
        // Dividing by c[j] (half the squared norm of v) makes b - tau v equal to (I - 2vvᵀ/|v|²)
        // b.
        const double tau = grid_kernels::dot4(cj + j, b + j, n - j) / c[j];
        for (std::uint64_t i = j; i < n; ++i) {
            b[i] -= tau * cj[i];
        }
    }
    // Back substitution through R: its diagonal in d, the rest above it.
    b[n - 1] /= d[n - 1];
    for (std::uint64_t i = n - 1; i-- > 0;) {
        double s = 0.0;
        for (std::uint64_t j = i + 1; j < n; ++j) {
            // Storage row j holds matrix column j, so a(j, i) is R's entry at row i, column j.
            s += a(j, i) * b[j];
        }
        b[i] = (b[i] - s) / d[i];
    }
}

double CDSPEngine::ModelJacobian(const dense_matrix& candidate, std::uint64_t k) {
    const double error = FitError(candidate, k);
    JacobianOfLastFit(candidate, k);
    return error;
}

void CDSPEngine::JacobianOfLastFit(const dense_matrix& set, std::uint64_t k) {
    const std::size_t m = m_vOmega.size();
    for (std::size_t i = 0; i < m; ++i) {
        // The right-hand side of the normal equations is Jᵀ(-r), so the residual is negated here
        // for normal_equations.
        m_vNegResidual[i] = -m_vResidual[i];
    }
    grid_kernels::active().jacobian(FittingGrid(), set.values.data(), k, m_dGain, m_vModel.data(),
                                    m_Jacobian.values.data(), m_Jacobian.columns);
}

// p = 4k parameters. Returns the number of trial solves and leaves the last accepted error in
// cost. A singular damped system returns max_iterations at once, with the set left at its last
// accepted value.
std::uint64_t CDSPEngine::RefineLevenbergMarquardt(std::uint64_t k, dense_matrix& set, double& cost, double tol) {
    const std::uint64_t p = 4 * k;
    const std::size_t m = m_vOmega.size();
    double lambda = initial_damping;
    double current = ModelJacobian(set, k);
    std::uint64_t t = 0;
    for (;;) {
        if (lambda == 0.0) {
            lambda = smallest_damping;
        }
        grid_kernels::active().normal_equations(m_Jacobian.values.data(), m_Jacobian.columns, p, m,
                                                m_vNegResidual.data(), m_Normal.values.data(), m_Normal.columns,
                                                m_vRhs.data());
        for (;;) {
            ++t;
            for (std::uint64_t a = 0; a < p; ++a) {
                std::copy_n(m_Normal.row(a), p, m_Damped.row(a));
                // Marquardt scaling grows each diagonal entry in proportion to itself, so the step
                // moves toward scaled gradient descent as lambda grows.
                m_Damped(a, a) *= 1.0 + lambda;
            }
            std::copy_n(m_vRhs.data(), p, m_vStep.data());
            if (!QrDecompose(m_Damped, p, m_vQrC.data(), m_vQrD.data())) {
                cost = current;
                return max_iterations;
            }
            QrSolve(m_Damped, p, m_vQrC.data(), m_vQrD.data(), m_vStep.data());
            for (std::uint64_t s = 0; s < k; ++s) {
                for (std::uint64_t j = 0; j < 4; ++j) {
                    m_Candidate(s, j) = set(s, j) + m_vStep[4 * s + j];
                }
            }
            // The Jacobian is taken only where the solver goes on from.
            const double trial = FitError(m_Candidate, k);
            if (trial < current) {
                lambda *= damping_after_success;
                std::copy_n(m_Candidate.values.data(), p, set.values.data());
                if (t > min_iterations_before_convergence &&
                    2.0 * std::abs(current - trial) <= (std::abs(trial) + std::abs(current) + 1e-12) * tol) {
                    cost = trial;
                    return t;
                }
                current = trial;
                if (t >= max_iterations) {
                    cost = current;
                    return t;
                }
                JacobianOfLastFit(set, k);
                break;  // new normal equations at the accepted set
            }
            lambda *= damping_after_failure;
            // Once lambda is so large that adding 1 is lost in rounding, the damped diagonal is
            // just lambda times the old one, and growing lambda further only shrinks the step in
            // proportion.
            if (lambda + 1.0 != lambda && t < max_iterations) {
                continue;  // a smaller step on the same normal equations
            }
            if (t >= max_iterations) {
                cost = current;
                return t;
            }
            // The damping no longer changes the step: start over from the set.
            ModelJacobian(set, k);
            lambda = initial_damping;
            break;
        }
    }
}

}  // namespace vyk
