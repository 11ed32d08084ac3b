#include <algorithm>
#include <cmath>

#include "calculation/cdsp_engine.h"
#include "calculation/section_terms.h"

namespace vyk {
namespace {

constexpr std::uint64_t max_iterations = 50;
constexpr double initial_damping = 0.001;
constexpr double smallest_damping = 1e-12;
constexpr double damping_after_success = 0.05;
constexpr double damping_after_failure = 20.0;
constexpr std::uint64_t min_iterations_before_convergence = 5;

/// Dot product with four partial sums, so that the compiler can keep them in
/// vector registers.
double dot(const double* a, const double* b, std::size_t n) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i) {
        s0 += a[i] * b[i];
    }
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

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
        const double sigma = ck[k] >= 0.0 ? std::sqrt(sum) : -std::sqrt(sum);
        ck[k] += sigma;
        c[k] = sigma * ck[k];
        d[k] = -scale * sigma;
        for (std::uint64_t j = k + 1; j < n; ++j) {
            double* cj = a.row(j);
            const double tau = dot(ck + k, cj + k, n - k) / c[k];
            for (std::uint64_t i = k; i < n; ++i) {
                cj[i] -= tau * ck[i];
            }
        }
    }
    d[n - 1] = a(n - 1, n - 1);
    return d[n - 1] != 0.0;
}

void QrSolve(const dense_matrix& a, std::uint64_t n, const double* c, const double* d, double* b) {
    if (n == 0) {
        return;
    }
    // Qt b, one reflection at a time.
    for (std::uint64_t j = 0; j + 1 < n; ++j) {
        const double* cj = a.row(j);
        const double tau = dot(cj + j, b + j, n - j) / c[j];
        for (std::uint64_t i = j; i < n; ++i) {
            b[i] -= tau * cj[i];
        }
    }
    // Back substitution through R: its diagonal in d, the rest above it.
    b[n - 1] /= d[n - 1];
    for (std::uint64_t i = n - 1; i-- > 0;) {
        double s = 0.0;
        for (std::uint64_t j = i + 1; j < n; ++j) {
            s += a(j, i) * b[j];
        }
        b[i] = (b[i] - s) / d[i];
    }
}

double CDSPEngine::ModelJacobian(const dense_matrix& candidate, std::uint64_t k) {
    const double error = FitError(candidate, k);
    const std::size_t m = m_vOmega.size();
    const double g = m_dGain;
    for (std::size_t i = 0; i < m; ++i) {
        m_vNegResidual[i] = -m_vResidual[i];
    }
    for (std::uint64_t s = 0; s < k; ++s) {
        const double* row = candidate.row(s);
        double* dz1 = m_Jacobian.row(4 * s);
        double* dz2 = m_Jacobian.row(4 * s + 1);
        double* dp1 = m_Jacobian.row(4 * s + 2);
        double* dp2 = m_Jacobian.row(4 * s + 3);
        for (std::size_t i = 0; i < m; ++i) {
            const double c1 = m_vCos1[i], c2 = m_vCos2[i], s1 = m_vNegSin1[i], s2 = m_vNegSin2[i];
            const auto d = section_terms::along(section_terms::at(row, c1, c2, s1, s2), c1, c2, s1, s2, g * m_vModel[i]);
            dz1[i] = d.z1;
            dz2[i] = d.z2;
            dp1[i] = d.p1;
            dp2[i] = d.p2;
        }
    }
    return error;
}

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
        for (std::uint64_t a = 0; a < p; ++a) {
            const double* ja = m_Jacobian.row(a);
            for (std::uint64_t b = a; b < p; ++b) {
                m_Normal(a, b) = m_Normal(b, a) = dot(ja, m_Jacobian.row(b), m);
            }
            m_vRhs[a] = dot(ja, m_vNegResidual.data(), m);
        }
        for (;;) {
            ++t;
            for (std::uint64_t a = 0; a < p; ++a) {
                std::copy_n(m_Normal.row(a), p, m_Damped.row(a));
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
            const double trial = ModelJacobian(m_Candidate, k);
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
                break;  // a new Jacobian, already taken at the accepted set
            }
            lambda *= damping_after_failure;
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
