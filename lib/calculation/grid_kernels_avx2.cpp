// The AVX2 form of the design's inner loops: lane by lane the plain form's
// operations in the plain form's order (see grid_kernels.cpp). Only these
// functions are compiled for AVX2, through their target attribute, so nothing
// else of the program needs the instructions; grid_kernels::avx2() hands them
// out only when the processor has them.
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "calculation/grid_kernels.h"
#include "calculation/section_terms.h"

namespace vyk::grid_kernels {
namespace {

// Each helper and kernel below carries this attribute because the AVX2 intrinsics inside them
// compile only for functions built for that target.
#define VYK_AVX2 [[gnu::target("avx2")]]

using v4 = __m256d;

// The unaligned forms accept grid arrays and output rows at any offset; only the local alignas(32)
// buffers use the aligned store.
VYK_AVX2 inline v4 load(const double* p) { return _mm256_loadu_pd(p); }
VYK_AVX2 inline void store(double* p, v4 v) { _mm256_storeu_pd(p, v); }
VYK_AVX2 inline v4 splat(double x) { return _mm256_set1_pd(x); }
VYK_AVX2 inline v4 add(v4 a, v4 b) { return _mm256_add_pd(a, b); }
VYK_AVX2 inline v4 sub(v4 a, v4 b) { return _mm256_sub_pd(a, b); }
VYK_AVX2 inline v4 mul(v4 a, v4 b) { return _mm256_mul_pd(a, b); }
VYK_AVX2 inline v4 div(v4 a, v4 b) { return _mm256_div_pd(a, b); }
// XOR with -0.0 flips only each lane's sign bit, like unary minus, so 0 becomes -0 and a NaN stays
// a NaN.
VYK_AVX2 inline v4 negate(v4 a) { return _mm256_xor_pd(a, _mm256_set1_pd(-0.0)); }
/// where(mask) ? a : b, lane by lane.
VYK_AVX2 inline v4 select(v4 mask, v4 a, v4 b) { return _mm256_blendv_pd(b, a, mask); }
// An ordered comparison is false for a NaN lane, so a select on this mask takes its fallback value
// there.
VYK_AVX2 inline v4 above_zero(v4 a) { return _mm256_cmp_pd(a, _mm256_setzero_pd(), _CMP_GT_OQ); }

/// One dot4 from the register of its four partial sums over the elements
/// before `tail`: finish_dot4 on the lanes.
VYK_AVX2 inline double finish_dot4(v4 partial, const double* a, const double* b, std::size_t tail, std::size_t n) {
    alignas(32) double s[4];
    _mm256_store_pd(s, partial);
    return grid_kernels::finish_dot4(s[0], s[1], s[2], s[3], a, b, tail, n);
}

/// B and A of one section (or of four sections, one per lane) at four grid
/// points (or at one point in every lane): section_terms::at lane by lane.
struct terms4 {
    // br and bi are the real and imaginary parts of B, ar and ai those of A, and b2 and a2 are
    // their squared magnitudes.
    v4 br, bi, ar, ai, b2, a2;
};

// Each of B and A is 1, plus its two coefficients times the cosine columns in the real part and
// times the negated-sine columns in the imaginary part. Worked case: z1 = 0.5, z2 = 0, c1 = 1 and
// s1 = 0 give br = 1.5, bi = 0 and b2 = 2.25.
VYK_AVX2 inline terms4 terms_at(v4 z1, v4 z2, v4 p1, v4 p2, v4 c1, v4 c2, v4 s1, v4 s2) {
    const v4 one = splat(1.0);
    terms4 t;
    t.br = add(add(one, mul(z1, c1)), mul(z2, c2));
    t.bi = add(mul(z1, s1), mul(z2, s2));
    t.ar = add(add(one, mul(p1, c1)), mul(p2, c2));
    t.ai = add(mul(p1, s1), mul(p2, s2));
    t.b2 = add(mul(t.br, t.br), mul(t.bi, t.bi));
    t.a2 = add(mul(t.ar, t.ar), mul(t.ai, t.ai));
    return t;
}

/// sqrt(b2 / a2), or sqrt(b2 1e80) where a2 is not above 0.
VYK_AVX2 inline v4 magnitude_of(v4 b2, v4 a2) {
    // Both candidates are computed in every lane and the blend keeps one, so a lane with a2 = 0
    // may form an infinite or NaN quotient that is then thrown away.
    const v4 big = splat(section_terms::vanishing_denominator_scale);
    return _mm256_sqrt_pd(select(above_zero(a2), div(b2, a2), mul(b2, big)));
}

// h at each grid point is the product, over the k sections, of |B|/|A|; rows holds four
// coefficients per section. The function also returns sums[0] = Σ target·h and sums[1] = Σ h².
// Four points are taken per pass with the sections inside, and the scalar loop handles the
// remaining points.
VYK_AVX2 void model(const trig_grid& grid, const double* rows, std::uint64_t k, const double* target, double* h,
                    double sums[2]) {
    const std::size_t m = grid.points;
    double cross = 0.0;
    double power = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= m; i += 4) {
        const v4 c1 = load(grid.cos1 + i), c2 = load(grid.cos2 + i);
        const v4 s1 = load(grid.neg_sin1 + i), s2 = load(grid.neg_sin2 + i);
        // Starting at 1 makes the model 1 at every point when k is 0.
        v4 hv = splat(1.0);
        for (std::uint64_t s = 0; s < k; ++s) {
            const double* row = rows + 4 * s;
            const terms4 t = terms_at(splat(row[0]), splat(row[1]), splat(row[2]), splat(row[3]), c1, c2, s1, s2);
            hv = mul(hv, magnitude_of(t.b2, t.a2));
        }
        store(h + i, hv);
        alignas(32) double tp[4];
        alignas(32) double hp[4];
        _mm256_store_pd(tp, mul(load(target + i), hv));
        _mm256_store_pd(hp, mul(hv, hv));
        // The lane products are added to the scalar sums one point at a time, in point order, so
        // cross and power are summed in the same order as in the scalar loop.
        for (int l = 0; l < 4; ++l) {
            cross += tp[l];
            power += hp[l];
        }
    }
    // Handles up to three remaining points, or every point when m < 4, with the scalar section
    // terms.
    for (; i < m; ++i) {
        double hi = 1.0;
        for (std::uint64_t s = 0; s < k; ++s) {
            const auto t =
                section_terms::at(rows + 4 * s, grid.cos1[i], grid.cos2[i], grid.neg_sin1[i], grid.neg_sin2[i]);
            hi *= std::sqrt(section_terms::squared_ratio(t.b2, t.a2));
        }
        h[i] = hi;
        cross += target[i] * hi;
        power += hi * hi;
    }
    // Worked case: a single point with target 2 and h 2 gives cross 4 and power 4.
    sums[0] = cross;
    sums[1] = power;
}

// r = g·h - target at each point, stored in residual, and the returned error is Σ r² added in
// point order. Worked case: g = 2, h = 1 and target 1.5 give r = 0.5 and add 0.25.
VYK_AVX2 double residuals(std::size_t m, double g, const double* h, const double* target, double* residual) {
    double error = 0.0;
    const v4 gv = splat(g);
    std::size_t i = 0;
    for (; i + 4 <= m; i += 4) {
        const v4 r = sub(mul(gv, load(h + i)), load(target + i));
        store(residual + i, r);
        alignas(32) double rr[4];
        _mm256_store_pd(rr, mul(r, r));
        for (int l = 0; l < 4; ++l) {
            error += rr[l];
        }
    }
    for (; i < m; ++i) {
        const double r = g * h[i] - target[i];
        residual[i] = r;
        error += r * r;
    }
    return error;
}

// Output row 4s + c, of length stride, holds the derivative of g·h with respect to coefficient c
// of section s at each point. Since h ∝ √b2, ∂(g·h)/∂z1 = g·h·(br·c1 + bi·s1)/b2; the pole
// coefficients have the same form with a minus sign and A's terms.
VYK_AVX2 void jacobian(const trig_grid& grid, const double* rows, std::uint64_t k, double g, const double* h,
                       double* out, std::size_t stride) {
    // Rounds the point count down to a multiple of four: 10 points give 8.
    const std::size_t whole = grid.points & ~std::size_t{3};
    const v4 gv = splat(g);
    const v4 zero = _mm256_setzero_pd();
    for (std::uint64_t s = 0; s < k; ++s) {
        const double* row = rows + 4 * s;
        const v4 z1 = splat(row[0]), z2 = splat(row[1]), p1 = splat(row[2]), p2 = splat(row[3]);
        double* dz1 = out + (4 * s) * stride;
        double* dz2 = dz1 + stride;
        double* dp1 = dz2 + stride;
        double* dp2 = dp1 + stride;
        for (std::size_t i = 0; i < whole; i += 4) {
            const v4 c1 = load(grid.cos1 + i), c2 = load(grid.cos2 + i);
            const v4 s1 = load(grid.neg_sin1 + i), s2 = load(grid.neg_sin2 + i);
            const terms4 t = terms_at(z1, z2, p1, p2, c1, c2, s1, s2);
            const v4 scale = mul(gv, load(h + i));
            // Where |B|² is not above zero, its derivatives are set to 0 instead of a division by
            // zero.
            const v4 zero_scale = select(above_zero(t.b2), div(scale, t.b2), zero);
            const v4 pole_scale = select(above_zero(t.a2), div(negate(scale), t.a2), zero);
            store(dz1 + i, mul(zero_scale, add(mul(t.br, c1), mul(t.bi, s1))));
            store(dz2 + i, mul(zero_scale, add(mul(t.br, c2), mul(t.bi, s2))));
            store(dp1 + i, mul(pole_scale, add(mul(t.ar, c1), mul(t.ai, s1))));
            store(dp2 + i, mul(pole_scale, add(mul(t.ar, c2), mul(t.ai, s2))));
        }
    }
    // The points are independent: the last ones, fewer than four, as the
    // plain form takes them.
    if (whole < grid.points) {
        // The sub-grid starts at point whole, and out and h are offset by the same amount; because
        // the stride is unchanged, each row's tail lands beside its own vector part.
        plain().jacobian(from_point(grid, whole), rows, k, g, h + whole, out + whole, stride);
    }
}

// Gradient of Σ r² with r = g·h - target: out[4s + c] = Σ over points of 2·r·g·h times the same
// logarithmic derivative used by jacobian. Four sections run side by side, one per lane, while the
// points are walked one at a time, so each lane's sum follows point order.
VYK_AVX2 void gradient(const trig_grid& grid, const double* rows, std::uint64_t k, double g, const double* h,
                       const double* residual, double* out) {
    const std::size_t m = grid.points;
    const v4 zero = _mm256_setzero_pd();
    for (std::uint64_t first = 0; first < k; first += 4) {
        // Lane l holds row first + l; rows past k are identities, thrown away.
        alignas(32) double coefficient[4][4] = {};
        for (std::uint64_t l = 0; l < 4 && first + l < k; ++l) {
            for (int c = 0; c < 4; ++c) {
                coefficient[c][l] = rows[4 * (first + l) + c];
            }
        }
        const v4 z1 = _mm256_load_pd(coefficient[0]), z2 = _mm256_load_pd(coefficient[1]);
        const v4 p1 = _mm256_load_pd(coefficient[2]), p2 = _mm256_load_pd(coefficient[3]);
        v4 gz1 = zero, gz2 = zero, gp1 = zero, gp2 = zero;
        for (std::size_t i = 0; i < m; ++i) {
            const v4 c1 = splat(grid.cos1[i]), c2 = splat(grid.cos2[i]);
            const v4 s1 = splat(grid.neg_sin1[i]), s2 = splat(grid.neg_sin2[i]);
            // 2·r·g·h is the factor that turns the derivative of log h into the derivative of r².
            const v4 weight = splat(2.0 * residual[i] * g * h[i]);
            const terms4 t = terms_at(z1, z2, p1, p2, c1, c2, s1, s2);
            const v4 zero_scale = select(above_zero(t.b2), div(weight, t.b2), zero);
            const v4 pole_scale = select(above_zero(t.a2), div(negate(weight), t.a2), zero);
            gz1 = add(gz1, mul(zero_scale, add(mul(t.br, c1), mul(t.bi, s1))));
            gz2 = add(gz2, mul(zero_scale, add(mul(t.br, c2), mul(t.bi, s2))));
            gp1 = add(gp1, mul(pole_scale, add(mul(t.ar, c1), mul(t.ai, s1))));
            gp2 = add(gp2, mul(pole_scale, add(mul(t.ar, c2), mul(t.ai, s2))));
        }
        // The lane sums are turned back so that out holds the four coefficients of each section
        // next to one another.
        alignas(32) double sums[4][4];
        _mm256_store_pd(sums[0], gz1);
        _mm256_store_pd(sums[1], gz2);
        _mm256_store_pd(sums[2], gp1);
        _mm256_store_pd(sums[3], gp2);
        for (std::uint64_t l = 0; l < 4 && first + l < k; ++l) {
            for (int c = 0; c < 4; ++c) {
                out[4 * (first + l) + c] = sums[c][l];
            }
        }
    }
}

// Fills normal with the symmetric p by p product of the Jacobian rows, each of length m, and rhs
// with each row's dot product with vector. The tiles share loads: two rows against four per pass.
VYK_AVX2 void normal_equations(const double* jacobian, std::size_t stride, std::uint64_t p, std::size_t m,
                               const double* vector, double* normal, std::size_t normal_stride, double* rhs) {
    const std::size_t whole = m & ~std::size_t{3};
    const v4 zero = _mm256_setzero_pd();
    std::uint64_t a = 0;
    // Tiles of two rows a, a + 1 by four rows b .. b + 3, from the group of
    // four that holds a to the last group.
    for (; a + 2 <= p; a += 2) {
        const double* ja0 = jacobian + a * stride;
        const double* ja1 = ja0 + stride;
        // Starting at a's group of four means the first tile also computes a few entries below the
        // diagonal; these are written to both mirror positions like every other entry.
        std::uint64_t b = a & ~std::uint64_t{3};
        for (; b + 4 <= p; b += 4) {
            const double* jb[4];
            for (int c = 0; c < 4; ++c) {
                jb[c] = jacobian + (b + c) * stride;
            }
            v4 s00 = zero, s01 = zero, s02 = zero, s03 = zero;
            v4 s10 = zero, s11 = zero, s12 = zero, s13 = zero;
            for (std::size_t i = 0; i < whole; i += 4) {
                const v4 x0 = load(ja0 + i), x1 = load(ja1 + i);
                v4 y = load(jb[0] + i);
                s00 = add(s00, mul(x0, y));
                s10 = add(s10, mul(x1, y));
                y = load(jb[1] + i);
                s01 = add(s01, mul(x0, y));
                s11 = add(s11, mul(x1, y));
                y = load(jb[2] + i);
                s02 = add(s02, mul(x0, y));
                s12 = add(s12, mul(x1, y));
                y = load(jb[3] + i);
                s03 = add(s03, mul(x0, y));
                s13 = add(s13, mul(x1, y));
            }
            const v4 partial[2][4] = {{s00, s01, s02, s03}, {s10, s11, s12, s13}};
            for (int r = 0; r < 2; ++r) {
                const double* ja = r == 0 ? ja0 : ja1;
                for (int c = 0; c < 4; ++c) {
                    const double d = finish_dot4(partial[r][c], ja, jb[c], whole, m);
                    // Writing both positions keeps normal symmetric without a separate copy pass.
                    normal[(a + r) * normal_stride + b + c] = normal[(b + c) * normal_stride + a + r] = d;
                }
            }
        }
        // Rows past the last whole group of four (not in the fit, whose
        // parameters come in fours).
        for (; b < p; ++b) {
            for (std::uint64_t r = a; r < a + 2; ++r) {
                // Only entries on or above the diagonal are computed here; the mirror write fills
                // the others.
                if (b >= r) {
                    normal[r * normal_stride + b] = normal[b * normal_stride + r] =
                        dot4(jacobian + r * stride, jacobian + b * stride, m);
                }
            }
        }
    }
    // Handles the last row alone when p is odd.
    for (; a < p; ++a) {
        for (std::uint64_t b = a; b < p; ++b) {
            normal[a * normal_stride + b] = normal[b * normal_stride + a] =
                dot4(jacobian + a * stride, jacobian + b * stride, m);
        }
    }
    // The right-hand side, four rows at a time against the one vector.
    std::uint64_t r = 0;
    for (; r + 4 <= p; r += 4) {
        const double* jr[4];
        for (int c = 0; c < 4; ++c) {
            jr[c] = jacobian + (r + c) * stride;
        }
        v4 s0 = zero, s1 = zero, s2 = zero, s3 = zero;
        for (std::size_t i = 0; i < whole; i += 4) {
            const v4 y = load(vector + i);
            s0 = add(s0, mul(load(jr[0] + i), y));
            s1 = add(s1, mul(load(jr[1] + i), y));
            s2 = add(s2, mul(load(jr[2] + i), y));
            s3 = add(s3, mul(load(jr[3] + i), y));
        }
        const v4 partial[4] = {s0, s1, s2, s3};
        for (int c = 0; c < 4; ++c) {
            rhs[r + c] = finish_dot4(partial[c], jr[c], vector, whole, m);
        }
    }
    // Handles up to three rows left over when p is not a multiple of four.
    for (; r < p; ++r) {
        rhs[r] = dot4(jacobian + r * stride, vector, m);
    }
}

// Applies Householder reflector k, stored in row k from index k to n - 1, to each later column j,
// also stored as a row: tau = (ck·cj)/ck_norm, then cj -= tau·ck over the same range. With ck_norm
// equal to half of |ck|², this is the reflection I - 2vvᵀ/|v|².
VYK_AVX2 void reflect_columns(double* a, std::size_t stride, std::uint64_t n, std::uint64_t k, double ck_norm) {
    const double* ck = a + k * stride;
    const std::size_t length = n - k;
    const std::size_t whole = length & ~std::size_t{3};
    const v4 zero = _mm256_setzero_pd();
    std::uint64_t j = k + 1;
    // Four columns per pass share each load of the reflector.
    for (; j + 4 <= n; j += 4) {
        double* cj[4];
        for (int c = 0; c < 4; ++c) {
            cj[c] = a + (j + c) * stride;
        }
        v4 s0 = zero, s1 = zero, s2 = zero, s3 = zero;
        for (std::size_t i = 0; i < whole; i += 4) {
            const v4 x = load(ck + k + i);
            s0 = add(s0, mul(x, load(cj[0] + k + i)));
            s1 = add(s1, mul(x, load(cj[1] + k + i)));
            s2 = add(s2, mul(x, load(cj[2] + k + i)));
            s3 = add(s3, mul(x, load(cj[3] + k + i)));
        }
        const v4 partial[4] = {s0, s1, s2, s3};
        for (int c = 0; c < 4; ++c) {
            const double tau = finish_dot4(partial[c], ck + k, cj[c] + k, whole, length) / ck_norm;
            const v4 tv = splat(tau);
            std::uint64_t i = k;
            // The update runs over the same range k to n - 1, four entries at a time from k and
            // then one at a time.
            for (; i + 4 <= n; i += 4) {
                store(cj[c] + i, sub(load(cj[c] + i), mul(tv, load(ck + i))));
            }
            for (; i < n; ++i) {
                cj[c][i] -= tau * ck[i];
            }
        }
    }
    for (; j < n; ++j) {
        double* c = a + j * stride;
        const double tau = dot4(ck + k, c + k, length) / ck_norm;
        for (std::uint64_t i = k; i < n; ++i) {
            c[i] -= tau * ck[i];
        }
    }
}

/// |B|^2 and |A|^2 of a section with coefficients b0, b1, b2, a0, a1, a2 at
/// four grid points.
VYK_AVX2 inline void squared_parts(const double q[6], const trig_grid& grid, std::size_t i, v4& b2, v4& a2) {
    const v4 c1 = load(grid.cos1 + i), c2 = load(grid.cos2 + i);
    const v4 s1 = load(grid.neg_sin1 + i), s2 = load(grid.neg_sin2 + i);
    const v4 q1 = splat(q[1]), q2 = splat(q[2]), q4 = splat(q[4]), q5 = splat(q[5]);
    const v4 br = add(add(splat(q[0]), mul(q1, c1)), mul(q2, c2));
    const v4 bi = add(mul(q1, s1), mul(q2, s2));
    const v4 ar = add(add(splat(q[3]), mul(q4, c1)), mul(q5, c2));
    const v4 ai = add(mul(q4, s1), mul(q5, s2));
    b2 = add(mul(br, br), mul(bi, bi));
    a2 = add(mul(ar, ar), mul(ai, ai));
}

// Writes |B|/|A| of one section at each grid point, passing the points after the last group of
// four to the plain form.
VYK_AVX2 void section_magnitudes(const trig_grid& grid, const double q[6], double* out) {
    std::size_t i = 0;
    for (; i + 4 <= grid.points; i += 4) {
        v4 b2, a2;
        squared_parts(q, grid, i, b2, a2);
        store(out + i, magnitude_of(b2, a2));
    }
    if (i < grid.points) {
        plain().section_magnitudes(from_point(grid, i), q, out + i);
    }
}

// range[0] and range[1] receive the smallest and largest |B|²/|A|² over the grid, with the same
// replacement as magnitude_of where |A|² is not above zero.
VYK_AVX2 void squared_magnitude_range(const trig_grid& grid, const double q[6], double range[2]) {
    const v4 big = splat(section_terms::vanishing_denominator_scale);
    // minpd and maxpd keep their second operand when the first is NaN, as
    // std::min(lo, v) and std::max(hi, v) keep lo and hi.
    v4 lo = splat(std::numeric_limits<double>::infinity());
    v4 hi = _mm256_setzero_pd();
    std::size_t i = 0;
    for (; i + 4 <= grid.points; i += 4) {
        v4 b2, a2;
        squared_parts(q, grid, i, b2, a2);
        const v4 v = select(above_zero(a2), div(b2, a2), mul(b2, big));
        lo = _mm256_min_pd(v, lo);
        hi = _mm256_max_pd(v, hi);
    }
    alignas(32) double l[4];
    alignas(32) double h[4];
    _mm256_store_pd(l, lo);
    _mm256_store_pd(h, hi);
    // The last points as the plain form takes them (+inf and 0 when there
    // are none); minimum and maximum are exact, so grouping does not matter.
    double tail[2];
    plain().squared_magnitude_range(from_point(grid, i), q, tail);
    // Merges the four lane results with the plain form's tail result; with no tail, its +inf and 0
    // leave the lane results unchanged.
    range[0] = std::min({l[0], l[1], l[2], l[3], tail[0]});
    range[1] = std::max({h[0], h[1], h[2], h[3], tail[1]});
}

#undef VYK_AVX2

// Positional initialiser: the name, then the kernels in the order kernel_set declares its members.
const kernel_set avx2_set{"avx2",      model,           residuals,          jacobian,
                          gradient,    normal_equations, reflect_columns,   section_magnitudes,
                          squared_magnitude_range};

}  // namespace

// The CPU feature data is initialised before it is queried; a null result lets the caller fall
// back to another kernel set.
const kernel_set* avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &avx2_set : nullptr;
}

}  // namespace vyk::grid_kernels
