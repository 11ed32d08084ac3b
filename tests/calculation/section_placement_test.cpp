#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "design_fixture.h"
#include "runtime/math_constants.h"

using vyk::CDSPEngine;
using design_fixture::fs;
using design_fixture::pair_of;
using design_fixture::resonance_of;

namespace {

using vyk::pi;

double omega_of(double f) { return 2.0 * pi * f / fs; }

// Y(f): the largest Q at f is Qmax / Y(f).
double frequency_factor(double f) { return f < 10.0 ? 4.0 : f < 40.0 ? 40.0 / f : 1.0; }

// An engine with one section to place on a logarithmic grid of `ratio` from
// `f0` Hz, whose correction axis is the grid's frequencies; the residuals are
// those of the gain alone against `target`.
struct placement {
    CDSPEngine engine{fs};
    std::vector<double> omega;

    placement(const std::vector<double>& target, double f0, double ratio) {
        std::vector<double> f(target.size());
        for (std::size_t i = 0; i < target.size(); ++i) {
            f[i] = f0 * std::pow(ratio, static_cast<double>(i));
            omega.push_back(omega_of(f[i]));
        }
        engine.SetBiquadCount(1);
        engine.SetFittingGrid(omega, target);
        const std::vector<double> ones(f.size(), 1.0);
        engine.m_Correction = vyk::CCurve(f.size(), 0, vyk::cv_polar, ones.data(), nullptr, f.data());
        engine.FitError(engine.WorkingSet(), 0);
    }
    void place(std::uint64_t start, std::uint64_t end, double qmax = 16.0) {
        engine.PlaceBiquad(1, omega, start, end, qmax);
    }
    std::pair<double, double> zeros() { return resonance_of(engine.WorkingSet()(0, 0), engine.WorkingSet()(0, 1)); }
    std::pair<double, double> poles() { return resonance_of(engine.WorkingSet()(0, 2), engine.WorkingSet()(0, 3)); }
};

// Targets flat at 1 except `value` at point n: the gain alone is their mean,
// so the wanted gain at n is value / mean and elsewhere 1 / mean.
std::vector<double> spike(std::size_t size, std::size_t n, double value) {
    std::vector<double> t(size, 1.0);
    t[n] = value;
    return t;
}

// The spike's value that makes the wanted gain at n equal to p.
double spike_for_gain(std::size_t size, double p) {
    const double m = static_cast<double>(size);
    return p * (m - 1.0) / (m - p);
}

}  // namespace

TEST(place_biquad, places_in_the_run_with_most_energy_at_its_largest_miss) {
    // Residuals (gain alone, mean 1): positive on 10-19, negative and larger
    // but with less energy on 20-22, small and negative on 25-39.
    std::vector<double> miss(40, 0.0);
    const double positive[] = {0.05, 0.06, 0.07, 0.08, 0.09, 0.095, 0.085, 0.075, 0.065, 0.055};
    double sum = 0.0;
    for (int i = 0; i < 10; ++i) {
        miss[10 + i] = positive[i];
        sum += positive[i];
    }
    for (int i = 20; i < 23; ++i) {
        miss[i] = -0.13;
        sum -= 0.13;
    }
    for (int i = 25; i < 40; ++i) {
        miss[i] = -sum / 15.0;
    }
    std::vector<double> target(40);
    for (int i = 0; i < 40; ++i) {
        target[i] = 1.0 - miss[i];
    }
    placement p(target, 50.0, std::pow(2.0, 1.0 / 12.0));
    p.place(0, 39);
    // A cut (the model lies above the target) centred on point 15.
    EXPECT_NEAR(p.zeros().first, p.omega[15], 1e-9 * p.omega[15]);
    EXPECT_NEAR(p.poles().first, p.omega[15], 1e-9 * p.omega[15]);
    EXPECT_LT(p.poles().second, p.zeros().second);
}

TEST(place_biquad, gain_widening_and_clamp) {
    // One point wants gain P; its neighbours want less than half of it in dB,
    // so the band edges are the neighbours and Q0 = r / (r^2 - 1) on a grid of
    // ratio r. The Q grows with the gain: x1.37 at +-6 dB, x2 at +-12 dB.
    const double ratio = std::pow(2.0, 1.0 / 6.0);
    const double q0 = ratio / (ratio * ratio - 1.0);
    struct row {
        double wanted;   // gain the spike asks for
        double placed;   // gain of the section after the 12 dB clamp
        double widening;
    };
    const double six_db = std::pow(10.0, 0.3);
    const row rows[] = {
        {six_db, six_db, 1.37},
        {4.0, std::pow(10.0, 0.6), 2.0},         // +12.04 dB clamped to 12 dB: 3.981
        {1.0 / six_db, 1.0 / six_db, 1.37},
        {0.2, std::pow(10.0, -0.6), 2.0},       // -13.98 dB clamped to -12 dB
        {std::pow(10.0, 0.15), std::pow(10.0, 0.15), 1.0 + 3.0 * 0.06166666666666666},
        {std::pow(10.0, -0.15), std::pow(10.0, -0.15), 1.0 + 3.0 * 0.06166666666666666},
    };
    for (const auto& r : rows) {
        placement p(spike(30, 12, spike_for_gain(30, r.wanted)), 100.0, ratio);
        p.place(2, 28);
        const auto [wz, qz] = p.zeros();
        const auto [wp, qp] = p.poles();
        EXPECT_NEAR(wz, p.omega[12], 1e-9 * wz);
        EXPECT_NEAR(wp, p.omega[12], 1e-9 * wp);
        // A boost has the sharper poles, a cut the sharper zeros; Qp / Qz = P.
        const double sharper = r.placed >= 1.0 ? qp : qz;
        EXPECT_NEAR(sharper, q0 * r.widening, 1e-6 * q0) << r.wanted;
        EXPECT_NEAR(qp / qz, r.placed, 1e-6 * r.placed) << r.wanted;
    }
}

TEST(place_biquad, q_is_limited_more_strictly_at_low_frequencies) {
    // A dense grid asks for a very narrow section; its sharper pair is held at
    // Qmax / Y(X), X being the correction curve's frequency at the peak.
    const double ratio = std::pow(2.0, 1.0 / 96.0);
    for (const double f : {5.0, 20.0, 35.0, 100.0, 1000.0}) {
        for (const double wanted : {3.0, 0.3}) {
            placement p(spike(41, 20, spike_for_gain(41, wanted)), f / std::pow(ratio, 20.0), ratio);
            p.place(1, 40, 16.0);
            const double sharper = wanted > 1.0 ? p.poles().second : p.zeros().second;
            EXPECT_NEAR(sharper, 16.0 / frequency_factor(f), 1e-6) << f << " " << wanted;
        }
    }
    EXPECT_EQ(frequency_factor(20.0), 2.0);
    EXPECT_EQ(frequency_factor(5.0), 4.0);
}

TEST(place_biquad, zero_frequency_start_and_a_perfect_fit) {
    // Point 0 at 0 Hz holds the largest miss but is never the centre.
    std::vector<double> omega{0.0, 0.01, 0.02, 0.04, 0.08};
    std::vector<double> target{5.0, 1.0, 1.2, 1.0, 1.0};
    CDSPEngine engine(fs);
    engine.SetBiquadCount(1);
    engine.SetFittingGrid(omega, target);
    std::vector<double> f;
    for (double w : omega) {
        f.push_back(w * fs / (2.0 * pi));
    }
    const std::vector<double> ones(f.size(), 1.0);
    engine.m_Correction = vyk::CCurve(f.size(), 0, vyk::cv_polar, ones.data(), nullptr, f.data());
    engine.FitError(engine.WorkingSet(), 0);
    engine.PlaceBiquad(1, omega, 0, 4, 16.0);
    EXPECT_GT(resonance_of(engine.WorkingSet()(0, 2), engine.WorkingSet()(0, 3)).first, 0.005);

    // With every residual 0 the section sits at the start and changes nothing.
    const std::vector<double> flat(5, 1.0);
    engine.SetFittingGrid(omega, flat);
    engine.FitError(engine.WorkingSet(), 0);
    engine.PlaceBiquad(1, omega, 2, 4, 16.0);
    const auto& row = engine.WorkingSet();
    EXPECT_EQ(row(0, 0), row(0, 2));
    EXPECT_EQ(row(0, 1), row(0, 3));
    EXPECT_NEAR(resonance_of(row(0, 2), row(0, 3)).first, omega[2], 1e-9);
    EXPECT_DOUBLE_EQ(engine.FitError(engine.WorkingSet(), 1), 0.0);

    // An empty range at the grid's first point (a band narrower than one
    // point) places a section there without reading below the grid.
    const std::vector<double> above_zero{0.01, 0.02, 0.04, 0.08};
    const std::vector<double> bump{1.0, 1.5, 1.0, 1.0};
    engine.SetFittingGrid(above_zero, bump);
    engine.FitError(engine.WorkingSet(), 0);
    engine.PlaceBiquad(1, above_zero, 0, 0, 16.0);
    EXPECT_NEAR(resonance_of(row(0, 2), row(0, 3)).first, above_zero[0], 1e-9);
}

TEST(place_biquad, a_residual_that_is_not_a_number_ends_no_run_and_no_search) {
    placement p({1.0, std::nan(""), 1.5, 1.0}, 100.0, 2.0);
    p.place(0, 4);  // used to search for the next run for ever
    const double w = p.zeros().first;
    EXPECT_TRUE(w >= p.omega[0] * (1 - 1e-9) && w <= p.omega[3] * (1 + 1e-9)) << w;
}

TEST(limit_pole_q, examples_at_thirty_hertz) {
    const double w = omega_of(30.0);
    struct example {
        double q;
        bool changed;
        double q_after;
    };
    // At 30 Hz the largest Q is 16 / (40 / 30) = 12.
    for (const example e : {example{10.0, false, 10.0}, example{14.0, true, 12.0}}) {
        vyk::dense_matrix set;
        set.resize(1, 4);
        const auto [p1, p2] = pair_of(w, e.q);
        set(0, 0) = -1.5;
        set(0, 1) = 0.7;
        set(0, 2) = p1;
        set(0, 3) = p2;
        const vyk::dense_matrix before = set;
        EXPECT_EQ(CDSPEngine::LimitPoleQ(1, set, fs, 16.0), e.changed);
        const auto [w_after, q_after] = resonance_of(set(0, 2), set(0, 3));
        EXPECT_NEAR(w_after, w, 1e-9 * w);
        EXPECT_NEAR(q_after, e.q_after, 1e-6);
        EXPECT_EQ(set(0, 0), before(0, 0));
        EXPECT_EQ(set(0, 1), before(0, 1));
        if (!e.changed) {
            EXPECT_EQ(set.values, before.values);
        }
    }
}

TEST(limit_pole_q, a_pair_made_at_the_limit_is_left_alone) {
    // Read back from its coefficients such a pair is often a few ulps above
    // the limit; it is not lowered again (that would make no pass clean).
    for (double f = 5.0; f < 20000.0; f *= 1.01) {
        const double limit = 16.0 / frequency_factor(f);
        vyk::dense_matrix set;
        set.resize(1, 4);
        const auto [p1, p2] = pair_of(omega_of(f), limit);
        set(0, 2) = p1;
        set(0, 3) = p2;
        EXPECT_FALSE(CDSPEngine::LimitPoleQ(1, set, fs, 16.0)) << f;
    }
}

TEST(limit_pole_q, no_complex_pole_pair_of_the_first_rows_stays_above_the_limit) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> log_f(std::log(3.0), std::log(22000.0));
    std::uniform_real_distribution<double> log_q(std::log(0.5), std::log(200.0));
    std::uniform_real_distribution<double> any(-1.0, 1.0);
    for (int trial = 0; trial < 20; ++trial) {
        const std::uint64_t n = 8;
        const std::uint64_t k = 6;
        vyk::dense_matrix set;
        set.resize(n, 4);
        for (std::uint64_t s = 0; s < n; ++s) {
            set(s, 0) = any(rng);
            set(s, 1) = any(rng);
            if (s % 4 == 3) {  // real poles 0.9 and -0.5
                set(s, 2) = -0.4;
                set(s, 3) = -0.45;
            } else {
                const auto [p1, p2] = pair_of(omega_of(std::exp(log_f(rng))), std::exp(log_q(rng)));
                set(s, 2) = p1;
                set(s, 3) = p2;
            }
        }
        const vyk::dense_matrix before = set;
        const double qmax = trial % 2 == 0 ? 16.0 : 12.8;
        const bool changed = CDSPEngine::LimitPoleQ(k, set, fs, qmax);
        EXPECT_EQ(changed, set.values != before.values);
        for (std::uint64_t s = 0; s < n; ++s) {
            EXPECT_EQ(set(s, 0), before(s, 0));
            EXPECT_EQ(set(s, 1), before(s, 1));
            const bool complex_poles = set(s, 2) * set(s, 2) < 4.0 * set(s, 3);
            if (s >= k || !complex_poles) {
                EXPECT_EQ(set(s, 2), before(s, 2));
                EXPECT_EQ(set(s, 3), before(s, 3));
                continue;
            }
            const auto [w, q] = resonance_of(set(s, 2), set(s, 3));
            const double f0 = w * fs / (2.0 * pi);
            EXPECT_LE(q, qmax / frequency_factor(f0) * (1.0 + 1e-9)) << trial << " " << s << " " << f0;
            EXPECT_NEAR(w, resonance_of(before(s, 2), before(s, 3)).first, 1e-9 * w);
        }
    }
}

TEST(drop_out_of_band_biquads, drops_poles_outside_the_band_with_the_zeros_that_cancel_them_best) {
    const double lo = omega_of(20.0);
    const double hi = omega_of(20000.0);
    struct section {
        double f_zero, f_pole;
    };
    const section sections[] = {
        {1000.0, 1000.0},  // kept
        {500.0, 10.0},     // poles below the band: leaves with the zeros at 12 Hz
        {3000.0, 0.0},     // real poles: never dropped
        {21000.0, 21000.0},  // poles above the band: its own zeros are nearest
        {12.0, 5000.0},    // kept, with the 500 Hz zeros of the dropped section
    };
    vyk::dense_matrix set;
    set.resize(5, 4);
    for (std::uint64_t s = 0; s < 5; ++s) {
        const auto [z1, z2] = pair_of(omega_of(sections[s].f_zero), 2.0);
        set(s, 0) = z1;
        set(s, 1) = z2;
        const auto [p1, p2] = sections[s].f_pole > 0.0 ? pair_of(omega_of(sections[s].f_pole), 3.0)
                                                       : std::pair<double, double>{-1.3, 0.4};
        set(s, 2) = p1;
        set(s, 3) = p2;
    }
    const vyk::dense_matrix before = set;
    EXPECT_EQ(CDSPEngine::DropOutOfBandBiquads(5, set, lo, hi), 3u);
    const auto row = [](const vyk::dense_matrix& m, std::uint64_t r) {
        return std::vector<double>(m.row(r), m.row(r) + 4);
    };
    EXPECT_EQ(row(set, 0), row(before, 0));
    EXPECT_EQ(row(set, 1), row(before, 2));
    EXPECT_EQ(row(set, 2), (std::vector<double>{before(1, 0), before(1, 1), before(4, 2), before(4, 3)}));

    // Within the band nothing moves; only the first k rows are looked at.
    vyk::dense_matrix same = before;
    EXPECT_EQ(CDSPEngine::DropOutOfBandBiquads(1, same, lo, hi), 1u);
    EXPECT_EQ(same.values, before.values);
}

TEST(drop_out_of_band_biquads, zeros_further_than_two_pi_away_are_not_traded) {
    // The only complex zeros elsewhere lie close to the origin: their natural
    // frequency (|ln r| large) is more than 2 pi from the dropped poles.
    vyk::dense_matrix set;
    set.resize(2, 4);
    const auto [p1, p2] = pair_of(omega_of(10.0), 3.0);
    const double near_origin[] = {0.0, 1e-8};
    set(0, 0) = -1.0;  // real zeros
    set(0, 1) = -2.0;
    set(0, 2) = p1;
    set(0, 3) = p2;
    set(1, 0) = near_origin[0];
    set(1, 1) = near_origin[1];
    const auto [q1, q2] = pair_of(omega_of(1000.0), 3.0);
    set(1, 2) = q1;
    set(1, 3) = q2;
    EXPECT_GT(resonance_of(near_origin[0], near_origin[1]).first, 2.0 * pi);
    EXPECT_EQ(CDSPEngine::DropOutOfBandBiquads(2, set, omega_of(20.0), omega_of(20000.0)), 1u);
    EXPECT_EQ(set(0, 0), near_origin[0]);
    EXPECT_EQ(set(0, 1), near_origin[1]);
    EXPECT_EQ(set(0, 2), q1);
}
