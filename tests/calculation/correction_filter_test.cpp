/*
 * Tests for the engine's filter handling: setting the section count, loading and reading a filter,
 * the response curve, section magnitudes and root reflection checked against dsp_reference tables,
 * and the fit error with its gradient and Jacobian. The fitting tests share one order of calls:
 * SetFittingGrid sets the grid, then FitError (or ModelJacobian) computes results that Gain,
 * GridResidual, GridModel and JacobianEntry read afterwards. The last test shows that FitError
 * keeps its result and counts a new evaluation only when the rows, their count or the grid change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <utility>
#include <iterator>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "reference/correction_filter_reference.h"
#include "runtime/math_constants.h"

using vyk::CDSPEngine;
using namespace dsp_reference;

namespace {

using vyk::pi;

// Reads the filter through GetFilter and returns only its sections, so tests compare sections
// without the gain.
std::vector<vyk::biquad_t> sections_of(const vyk::CDSPEngine& engine) {
    vyk::filter_set_t out;
    engine.GetFilter(out);
    return out.sections;
}

// Roots of 1 + y z^-1 + z z^-2.
std::array<std::complex<double>, 2> monic_roots(double y, double z) {
    // The quadratic formula with a leading 1; the complex square root turns a negative
    // discriminant into a conjugate pair, e.g. y = 0, z = 4 gives sqrt(-16) = 4j and roots +-2j.
    const std::complex<double> s = std::sqrt(std::complex<double>(y * y - 4.0 * z));
    return {(-y + s) / 2.0, (-y - s) / 2.0};
}

}  // namespace

TEST(correction_filter, biquad_count_gives_identity_sections) {
    CDSPEngine engine(48000.0);
    engine.SetBiquadCount(3);
    // A section with b0 = 1 and all other coefficients zero passes its input unchanged.
    const vyk::biquad_t identity{.b0 = 1, .b1 = 0, .b2 = 0, .a1 = 0, .a2 = 0};
    EXPECT_EQ(sections_of(engine), std::vector<vyk::biquad_t>(3, identity));

    engine.LoadFilter({.gain = 0.5, .sections = {{1.1, 0.2, 0.3, 0.4, 0.5}, {2, 3, 4, 5, 6}, {7, 8, 9, 1, 2}}});
    // Setting the count after a load resets every section to identity, not just the new ones, and
    // BestSet's row count follows it.
    engine.SetBiquadCount(2);
    EXPECT_EQ(sections_of(engine), std::vector<vyk::biquad_t>(2, identity));
    EXPECT_EQ(engine.BestSet().rows, 2u);
}

TEST(correction_filter, load_then_get_returns_the_filter) {
    const vyk::filter_set_t filter{.gain = 0.37,
                                   .sections = {{1.05, -1.82, 0.83, -1.8, 0.87}, {0.9, 0.1, -0.2, 0.3, 0.05}}};
    CDSPEngine engine(96000.0);
    engine.LoadFilter(filter);
    // Filled beforehand with another gain and five sections, so equality shows GetFilter replaces
    // both rather than keeping or appending.
    vyk::filter_set_t out{.gain = 9.0, .sections = std::vector<vyk::biquad_t>(5)};
    engine.GetFilter(out);
    EXPECT_EQ(out, filter);
    EXPECT_EQ(engine.m_dFs, 96000.0);
}

TEST(correction_filter, response_curve_of_an_identity_section_is_the_gain) {
    CDSPEngine engine(48000.0);
    engine.LoadFilter({.gain = 2.0, .sections = {{1, 0, 0, 0, 0}}});
    const vyk::CCurve c = engine.GetResponseCurve();
    ASSERT_EQ(c.size(), 2048u);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar);
    EXPECT_EQ(c.m_ivIndex.domain, 0);
    EXPECT_TRUE(c.m_Text.empty());
    const auto& x = c.m_ivIndex.values;
    EXPECT_EQ(x[0], 0.0);
    // Point 0 sits at 0 Hz; points 1 to 2047 are logarithmic from 5 Hz with step ratio (fs /
    // 10)^(1 / 2047).
    EXPECT_EQ(x[1], 5.0);
    // Logarithmic from 5 Hz to just below fs / 2: 5 (fs / 10)^(2046 / 2047).
    EXPECT_NEAR(x[2047], 5.0 * std::pow(4800.0, 2046.0 / 2047.0), 1e-6);
    EXPECT_LT(x[2047], 24000.0);
    EXPECT_NEAR(x[1000] / x[999], std::pow(4800.0, 1.0 / 2047.0), 1e-12);
    for (std::size_t i = 0; i < 2048; ++i) {
        // One identity section with gain 2 gives magnitude 2 at every point, with zero phase.
        ASSERT_DOUBLE_EQ(c.m_cvData.RealVect[i], 2.0) << i;
        ASSERT_EQ(c.m_cvData.ImagVect[i], 0.0) << i;
    }
}

TEST(correction_filter, response_curve_is_gain_times_the_cascade) {
    const vyk::filter_set_t filter{.gain = 0.8, .sections = {{1.05, -1.82, 0.83, -1.8, 0.87}, {0.5, 0.2, 0.1, -0.3, 0.2}}};
    CDSPEngine engine(44100.0);
    engine.LoadFilter(filter);
    const vyk::CCurve c = engine.GetResponseCurve();
    for (const std::size_t i : {0, 1, 300, 1500, 2047}) {
        // z is e^(-jw), that is z^-1 on the unit circle, so the section reads (b0 + b1 z^-1 + b2
        // z^-2) / (1 + a1 z^-1 + a2 z^-2).
        const std::complex<double> z = std::polar(1.0, -2.0 * pi * c.m_ivIndex.values[i] / 44100.0);
        std::complex<double> h = filter.gain;
        for (const auto& q : filter.sections) {
            h *= (q.b0 + q.b1 * z + q.b2 * z * z) / (1.0 + q.a1 * z + q.a2 * z * z);
        }
        EXPECT_NEAR(c.m_cvData.RealVect[i], std::abs(h), 1e-12) << i;
    }
}

TEST(correction_filter, biquad_magnitude_matches_scipy_freqz) {
    const std::size_t points = std::size(section_omega);
    for (std::size_t s = 0; s < std::size(section_coefficients) / 6; ++s) {
        // Each section takes six coefficients in BiquadMagnitude's argument order; the magnitudes
        // are stored section by section, points of one section in a row.
        const double* k = section_coefficients + 6 * s;
        for (std::size_t i = 0; i < points; ++i) {
            EXPECT_NEAR(vyk::BiquadMagnitude(k[0], k[1], k[2], k[3], k[4], k[5], section_omega[i]),
                        section_magnitude[s * points + i], 1e-12 * (1.0 + section_magnitude[s * points + i]))
                << s << " " << i;
        }
    }
}

TEST(correction_filter, reflection_examples) {
    struct example {
        double y, z;
        bool changed;
        double y_after, z_after;
    };
    const example examples[] = {
        {-2.5, 1.0, true, -1.0, 0.25},  // roots 2 and 0.5 become a double root at 0.5
        {0.0, 4.0, true, 0.0, 0.25},    // +-2j become +-0.5j
        {-1.0, 0.5, false, -1.0, 0.5},  // already inside
    };
    for (const auto& e : examples) {
        double c = 1.0, y = e.y, z = e.z;
        EXPECT_EQ(vyk::ReflectRootsInside(c, y, z), e.changed) << e.y << " " << e.z;
        EXPECT_DOUBLE_EQ(y, e.y_after);
        EXPECT_DOUBLE_EQ(z, e.z_after);
        // The leading coefficient stays 1; reflection only rewrites y and z.
        EXPECT_EQ(c, 1.0);
    }
}

TEST(correction_filter, reflection_puts_every_numpy_root_on_or_inside_the_unit_circle) {
    for (std::size_t p = 0; p < std::size(poly_yz) / 2; ++p) {
        double c = 1.0, y = poly_yz[2 * p], z = poly_yz[2 * p + 1];
        const std::complex<double> before[] = {{poly_roots_re[2 * p], poly_roots_im[2 * p]},
                                               {poly_roots_re[2 * p + 1], poly_roots_im[2 * p + 1]}};
        // Roots within 1e-12 of the circle count as inside, so rounding on the circle does not
        // demand a change; a change is only required when a root is clearly outside.
        const bool outside = std::abs(before[0]) > 1.0 + 1e-12 || std::abs(before[1]) > 1.0 + 1e-12;
        const bool changed = vyk::ReflectRootsInside(c, y, z);
        if (outside) {
            EXPECT_TRUE(changed) << p;
        }
        // The new roots are the old ones, those outside mirrored to 1 / conj(r).
        const auto after = monic_roots(y, z);
        std::complex<double> expected[2];
        for (int i = 0; i < 2; ++i) {
            // A root r outside maps to 1 / conj(r), which has the same angle and magnitude 1 /
            // |r|.
            expected[i] = std::abs(before[i]) > 1.0 ? 1.0 / std::conj(before[i]) : before[i];
        }
        const auto close = [](std::complex<double> a, std::complex<double> b) {
            return std::abs(a - b) < 1e-7 * (1.0 + std::abs(b));
        };
        EXPECT_TRUE((close(after[0], expected[0]) && close(after[1], expected[1])) ||
                    (close(after[0], expected[1]) && close(after[1], expected[0])))
            << p << ": " << after[0] << " " << after[1] << " expected " << expected[0] << " " << expected[1];
        for (const auto& r : after) {
            EXPECT_LE(std::abs(r), 1.0 + 1e-12) << p << " " << r;
        }
        // So the magnitude shape on the unit circle changes only by a constant.
        const double ratio0 = vyk::BiquadMagnitude(1.0, y, z, 1.0, 0.0, 0.0, 0.3) /
                              vyk::BiquadMagnitude(1.0, poly_yz[2 * p], poly_yz[2 * p + 1], 1.0, 0.0, 0.0, 0.3);
        for (const double w : {0.01, 1.0, 2.0, 3.1}) {
            const double ratio = vyk::BiquadMagnitude(1.0, y, z, 1.0, 0.0, 0.0, w) /
                                 vyk::BiquadMagnitude(1.0, poly_yz[2 * p], poly_yz[2 * p + 1], 1.0, 0.0, 0.0, w);
            EXPECT_NEAR(ratio, ratio0, 1e-9 * ratio0) << p << " " << w;
        }
    }
}

TEST(correction_filter, fit_error_without_sections_is_the_gain_alone) {
    CDSPEngine engine(48000.0);
    engine.SetBiquadCount(0);
    const std::vector<double> omega{0.1, 0.2, 0.3};
    const std::vector<double> target{1.0, 2.0, 3.0};
    engine.SetFittingGrid(omega, target);
    // With no sections the model is the gain alone: the best gain is the target mean 2, the
    // residual is target minus gain (1, 0, -1), and the error is the sum of squares, 1 + 0 + 1 =
    // 2.
    EXPECT_DOUBLE_EQ(engine.FitError(engine.WorkingSet(), 0), 2.0);
    EXPECT_DOUBLE_EQ(engine.Gain(), 2.0);
    EXPECT_EQ(std::vector<double>(engine.GridResidual().begin(), engine.GridResidual().end()),
              (std::vector<double>{1.0, 0.0, -1.0}));
}

TEST(correction_filter, fit_error_of_sections_matches_numpy) {
    CDSPEngine engine(48000.0);
    engine.SetBiquadCount(3);
    engine.SetFittingGrid(fit_omega, fit_target);
    vyk::dense_matrix set;
    set.resize(3, 4);
    // The set is 3 rows of 4 parameters, stored row by row; FitError also leaves the gain and
    // residual for the checks after it.
    set.values.assign(std::begin(fit_set), std::end(fit_set));
    EXPECT_NEAR(engine.FitError(set, 3), fit_error, 1e-12 * fit_error);
    EXPECT_NEAR(engine.Gain(), fit_gain, 1e-12);
    for (std::size_t i = 0; i < std::size(fit_residual); ++i) {
        EXPECT_NEAR(engine.GridResidual()[i], fit_residual[i], 1e-12) << i;
    }
}

TEST(correction_filter, jacobian_and_gradient_match_difference_quotients) {
    CDSPEngine engine(48000.0);
    engine.SetBiquadCount(3);
    engine.SetFittingGrid(fit_omega, fit_target);
    vyk::dense_matrix set;
    set.resize(3, 4);
    set.values.assign(std::begin(fit_set), std::end(fit_set));
    const std::size_t m = std::size(fit_omega);

    // The gradient of the error (where the optimal gain drops out) and the
    // Jacobian of the model magnitude g |H| with g held at its optimum.
    std::vector<double> gradient(12);
    engine.FitGradient(set, 3, gradient.data());
    // ModelJacobian returns the same error as FitError and fills the entries JacobianEntry(i, p)
    // reads, stored here parameter-major as p * m + i.
    EXPECT_NEAR(engine.ModelJacobian(set, 3), fit_error, 1e-12 * fit_error);
    const double g = engine.Gain();
    std::vector<double> jacobian(12 * m);
    for (std::size_t p = 0; p < 12; ++p) {
        for (std::size_t i = 0; i < m; ++i) {
            jacobian[p * m + i] = engine.JacobianEntry(i, p);
        }
    }
    // Central differences with h = 1e-6 have error of order h squared, well inside the 1e-6
    // relative tolerance.
    const double h = 1e-6;
    for (std::size_t p = 0; p < 12; ++p) {
        vyk::dense_matrix up = set, down = set;
        up.values[p] += h;
        down.values[p] -= h;
        const double e_up = engine.FitError(up, 3);
        // GridModel is copied right after each FitError because the next call overwrites it; it
        // holds |H| without the gain, hence the factor g from the unperturbed set.
        const std::vector<double> model_up(engine.GridModel().begin(), engine.GridModel().end());
        const double e_down = engine.FitError(down, 3);
        const std::vector<double> model_down(engine.GridModel().begin(), engine.GridModel().end());
        const double slope = (e_up - e_down) / (2.0 * h);
        EXPECT_NEAR(gradient[p], slope, 1e-6 * (1.0 + std::abs(slope))) << p;
        for (std::size_t i = 0; i < m; ++i) {
            const double expected = g * (model_up[i] - model_down[i]) / (2.0 * h);
            EXPECT_NEAR(jacobian[p * m + i], expected, 1e-6 * (1.0 + std::abs(expected))) << p << " " << i;
        }
    }
}

TEST(correction_filter, fit_error_is_computed_again_only_for_other_rows_or_another_grid) {
    CDSPEngine engine(48000.0);
    engine.SetBiquadCount(3);
    engine.SetFittingGrid(fit_omega, fit_target);
    vyk::dense_matrix set;
    set.resize(3, 4);
    set.values.assign(std::begin(fit_set), std::end(fit_set));
    // A new engine has no earlier result, so this is the error computed from scratch.
    const auto fresh_error = [](const vyk::dense_matrix& rows, std::uint64_t k, const std::vector<double>& target) {
        CDSPEngine fresh(48000.0);
        fresh.SetBiquadCount(3);
        fresh.SetFittingGrid(std::vector<double>(std::begin(fit_omega), std::end(fit_omega)), target);
        const double error = fresh.FitError(rows, k);
        return std::pair{error, fresh.Gain()};
    };
    const std::vector<double> target(std::begin(fit_target), std::end(fit_target));

    const double error = engine.FitError(set, 3);
    const double gain = engine.Gain();
    std::vector<double> gradient(12);
    engine.FitGradient(set, 3, gradient.data());  // its error is the one just taken
    EXPECT_EQ(engine.FitError(set, 3), error);
    EXPECT_EQ(engine.Gain(), gain);
    // FitGradient and the repeated FitError reuse the first evaluation, so only one is counted.
    EXPECT_EQ(engine.FitEvaluations(), 1u);

    // The same rows changed in place, fewer rows, another target.
    set(1, 2) = std::nextafter(set(1, 2), 1.0);
    EXPECT_EQ(engine.FitError(set, 3), fresh_error(set, 3, target).first);
    EXPECT_EQ(engine.FitError(set, 2), fresh_error(set, 2, target).first);
    EXPECT_EQ(engine.Gain(), fresh_error(set, 2, target).second);
    std::vector<double> doubled = target;
    for (double& t : doubled) {
        t *= 2.0;
    }
    engine.SetFittingGrid(std::vector<double>(std::begin(fit_omega), std::end(fit_omega)), doubled);
    EXPECT_EQ(engine.FitError(set, 2), fresh_error(set, 2, doubled).first);
    // The changed value, the smaller row count and the new grid each force a new evaluation: 1 + 3
    // = 4.
    EXPECT_EQ(engine.FitEvaluations(), 4u);
}
