#pragma once

#include <cstddef>
#include <cstdint>

// The inner loops of the correction design, in two forms that give the same
// bits: a plain one for any x86-64 processor and one in AVX2 vector registers
// (without FMA), chosen at run time. See grid_kernels.cpp for how the vector
// form keeps the plain form's order of operations.

namespace vyk::grid_kernels {

/// cos w, cos 2w, -sin w and -sin 2w of every point of a grid.
struct trig_grid {
    const double* cos1;
    const double* cos2;
    const double* neg_sin1;
    const double* neg_sin2;
    std::size_t points;
};

/// The points of a grid from point `first` on.
inline trig_grid from_point(const trig_grid& grid, std::size_t first) {
    return {grid.cos1 + first, grid.cos2 + first, grid.neg_sin1 + first, grid.neg_sin2 + first,
            grid.points - first};
}

/// One form of every kernel. Sections are rows of four (z1, z2, p1, p2):
/// (1 + z1 z^-1 + z2 z^-2) / (1 + p1 z^-1 + p2 z^-2).
struct kernel_set {
    const char* name;

    /// model[i] = the product over the k rows, in order, of |B/A| at point i
    /// (sqrt(|B|^2 1e80) where |A|^2 is not above 0); sums[0] = the sum of
    /// target[i] model[i] and sums[1] that of model[i]^2, both in point order.
    void (*model)(const trig_grid& grid, const double* rows, std::uint64_t k, const double* target, double* model,
                  double sums[2]);
    /// residual[i] = gain model[i] - target[i]; returns the sum of their
    /// squares in point order.
    double (*residuals)(std::size_t points, double gain, const double* model, const double* target, double* residual);
    /// Row 4s + c (of `stride` doubles) of `jacobian` = the slope of gain
    /// model[i] along coefficient c of row s, for every point i.
    void (*jacobian)(const trig_grid& grid, const double* rows, std::uint64_t k, double gain, const double* model,
                     double* jacobian, std::size_t stride);
    /// gradient[4s + c] = the sum over the points, in order, of
    /// 2 residual[i] gain model[i] times the slope of ln|B/A| of row s along
    /// coefficient c.
    void (*gradient)(const trig_grid& grid, const double* rows, std::uint64_t k, double gain, const double* model,
                     const double* residual, double* gradient);
    /// normal(a, b) = normal(b, a) = dot(row a, row b) of the p rows of
    /// `jacobian` (each `points` long, `stride` apart) for b >= a, and
    /// rhs[a] = dot(row a, vector); normal has `normal_stride` columns. The
    /// dot product is that of `dot4`.
    void (*normal_equations)(const double* jacobian, std::size_t stride, std::uint64_t p, std::size_t points,
                             const double* vector, double* normal, std::size_t normal_stride, double* rhs);
    /// Applies reflection k of a Householder QR held by columns (column j in
    /// the `stride` doubles from a + j stride) to the columns after it:
    /// column j, elements k .. n - 1, less dot4(column k, column j) / ck
    /// times column k.
    void (*reflect_columns)(double* a, std::size_t stride, std::uint64_t n, std::uint64_t k, double ck);

    /// out[i] = |B/A| at grid point i of the section b0 + b1 z^-1 + b2 z^-2
    /// over a0 + a1 z^-1 + a2 z^-2 (coefficients in that order), with the
    /// fit's rule for |A|^2 not above 0.
    void (*section_magnitudes)(const trig_grid& grid, const double coefficients[6], double* out);
    /// The smallest and largest |B/A|^2 over the grid (NaN never counts;
    /// +inf and 0 when every point is NaN).
    void (*squared_magnitude_range)(const trig_grid& grid, const double coefficients[6], double range[2]);
};

/// The ending of `dot4`, given the partial sums of the whole groups of four
/// (the elements before `from`): adds the products of the elements from
/// `from` to n - 1 to the first, then combines (s0 + s1) + (s2 + s3).
inline double finish_dot4(double s0, double s1, double s2, double s3, const double* a, const double* b,
                          std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < n; ++i) {
        s0 += a[i] * b[i];
    }
    return (s0 + s1) + (s2 + s3);
}

/// The dot product of the fit's normal equations: four partial sums over
/// the elements i = 0, 1, 2, 3 (mod 4) of the whole groups of four, the rest
/// added to the first, then (s0 + s1) + (s2 + s3).
inline double dot4(const double* a, const double* b, std::size_t n) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    return finish_dot4(s0, s1, s2, s3, a, b, i, n);
}

/// The plain form.
const kernel_set& plain();
/// The AVX2 form, or null when the processor lacks AVX2.
const kernel_set* avx2();

/// The form the calculation uses: the AVX2 one when the processor has it
/// and vector forms are allowed, else the plain one.
const kernel_set& active();
/// Allows or forbids the vector forms (allowed from the start); the plain
/// form is then used by every later kernel call. For comparing the two.
void allow_vector_forms(bool allowed);

}  // namespace vyk::grid_kernels
