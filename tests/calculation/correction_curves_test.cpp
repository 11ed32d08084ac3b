/*
 * Tests how an optimisation's filter sets are drawn as curves. eq_curves evaluates each set's
 * magnitude, gain times the product of its biquad sections, on a 2048-point axis that starts at 0
 * Hz in 5 Hz steps. corrected_curves adds that magnitude to each speaker's bass-managed dB curve
 * at the curve's own frequencies, keeps its phase and follows the order of the optimisation
 * record. response_db serves as the exact reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <stdexcept>
#include <vector>

#include "calculation/correction_curves.h"
#include "calculation_fixture.h"
#include "design_fixture.h"
#include "model/sampling_frequency.h"
#include "runtime/math_constants.h"

using calculation_fixture::flat_curve;
using design_fixture::fs;
using vyk::CCurve;
using vyk::filter_set_t;
using vyk::calculations::optimization_result;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
using vyk::two_pi;

struct two_rate_environment : calculation_fixture::environment {
    two_rate_environment() {
        namespace f = vyk::sampling_frequencies;
        parameters.sampling_frequencies = {f::khz_44_1(), f::khz_48()};
    }
};

/// A peaking section: +6 dB at 1 kHz, Q 2 (the audio cookbook's form).
vyk::biquad_t peaking_section() {
    // The peaking filter uses A = 10^(6/40), the square root of the linear gain of +6 dB, and
    // alpha = sin(w0) / (2Q) with Q = 2. All coefficients are divided by a0 so that the leading
    // denominator term is 1.
    const double w0 = two_pi * 1000.0 / fs;
    const double a = std::pow(10.0, 6.0 / 40.0);
    const double alpha = std::sin(w0) / (2.0 * 2.0);
    const double a0 = 1.0 + alpha / a;
    return {(1.0 + alpha * a) / a0, -2.0 * std::cos(w0) / a0, (1.0 - alpha * a) / a0, -2.0 * std::cos(w0) / a0,
            (1.0 - alpha / a) / a0};
}

/// gain · Π H_s(e^(jω)) evaluated directly.
double response_db(const filter_set_t& set, double f) {
    // z1 is e^(-jω) at frequency f, so each section is evaluated as (b0 + b1·z1 + b2·z1²) / (1 +
    // a1·z1 + a2·z1²).
    const std::complex<double> z1 = std::polar(1.0, -two_pi * f / fs);
    std::complex<double> h = set.gain;
    for (const auto& b : set.sections) {
        h *= (b.b0 + b.b1 * z1 + b.b2 * z1 * z1) / (1.0 + b.a1 * z1 + b.a2 * z1 * z1);
    }
    return 20.0 * std::log10(std::abs(h));
}

optimization_result record() {
    // center is inserted first and has only a gain of 0.5, which is a flat -6.0206 dB. front_left
    // has a gain of 0.8 (about -1.94 dB) and two +6 dB peaks, so it reaches about +10.06 dB at 1
    // kHz.
    optimization_result r;
    r.filter_sets.insert_or_assign(s::center(), filter_set_t{0.5, {}});
    r.filter_sets.insert_or_assign(s::front_left(), filter_set_t{0.8, {peaking_section(), peaking_section()}});
    return r;
}

/// A bass-managed curve in dB form, named, with phases of its own.
CCurve bass_managed_curve(const char* name) {
    CCurve curve = flat_curve(100.0, 0.25);
    // A magnitude of 100 becomes 20·log10(100) = 40 dB, and the phase of 0.25 is carried through
    // unchanged.
    curve.m_cvData.to_polar_db();
    curve.m_Text = name;
    return curve;
}

}  // namespace

TEST(eq_curves, draw_each_filters_magnitude_on_the_engines_response_axis) {
    two_rate_environment env;
    const optimization_result r = record();
    const speaker_curves out = vyk::calculations::eq_curves(env.args(), r);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.begin()->first, s::center());
    for (const auto& [spkr, curve] : out) {
        const filter_set_t& set = r.filter_sets.at(spkr);
        ASSERT_EQ(curve.size(), 2048u);
        EXPECT_EQ(curve.m_cvData.format, vyk::cv_polar_db);
        // The eq curves carry no name, unlike the corrected curves, which keep the name of the
        // bass-managed curve.
        EXPECT_EQ(curve.m_Text, "");
        EXPECT_EQ(curve.m_ivIndex.values[0], 0.0);
        EXPECT_EQ(curve.m_ivIndex.values[1], 5.0);
        EXPECT_LT(curve.m_ivIndex.values.back(), fs / 2.0);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_NEAR(curve.m_cvData.RealVect[i], response_db(set, curve.m_ivIndex.values[i]), 1e-9) << i;
            EXPECT_EQ(curve.m_cvData.ImagVect[i], 0.0);
        }
    }
    // Gain 0.5 without sections: -6.02 dB everywhere.
    EXPECT_NEAR(out.at(s::center()).m_cvData.RealVect[700], -6.0206, 1e-4);
}

TEST(corrected_curves, apply_each_filter_to_the_bass_managed_curve_on_its_own_points) {
    two_rate_environment env;
    const optimization_result r = record();
    speaker_curves bass_managed;
    // front_left is inserted first here, yet the output follows the record's order, with center
    // first.
    bass_managed.insert_or_assign(s::front_left(), bass_managed_curve("Front Left"));
    bass_managed.insert_or_assign(s::center(), bass_managed_curve("Center"));
    const speaker_curves out = vyk::calculations::corrected_curves(env.args(), bass_managed, r);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.begin()->first, s::center());  // the record's order
    for (const auto& [spkr, curve] : out) {
        const CCurve& measured = bass_managed.at(spkr);
        EXPECT_EQ(curve.m_Text, measured.m_Text);
        EXPECT_EQ(curve.m_ivIndex.values, measured.m_ivIndex.values);
        EXPECT_EQ(curve.m_cvData.format, vyk::cv_polar_db);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const double f = curve.m_ivIndex.values[i];
            const double expected = measured.m_cvData.RealVect[i] + response_db(r.filter_sets.at(spkr), f);
            // The corrected value is interpolated from the 2048-point response, so it only has to
            // agree within 0.01 dB.
            EXPECT_NEAR(curve.m_cvData.RealVect[i], expected, 0.01) << f;  // interpolated from 2048 points
            EXPECT_NEAR(curve.m_cvData.ImagVect[i], 0.25, 1e-9) << f;  // the filter adds no phase
        }
    }
    // 40 dB minus center's flat 6.0206 dB.
    EXPECT_NEAR(out.at(s::center()).m_cvData.RealVect[10], 40.0 - 6.0206, 1e-4);
}

TEST(corrected_curves, a_speaker_without_a_bass_managed_curve_throws) {
    two_rate_environment env;
    speaker_curves bass_managed;
    bass_managed.insert_or_assign(s::center(), bass_managed_curve("Center"));
    // record() includes front_left, which has no bass-managed curve here, so the lookup throws.
    EXPECT_THROW(vyk::calculations::corrected_curves(env.args(), bass_managed, record()), std::out_of_range);
}
