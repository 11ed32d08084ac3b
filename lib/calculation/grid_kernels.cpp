#include "calculation/grid_kernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "calculation/section_terms.h"

// The plain form of the design's inner loops, and the choice between it and
// the AVX2 form (grid_kernels_avx2.cpp).
//
// The design's results are fixed to the bit, so the AVX2 form does in each
// vector lane exactly the operations the plain form does for one point or
// one section, in the same order, and never lets a sum run in another order:
//
// - model, residuals, Jacobian, section magnitudes: the lanes are four
//   neighbouring grid points. Every lane multiplies its point's section
//   factors in row order, as the plain loop does; the sums over the points
//   (target times model, model squared, residual squared) take the lanes'
//   values one after another in point order, so they run the plain sums'
//   order exactly. Where the points are independent (Jacobian, section
//   magnitudes and their range), the last points, fewer than four, go to the
//   plain kernel; the running sums take theirs inline, in the same order.
// - gradient: the lanes are four sections. Each section's four sums still
//   run over the points in order, one point per step; the lanes only do four
//   sections' sums side by side. Missing sections of the last group are
//   identity rows whose lanes are thrown away.
// - normal equations: dot4 keeps four partial sums, element i going to sum
//   i mod 4; a vector register holding one dot product's four partial sums
//   adds the same products in the same order. The AVX2 form computes a tile
//   of 2 x 4 such dot products at a time, so each row of the Jacobian it
//   loads serves several of them; the rest of the elements go to the first
//   partial sum and the sums are combined as (s0 + s1) + (s2 + s3), as in
//   dot4. A product a b equals b a, so the tiles along the diagonal may
//   compute an entry below it: it equals its mirror bit for bit.
// - QR: the reflection of column k reaches every later column independently;
//   the AVX2 form takes four columns' dot products (each with dot4's partial
//   sums) in one sweep over column k, then updates them.
// - the smallest and largest squared magnitude: minimum and maximum are
//   exact, so their order does not matter; NaN is never taken, as with
//   std::min and std::max when it comes second.
//
// No multiplication and addition may fuse into one rounding (FMA): the
// project builds with -ffp-contract=off, and the AVX2 form is compiled for
// AVX2 alone, whose instructions have no fused form.

namespace vyk::grid_kernels {
namespace {

void model(const trig_grid& grid, const double* rows, std::uint64_t k, const double* target, double* h,
           double sums[2]) {
    const std::size_t m = grid.points;
    std::fill_n(h, m, 1.0);
    // Section by section over the whole grid: the inner loop has no branches
    // and runs over contiguous memory.
    for (std::uint64_t s = 0; s < k; ++s) {
        const double* row = rows + 4 * s;
        for (std::size_t i = 0; i < m; ++i) {
            const auto t = section_terms::at(row, grid.cos1[i], grid.cos2[i], grid.neg_sin1[i], grid.neg_sin2[i]);
            h[i] *= std::sqrt(section_terms::squared_ratio(t.b2, t.a2));
        }
    }
    double cross = 0.0;
    double power = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        cross += target[i] * h[i];
        power += h[i] * h[i];
    }
    sums[0] = cross;
    sums[1] = power;
}

double residuals(std::size_t m, double g, const double* h, const double* target, double* residual) {
    double error = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double r = g * h[i] - target[i];
        residual[i] = r;
        error += r * r;
    }
    return error;
}

void jacobian(const trig_grid& grid, const double* rows, std::uint64_t k, double g, const double* h, double* out,
              std::size_t stride) {
    for (std::uint64_t s = 0; s < k; ++s) {
        const double* row = rows + 4 * s;
        double* dz1 = out + (4 * s) * stride;
        double* dz2 = dz1 + stride;
        double* dp1 = dz2 + stride;
        double* dp2 = dp1 + stride;
        for (std::size_t i = 0; i < grid.points; ++i) {
            const double c1 = grid.cos1[i], c2 = grid.cos2[i], s1 = grid.neg_sin1[i], s2 = grid.neg_sin2[i];
            const auto d = section_terms::along(section_terms::at(row, c1, c2, s1, s2), c1, c2, s1, s2, g * h[i]);
            dz1[i] = d.z1;
            dz2[i] = d.z2;
            dp1[i] = d.p1;
            dp2[i] = d.p2;
        }
    }
}

void gradient(const trig_grid& grid, const double* rows, std::uint64_t k, double g, const double* h,
              const double* residual, double* out) {
    for (std::uint64_t s = 0; s < k; ++s) {
        const double* row = rows + 4 * s;
        double gz1 = 0.0, gz2 = 0.0, gp1 = 0.0, gp2 = 0.0;
        for (std::size_t i = 0; i < grid.points; ++i) {
            const double c1 = grid.cos1[i], c2 = grid.cos2[i], s1 = grid.neg_sin1[i], s2 = grid.neg_sin2[i];
            const double weight = 2.0 * residual[i] * g * h[i];
            const auto d = section_terms::along(section_terms::at(row, c1, c2, s1, s2), c1, c2, s1, s2, weight);
            gz1 += d.z1;
            gz2 += d.z2;
            gp1 += d.p1;
            gp2 += d.p2;
        }
        out[4 * s] = gz1;
        out[4 * s + 1] = gz2;
        out[4 * s + 2] = gp1;
        out[4 * s + 3] = gp2;
    }
}

void normal_equations(const double* jacobian, std::size_t stride, std::uint64_t p, std::size_t m,
                      const double* vector, double* normal, std::size_t normal_stride, double* rhs) {
    for (std::uint64_t a = 0; a < p; ++a) {
        const double* ja = jacobian + a * stride;
        for (std::uint64_t b = a; b < p; ++b) {
            normal[a * normal_stride + b] = normal[b * normal_stride + a] = dot4(ja, jacobian + b * stride, m);
        }
        rhs[a] = dot4(ja, vector, m);
    }
}

void reflect_columns(double* a, std::size_t stride, std::uint64_t n, std::uint64_t k, double ck_norm) {
    const double* ck = a + k * stride;
    for (std::uint64_t j = k + 1; j < n; ++j) {
        double* cj = a + j * stride;
        const double tau = dot4(ck + k, cj + k, n - k) / ck_norm;
        for (std::uint64_t i = k; i < n; ++i) {
            cj[i] -= tau * ck[i];
        }
    }
}

void section_magnitudes(const trig_grid& grid, const double q[6], double* out) {
    for (std::size_t i = 0; i < grid.points; ++i) {
        out[i] = std::sqrt(
            section_terms::squared_ratio(q, grid.cos1[i], grid.cos2[i], grid.neg_sin1[i], grid.neg_sin2[i]));
    }
}

void squared_magnitude_range(const trig_grid& grid, const double q[6], double range[2]) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = 0.0;
    for (std::size_t i = 0; i < grid.points; ++i) {
        const double v =
            section_terms::squared_ratio(q, grid.cos1[i], grid.cos2[i], grid.neg_sin1[i], grid.neg_sin2[i]);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    range[0] = lo;
    range[1] = hi;
}

const kernel_set plain_set{"plain",     model,           residuals,          jacobian,
                           gradient,    normal_equations, reflect_columns,   section_magnitudes,
                           squared_magnitude_range};

std::atomic<bool> vector_forms_allowed{true};

}  // namespace

const kernel_set& plain() { return plain_set; }

const kernel_set& active() {
    static const kernel_set* const vector_form = avx2();
    if (vector_form != nullptr && vector_forms_allowed.load(std::memory_order_relaxed)) {
        return *vector_form;
    }
    return plain_set;
}

void allow_vector_forms(bool allowed) { vector_forms_allowed.store(allowed, std::memory_order_relaxed); }

}  // namespace vyk::grid_kernels
