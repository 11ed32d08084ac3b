/*
 * Checks make_filter_coefficients, which takes filter sets designed at one rate and gives every
 * speaker one set per device rate. designed_at builds three speakers' sets from a resonant peak
 * and a low shelf at a given rate; the tests then expect equal sets when the device has only that
 * rate, and at other rates the same 0 Hz gain, numerators scaled to peak at 2, and the peak's
 * frequency and Q kept. response and gain_at_0_hz evaluate a whole cascade directly for these
 * comparisons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "calculation/filter_coefficients.h"
#include "calculation_fixture.h"
#include "runtime/math_constants.h"

using vyk::biquad_t;
using vyk::filter_set_t;
using vyk::calculations::make_filter_coefficients;
using vyk::calculations::optimization_result;

namespace {

namespace s = vyk::speakers;
namespace f = vyk::sampling_frequencies;
using vyk::two_pi;

/// The monic pair of a resonance at f0 Hz with quality q, at rate fs:
/// 1 - 2 e^(-w0 / 2q) cos(sqrt(4 - 1/q^2) w0 / 2) z^-1 + e^(-w0 / q) z^-2.
std::pair<double, double> resonance(double f0, double q, double fs) {
    // At 48 kHz, 1 kHz gives w0 of about 0.1309 radians per sample; the pole radius is e^(-w0 /
    // 2q).
    const double w0 = two_pi * f0 / fs;
    return {-2.0 * std::exp(-w0 / (2.0 * q)) * std::cos(std::sqrt(4.0 - 1.0 / (q * q)) * w0 / 2.0),
            std::exp(-w0 / q)};
}

/// The resonance {f0, q} a complex pair (1, c1, c2) stands for at rate fs.
std::pair<double, double> hz_and_q_of(double c1, double c2, double fs) {
    // theta is the roots' angle and rho the log of their radius, -w0 / 2q; since theta is w0
    // sqrt(1 - 1/4q^2), hypot(rho, theta) gives back w0.
    const double theta = std::acos(-c1 / (2.0 * std::sqrt(c2)));
    const double rho = std::log(std::sqrt(c2));
    const double w0 = std::hypot(rho, theta);
    return {w0 * fs / two_pi, -w0 / (2.0 * rho)};
}

/// A peak at 1 kHz: zeros of Q 2 over poles of Q 4, scaled as a design leaves
/// it (largest numerator coefficient 2).
biquad_t peak_at_1khz(double fs) {
    const auto [z1, z2] = resonance(1000.0, 2.0, fs);
    const auto [p1, p2] = resonance(1000.0, 4.0, fs);
    // Before scaling the numerator is 1, z1, z2, so the largest magnitude is at least 1; k brings
    // it to exactly 2.
    const double k = 2.0 / std::max({1.0, std::abs(z1), std::abs(z2)});
    return {k, k * z1, k * z2, p1, p2};
}

/// A low shelf: real zeros and poles.
biquad_t shelf(double fs) {
    const double r_zero = std::exp(-two_pi * 60.0 / fs);
    const double r_pole = std::exp(-two_pi * 40.0 / fs);
    // A double real zero gives numerator magnitudes 1, 2r and r^2; with r below 1 the largest is
    // 2r, which k = 1/r turns into 2.
    const double k = 1.0 / r_zero;  // largest numerator coefficient 2
    return {k, -2.0 * k * r_zero, k * r_zero * r_zero, -2.0 * r_pole, r_pole * r_pole};
}

std::complex<double> response(const filter_set_t& set, double f, double fs) {
    // z here is e^(-jw), so each section reads b0 + b1 z + b2 z^2 over 1 + a1 z + a2 z^2.
    const std::complex<double> z = std::polar(1.0, -two_pi * f / fs);
    std::complex<double> h = set.gain;
    for (const auto& b : set.sections) {
        h *= (b.b0 + b.b1 * z + b.b2 * z * z) / (1.0 + b.a1 * z + b.a2 * z * z);
    }
    return h;
}

double gain_at_0_hz(const filter_set_t& set) {
    double g = set.gain;
    for (const auto& b : set.sections) {
        // At 0 Hz z is 1, so each section's response is the sum of its numerator over 1 + a1 + a2.
        g *= (b.b0 + b.b1 + b.b2) / (1.0 + b.a1 + b.a2);
    }
    return g;
}

struct rates_environment : calculation_fixture::environment {
    // The rates are kept in the given order, which the tests expect the output to follow.
    explicit rates_environment(std::vector<const vyk::sampling_frequency*> rates) {
        parameters.sampling_frequencies = std::move(rates);
    }
};

optimization_result designed_at(double fs) {
    optimization_result r;
    // Three speakers in this order, one with two sections, one with only a gain and one with a
    // shelf; the second test expects the output in the same order.
    r.filter_sets.insert_or_assign(s::front_left(), filter_set_t{0.7, {peak_at_1khz(fs), shelf(fs)}});
    r.filter_sets.insert_or_assign(s::subwoofer(), filter_set_t{0.5, {}});
    r.filter_sets.insert_or_assign(s::center(), filter_set_t{1.2, {shelf(fs)}});
    return r;
}

}  // namespace

TEST(make_filter_coefficients, a_device_with_only_its_highest_rate_gets_the_designed_sets) {
    rates_environment env({f::khz_48()});
    const optimization_result r = designed_at(48000.0);
    const auto out = make_filter_coefficients(env.args(), r);
    ASSERT_EQ(out.size(), 3u);
    for (const auto& [spkr, per_rate] : out) {
        ASSERT_EQ(per_rate.size(), 1u);
        EXPECT_EQ(per_rate.at(f::khz_48()), r.filter_sets.at(spkr)) << spkr->name();
    }
}

TEST(make_filter_coefficients, gives_every_speaker_a_set_per_rate_in_the_devices_order) {
    const std::vector<const vyk::sampling_frequency*> rates{f::khz_44_1(), f::khz_96(), f::khz_32()};
    rates_environment env(rates);
    const optimization_result r = designed_at(96000.0);  // the highest rate here
    const auto out = make_filter_coefficients(env.args(), r);

    const std::vector<const vyk::speaker*> speakers{s::front_left(), s::subwoofer(), s::center()};
    auto spkr = speakers.begin();
    for (const auto& [key, per_rate] : out) {
        EXPECT_EQ(key, *spkr++);
        const filter_set_t& designed = r.filter_sets.at(key);
        auto rate = rates.begin();
        for (const auto& [sf, set] : per_rate) {
            EXPECT_EQ(sf, *rate++);
            ASSERT_EQ(set.sections.size(), designed.sections.size());
            // The overall gain at 0 Hz is kept; every numerator peaks at 2.
            EXPECT_NEAR(gain_at_0_hz(set), gain_at_0_hz(designed), 1e-9 * std::abs(gain_at_0_hz(designed)));
            for (const auto& b : set.sections) {
                EXPECT_NEAR(std::max({std::abs(b.b0), std::abs(b.b1), std::abs(b.b2)}), 2.0, 1e-12);
            }
        }
        EXPECT_EQ(rate, rates.end());
    }
    // A set with no sections comes through unchanged at every rate.
    EXPECT_EQ(out.at(s::subwoofer()).at(f::khz_32()), (filter_set_t{0.5, {}}));  // only a gain
}

TEST(make_filter_coefficients, a_resonance_keeps_its_frequency_and_q_at_every_rate) {
    rates_environment env({f::khz_44_1(), f::khz_48(), f::khz_96()});
    optimization_result r;
    // Designed at 96 kHz, the highest of the three rates, so the other two must be mapped.
    r.filter_sets.insert_or_assign(s::center(), filter_set_t{0.9, {peak_at_1khz(96000.0)}});
    const auto out = make_filter_coefficients(env.args(), r);

    for (const auto& [rate, set] : out.at(s::center())) {
        const double fs = rate->rate();
        const biquad_t& b = set.sections.at(0);
        const auto [pole_f, pole_q] = hz_and_q_of(b.a1, b.a2, fs);
        // The zeros' pair is the numerator divided by b0, so it has the same monic form as the
        // poles'.
        const auto [zero_f, zero_q] = hz_and_q_of(b.b1 / b.b0, b.b2 / b.b0, fs);
        EXPECT_NEAR(pole_f, 1000.0, 1e-6) << rate->name();
        EXPECT_NEAR(pole_q, 4.0, 1e-9) << rate->name();
        EXPECT_NEAR(zero_f, 1000.0, 1e-6) << rate->name();
        EXPECT_NEAR(zero_q, 2.0, 1e-9) << rate->name();
        // The peak at 1 kHz is what was designed, within the mapping's accuracy.
        const double designed = std::abs(response(r.filter_sets.at(s::center()), 1000.0, 96000.0));
        // Compares the level at 1 kHz in dB against the 96 kHz design, allowing 0.05 dB.
        EXPECT_NEAR(20.0 * std::log10(std::abs(response(set, 1000.0, fs)) / designed), 0.0, 0.05) << rate->name();
    }
}
