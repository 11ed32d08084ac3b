#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "design_fixture.h"
#include "dsp/curve_search.h"
#include "log_capture.h"
#include "reference/levenberg_marquardt_reference.h"
#include "runtime/math_constants.h"

using vyk::CDSPEngine;
using design_fixture::pair_of;
using design_fixture::resonance_of;
using design_fixture::room;

namespace {

using vyk::pi;
using vyk::sqrt2;

// Points per octave from f_first up to f_last (inclusive, the last one exact).
std::vector<double> log_axis(double f_first, double f_last, double per_octave) {
    std::vector<double> x;
    for (double f = f_first; f < f_last * (1.0 - 1e-9); f *= std::pow(2.0, 1.0 / per_octave)) {
        x.push_back(f);
    }
    x.push_back(f_last);
    return x;
}

vyk::CCurve curve(const std::vector<double>& x, const std::function<double(double)>& magnitude) {
    std::vector<double> a;
    for (const double f : x) {
        a.push_back(magnitude(f));
    }
    const std::vector<double> phase(x.size(), 0.0);
    return vyk::CCurve(x.size(), 0, vyk::cv_polar, a.data(), phase.data(), x.data());
}

double one(double) { return 1.0; }

struct design {
    CDSPEngine engine;
    std::array<double, 2> errors{};

    design(double fs, std::uint64_t n, const vyk::CCurve& target, const vyk::CCurve& measured, double fl, double fu,
           CDSPEngine::design_options options = {})
        : engine(fs) {
        engine.SetBiquadCount(n);
        engine.m_Target = target;
        engine.DesignCorrection(errors, measured, fl, fu, options);
    }
    // The shaped correction's linear magnitude at point i.
    double correction(std::size_t i) const { return std::pow(10.0, engine.m_Correction.m_cvData.RealVect[i] / 20.0); }
};

// Raised-cosine weight of x between a (1) and b (0).
double fall(double x, double a, double b) { return (std::cos((x - a) / (b - a) * pi) + 1.0) / 2.0; }

// The pass summaries the design logs: (best error, clean) per pass.
std::vector<std::pair<double, bool>> passes_of(const std::string& log) {
    std::vector<std::pair<double, bool>> out;
    const std::regex line(R"(pass \d+: error \S+, best (\S+), clean (true|false))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        out.emplace_back(std::stod((*it)[1].str()), (*it)[2].str() == "true");
    }
    return out;
}

// What one fitting pass ended with: its error, the best error so far,
// whether it needed no repair, and the solver iterations spent so far.
struct pass_summary {
    double error = 0.0;
    double best = 0.0;
    bool clean = false;
    std::uint64_t iterations = 0;
    bool operator==(const pass_summary&) const = default;
};

// The pass summaries the design logs, in order.
std::vector<pass_summary> pass_summaries_of(const std::string& log) {
    std::vector<pass_summary> out;
    const std::regex line(R"(pass \d+: error (\S+), best (\S+), clean (true|false), iterations (\d+))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        out.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str()), (*it)[3].str() == "true",
                       std::stoull((*it)[4].str())});
    }
    return out;
}

// What a replay of the fitting passes saw.
struct replayed_fit {
    vyk::dense_matrix best;
    double best_error = 0.0;
    std::uint64_t iterations = 0;
    int passes = 0;
    std::vector<pass_summary> summaries;
    // A section placed again after leaving the band whose refit took more than
    // the five quasi-Newton iterations of a pass.
    bool long_refit = false;
    bool ended_by_budget = false;
    // A pass that needed a repair and still fitted better than the best set.
    bool better_unclean_pass = false;
    // A pass that needed a repair and improved by at most the ending amount:
    // had it been clean, the passes would have ended there.
    bool unclean_pass_that_would_end = false;
};

// The fitting passes as the design prescribes them, built from the engine's
// own placement, solvers and repairs over the grid of a finished design (the
// same fl, fu and fs): sections placed one by one, then passes of 5
// quasi-Newton and at most 50 Levenberg-Marquardt iterations (tolerance
// 1e-10); a pass that had to reflect a root, lower a Q or place a dropped
// section again is not clean; only a clean pass may become the best set, and
// the passes end after a clean one that improved by at most 1e-8 (relative)
// or once 2500 solver iterations are spent.
replayed_fit replay_fit(const CDSPEngine& designed, std::uint64_t n, double fl, double fu, double qmax) {
    const double fs = designed.m_dFs;
    CDSPEngine e(fs);
    e.SetBiquadCount(n);
    e.m_Correction = designed.m_Correction;
    e.SetFittingGrid(designed.GridOmega(), designed.GridTarget());
    const auto omega = e.GridOmega();
    const std::uint64_t idx_lo = vyk::axis_index_at_or_below(e.m_Correction, fl * 0.7071067811865475);
    const std::uint64_t idx_hi = vyk::axis_index_at_or_below(e.m_Correction, std::min(fs * 0.5, fu));
    const auto reflect = [](vyk::dense_matrix& set, std::uint64_t k) {
        bool changed = false;
        for (std::uint64_t r = 0; r < k; ++r) {
            for (const int c : {0, 2}) {
                double one = 1.0;
                changed = vyk::ReflectRootsInside(one, set(r, c), set(r, c + 1)) || changed;
            }
        }
        return changed;
    };
    vyk::dense_matrix& set = e.WorkingSet();
    double cost = 0.0;
    for (std::uint64_t j = 1; j <= n; ++j) {
        e.FitError(set, j - 1);
        e.PlaceBiquad(j, omega, idx_lo, idx_hi, qmax);
        cost = e.FitError(set, j);
        e.RefineLevenbergMarquardt(j, set, cost, 1e-6);
        reflect(set, j);
        cost = e.FitError(set, j);
    }
    replayed_fit out;
    out.best = set;
    out.best_error = cost;
    const double lo = omega[idx_lo] * 0.7071067811865475;
    const double hi = std::min(6.283185307179586 * 20000.0 / fs, omega[idx_hi] * 1.4142135623730951);
    for (;;) {
        ++out.passes;
        out.iterations += e.RefineQuasiNewton(n, set, 1e-10, cost, 5);
        const double before = cost;
        out.iterations += e.RefineLevenbergMarquardt(n, set, cost, 1e-10);
        bool clean = !reflect(set, n);
        clean = !CDSPEngine::LimitPoleQ(n, set, fs, qmax) && clean;
        cost = e.FitError(set, n);
        for (std::uint64_t k = CDSPEngine::DropOutOfBandBiquads(n, set, lo, hi); k < n; ++k) {
            clean = false;
            cost = e.FitError(set, k);
            const std::uint64_t used = e.RefineQuasiNewton(k, set, 1e-6, cost, 50);
            out.long_refit = out.long_refit || used > 5;
            out.iterations += used;
            out.iterations += e.RefineLevenbergMarquardt(k, set, cost, 1e-6);
            reflect(set, k);
            CDSPEngine::LimitPoleQ(k, set, fs, qmax);
            e.FitError(set, k);
            e.PlaceBiquad(k + 1, omega, idx_lo, idx_hi, qmax);
            cost = e.FitError(set, k + 1);
        }
        if (cost < out.best_error) {
            if (clean) {
                out.best = set;
                out.best_error = cost;
            } else {
                out.better_unclean_pass = true;
            }
        }
        out.summaries.push_back({cost, out.best_error, clean, out.iterations});
        if (before - cost <= 1e-8 * cost) {
            if (clean) {
                return out;
            }
            out.unclean_pass_that_would_end = true;
        }
        if (out.iterations >= 2500) {
            out.ended_by_budget = true;
            return out;
        }
    }
}

}  // namespace

TEST(correction_target, band_below_five_kilohertz_tapers_to_one) {
    // fu = 4000 Hz: the upper taper runs from 2828.43 to 5656.85 Hz, the level
    // above is 1 and no extra point is added at the top. The low taper runs
    // from fl / sqrt 2 to fl sqrt 2 toward 1.
    const auto x = log_axis(10.0, 30000.0, 12.0);
    const design d(48000.0, 0, curve(x, one), curve(x, [](double) { return 1.25; }), 100.0, 4000.0);
    const double lo0 = 100.0 / sqrt2, c = 100.0 * sqrt2, top0 = 4000.0 / sqrt2, top1 = 4000.0 * sqrt2;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double expected = 0.8;
        if (x[i] < lo0) {
            expected = 1.0;
        } else if (x[i] < c) {
            expected = fall(x[i], lo0, c) + (1.0 - fall(x[i], lo0, c)) * 0.8;
        } else if (x[i] >= top0 && x[i] < top1) {
            expected = (1.0 - fall(x[i], top0, top1)) + fall(x[i], top0, top1) * 0.8;
        } else if (x[i] >= top1) {
            expected = 1.0;
        }
        EXPECT_NEAR(d.correction(i), expected, 1e-12) << x[i];
        EXPECT_EQ(d.engine.m_Correction.m_cvData.ImagVect[i], 0.0);
    }
    EXPECT_EQ(d.engine.m_Correction.m_cvData.format, vyk::cv_polar_db);
    // The grid: the curve points up to fs / 2, nothing added.
    std::size_t last = 0;
    while (x[last + 1] <= 24000.0) {
        ++last;
    }
    ASSERT_EQ(d.engine.GridOmega().size(), last + 1);
    EXPECT_DOUBLE_EQ(d.engine.GridOmega()[last], 2.0 * pi * x[last] / 48000.0);
    EXPECT_EQ(d.errors[0], d.errors[1]);
}

TEST(correction_target, band_to_twenty_kilohertz_holds_the_level_and_adds_points) {
    // fu = 20000 Hz: d = 20000 / sqrt 1.5, e = 20000; above the band the
    // correction's own level at 20 kHz.
    const auto x = log_axis(10.0, 24000.0, 24.0);
    const auto measured = curve(x, [](double f) { return 1.0 + 0.3 * std::sin(f / 700.0); });
    const design d(48000.0, 0, curve(x, one), measured, 20.0, 20000.0);
    const double start = 20000.0 / std::sqrt(1.5);
    EXPECT_NEAR(start, 16329.93, 0.01);
    std::size_t at_fu = 0;
    while (x[at_fu + 1] <= 20000.0) {
        ++at_fu;
    }
    const double v = 1.0 / measured.m_cvData.RealVect[at_fu];
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double raw = 1.0 / measured.m_cvData.RealVect[i];
        double expected = raw;
        if (x[i] >= start && x[i] < 20000.0) {
            expected = (1.0 - fall(x[i], start, 20000.0)) * v + fall(x[i], start, 20000.0) * raw;
        } else if (x[i] >= 20000.0) {
            expected = v;
        }
        if (x[i] > 30.0) {  // above the low taper
            EXPECT_NEAR(d.correction(i), expected, 1e-12) << x[i];
        }
    }

    // Two extra grid points follow the last curve point, halfway in log
    // frequency toward fs / 2 at its level; three when the correction rises at
    // its last point (a curve ending inside the upper taper).
    const auto short_x = log_axis(10.0, 19000.0, 24.0);
    for (const bool rising : {false, true}) {
        const auto top = curve(short_x, [&](double f) { return f >= 19000.0 ? (rising ? 0.8 : 1.2) : 1.0; });
        const design t(48000.0, 0, curve(short_x, one), top, 20.0, 20000.0);
        const auto omega = t.engine.GridOmega();
        const auto target = t.engine.GridTarget();
        const std::size_t extra = rising ? 3 : 2;
        ASSERT_EQ(omega.size(), short_x.size() + extra) << rising;
        for (std::size_t i = omega.size() - extra; i < omega.size(); ++i) {
            EXPECT_DOUBLE_EQ(omega[i], std::sqrt(pi * omega[i - 1]));
            EXPECT_EQ(target[i], target[i - 1]);
        }
    }
}

TEST(correction_target, band_above_half_the_rate_is_cut_at_half_the_rate) {
    const auto x = log_axis(10.0, 30000.0, 12.0);
    const auto measured = curve(x, [](double f) { return 1.0 + 0.2 * std::cos(f / 300.0); });
    const design at(44100.0, 2, curve(x, one), measured, 40.0, 22050.0);
    const design above(44100.0, 2, curve(x, one), measured, 40.0, 30000.0);
    EXPECT_EQ(above.engine.m_Correction.m_cvData.RealVect, at.engine.m_Correction.m_cvData.RealVect);
    EXPECT_EQ(std::vector<double>(above.engine.GridOmega().begin(), above.engine.GridOmega().end()),
              std::vector<double>(at.engine.GridOmega().begin(), at.engine.GridOmega().end()));
    EXPECT_EQ(above.engine.BestSet().values, at.engine.BestSet().values);
    EXPECT_EQ(above.errors, at.errors);
}

TEST(correction_target, level_below_the_band_from_the_curve_when_it_cuts) {
    // The correction is 0.5 at fl / sqrt 2 and below.
    const auto x = log_axis(10.0, 20000.0, 12.0);
    const auto measured = curve(x, [](double f) { return f < 200.0 ? 2.0 : 1.0; });
    for (const bool from_curve : {false, true}) {
        CDSPEngine::design_options options;
        options.level_below_from_curve = from_curve;
        const design d(48000.0, 0, curve(x, one), measured, 100.0, 20000.0, options);
        for (std::size_t i = 0; x[i] < 100.0 / sqrt2; ++i) {
            EXPECT_DOUBLE_EQ(d.correction(i), from_curve ? 0.5 : 1.0) << x[i];
        }
    }
}

TEST(correction_target, flat_correction_stays_flat) {
    const auto x = log_axis(5.0, 24000.0, 50.0);
    const auto level = [](double) { return 0.7; };
    vyk::testing::log_capture log("OPTIMIZER");
    const design d(48000.0, 3, curve(x, level), curve(x, level), 50.0, 15000.0);
    // A perfect fit (its sections placed at the Q limit) ends the passes at once.
    EXPECT_EQ(passes_of(log.text()).size(), 1u);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(d.engine.m_Correction.m_cvData.RealVect[i], 0.0, 1e-12) << x[i];
    }
    EXPECT_EQ(d.errors[0], 0.0);
    EXPECT_NEAR(d.errors[1], 0.0, 1e-20);
    EXPECT_NEAR(d.engine.Gain(), 1.0, 1e-12);
}

TEST(correction_target, grid_shape_is_read_before_the_boost_limit_and_levels_after_it) {
    // The correction falls at its first point and rises at its last one, all
    // of it far above the +5.58 dB ceiling: one extra low point (half the
    // lowest frequency, half the level) and three extra high points, with
    // limited levels.
    const auto x = log_axis(10.0, 1000.0, 12.0);
    const auto measured = curve(x, [](double f) { return f <= 10.0 ? 0.2 : f >= 1000.0 ? 0.25 : 0.3; });
    const design d(48000.0, 0, curve(x, one), measured, 1.0, 20000.0);
    const auto omega = d.engine.GridOmega();
    const auto target = d.engine.GridTarget();
    ASSERT_EQ(omega.size(), x.size() + 1 + 3);
    for (const double t : target) {
        EXPECT_LE(t, 1.9 + 1e-12);
    }
    EXPECT_DOUBLE_EQ(omega[1], 2.0 * pi * 10.0 / 48000.0);
    EXPECT_DOUBLE_EQ(omega[0], omega[1] / 2.0);
    const double first = d.correction(0), second = d.correction(1);
    EXPECT_NEAR(target[1], (first + second) / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(target[0], target[1] / 2.0);

    // A correction rising at its first point adds no low point.
    const auto rising = curve(x, [](double f) { return f <= 10.0 ? 1.1 : 1.0; });
    const design r(48000.0, 0, curve(x, one), rising, 1.0, 20000.0);
    EXPECT_EQ(r.engine.GridOmega().size(), x.size() + 2);
    EXPECT_DOUBLE_EQ(r.engine.GridOmega()[0], 2.0 * pi * 10.0 / 48000.0);
}

TEST(correction_design, refuses_a_grid_it_cannot_index_instead_of_reading_past_it) {
    const auto good = log_axis(20.0, 20000.0, 12.0);
    const vyk::CCurve fine = curve(good, one);
    struct row {
        const char* what;
        std::vector<double> target;
        std::vector<double> measured;
    };
    const row rows[] = {
        {"an empty target", {}, good},
        {"an empty measurement", good, {}},
        {"a one-point target", {100.0}, good},
        {"a target out of order", {100.0, 50.0, 200.0, 400.0}, good},
        {"two points at 0 Hz", {0.0, 0.0, 100.0, 1000.0}, good},
        {"a measurement out of order", good, {1000.0, 100.0, 10000.0}},
        {"a target above half the rate but for one point", {100.0, 30000.0, 40000.0}, good},
    };
    for (const auto& r : rows) {
        EXPECT_THROW(design(48000.0, 4, curve(r.target, one), curve(r.measured, one), 40.0, 16000.0),
                     std::invalid_argument)
            << r.what;
    }
    EXPECT_NO_THROW(design(48000.0, 1, fine, fine, 40.0, 16000.0));
}

TEST(correction_design, without_sections_both_errors_are_the_gain_alone) {
    const auto x = log_axis(5.0, 24000.0, 50.0);
    const design d(48000.0, 0, curve(x, one), curve(x, room), 20.0, 20000.0);
    EXPECT_GT(d.errors[0], 0.0);
    EXPECT_EQ(d.errors[1], d.errors[0]);
    EXPECT_EQ(d.engine.BestSet().rows, 0u);
    EXPECT_TRUE(d.engine.BestSet().values.empty());
}

TEST(correction_design, one_section_recovers_a_peaking_target) {
    // The target is one peaking section (+4 dB at 1 kHz, pole Q 3) on a curve
    // from 5 Hz to 20 kHz; a band from 5 Hz to fs / 2 leaves it untapered.
    const double fs = 48000.0;
    const double w0 = 2.0 * pi * 1000.0 / fs;
    const double p = std::pow(10.0, 4.0 / 20.0);
    const double q = 3.0;
    const auto [z1, z2] = pair_of(w0, q / p);
    const auto [p1, p2] = pair_of(w0, q);
    const auto peak = [&](double f) { return vyk::BiquadMagnitude(1.0, z1, z2, 1.0, p1, p2, 2.0 * pi * f / fs); };
    const auto x = log_axis(5.0, 20000.0, 50.0);
    vyk::testing::log_capture log("OPTIMIZER");
    CDSPEngine::design_options options;
    options.low_taper_ends_at_fl = true;
    const design d(fs, 1, curve(x, peak), curve(x, one), 5.0, 24000.0, options);

    EXPECT_LT(d.errors[1], 1e-9 * d.errors[0]);
    const auto& best = d.engine.BestSet();
    const auto [wp, qp] = resonance_of(best(0, 2), best(0, 3));
    const auto [wz, qz] = resonance_of(best(0, 0), best(0, 1));
    EXPECT_NEAR(wp * fs / (2.0 * pi), 1000.0, 0.1);
    EXPECT_NEAR(wz * fs / (2.0 * pi), 1000.0, 0.1);
    EXPECT_NEAR(qp, q, 1e-3 * q);
    EXPECT_NEAR(qp / qz, p, 1e-4 * p);
    const double gain_at_peak = d.engine.Gain() * vyk::BiquadMagnitude(1.0, best(0, 0), best(0, 1), 1.0, best(0, 2),
                                                                       best(0, 3), w0);
    EXPECT_NEAR(20.0 * std::log10(gain_at_peak), 20.0 * std::log10(peak(1000.0)), 1e-3);
    // The passes ended on a clean one.
    const auto passes = passes_of(log.text());
    ASSERT_FALSE(passes.empty());
    EXPECT_TRUE(passes.back().second);
}

TEST(correction_design, best_error_never_rises_from_pass_to_pass) {
    const auto x = log_axis(5.0, 24000.0, 50.0);
    for (const std::uint64_t n : {4u, 8u}) {
        vyk::testing::log_capture log("OPTIMIZER");
        const design d(48000.0, n, curve(x, one), curve(x, room), 20.0, 20000.0);
        const auto passes = passes_of(log.text());
        ASSERT_GE(passes.size(), 2u) << n;
        for (std::size_t i = 1; i < passes.size(); ++i) {
            EXPECT_LE(passes[i].first, passes[i - 1].first) << n << " pass " << i + 1;
        }
        EXPECT_EQ(d.errors[1], passes.back().first);
        EXPECT_LT(d.errors[1], 0.5 * d.errors[0]);

        // The best set is a clean one: stable, minimum-phase, Q within limits.
        vyk::dense_matrix best = d.engine.BestSet();
        for (std::uint64_t s = 0; s < n; ++s) {
            for (const int c : {0, 2}) {
                double lead = 1.0, y = best(s, c), z = best(s, c + 1);
                EXPECT_FALSE(vyk::ReflectRootsInside(lead, y, z)) << n << " " << s;
            }
        }
        EXPECT_FALSE(CDSPEngine::LimitPoleQ(n, best, 48000.0, 16.0));
    }
}

TEST(correction_solvers, never_end_above_their_starting_cost) {
    // Solvers run on the grid of a room design, from perturbations of its
    // best set and from random sets.
    const auto x = log_axis(5.0, 24000.0, 50.0);
    design d(48000.0, 6, curve(x, one), curve(x, room), 20.0, 20000.0);
    CDSPEngine& e = d.engine;
    std::mt19937 rng(3);
    std::normal_distribution<double> nudge(0.0, 0.02);
    std::uniform_real_distribution<double> w(0.002, 2.0);
    std::uniform_real_distribution<double> q(0.6, 8.0);
    for (int trial = 0; trial < 12; ++trial) {
        vyk::dense_matrix set = e.BestSet();
        for (std::uint64_t s = 0; s < 6; ++s) {
            if (trial % 3 == 2) {
                const double f = w(rng);
                const auto [z1, z2] = pair_of(f, q(rng));
                const auto [p1, p2] = pair_of(f, q(rng));
                set(s, 0) = z1, set(s, 1) = z2, set(s, 2) = p1, set(s, 3) = p2;
            } else {
                for (int c = 0; c < 4; ++c) {
                    set(s, c) += nudge(rng);
                }
            }
        }
        const std::uint64_t k = 1 + static_cast<std::uint64_t>(trial) % 6;
        vyk::dense_matrix lm = set;
        const double start = e.FitError(set, k);
        double cost = start;
        const auto used = e.RefineLevenbergMarquardt(k, lm, cost, 1e-10);
        EXPECT_GE(used, 1u);
        EXPECT_LE(used, 50u);
        EXPECT_LE(cost, start) << trial;
        EXPECT_DOUBLE_EQ(e.FitError(lm, k), cost) << trial;
        for (std::uint64_t s = k; s < 6; ++s) {
            EXPECT_EQ(std::vector<double>(lm.row(s), lm.row(s) + 4), std::vector<double>(set.row(s), set.row(s) + 4));
        }

        vyk::dense_matrix qn = set;
        cost = start;
        const auto steps = e.RefineQuasiNewton(k, qn, 1e-10, cost, 20);
        EXPECT_GE(steps, 1u);
        EXPECT_LE(steps, 20u);
        EXPECT_LE(cost, start) << trial;
        EXPECT_DOUBLE_EQ(e.FitError(qn, k), cost) << trial;
    }
}

TEST(correction_design, passes_choose_and_stop_as_designed) {
    // The design keeps the set that a replay of its passes keeps, for fits
    // that end by convergence and by the iteration budget, one with a pass
    // that needed a repair and fitted better than the best clean set, and one
    // whose first pass needed a repair and improved too little to go on had it
    // been clean (the passes go on and find a better set); and it runs the same
    // passes, which also shows in a fit that places a section again after a
    // refit longer than a pass's five quasi-Newton iterations.
    const auto x = log_axis(5.0, 24000.0, 50.0);
    // A speaker rolling off below 35 Hz with modes (frequency, dB, width in
    // octaves) on top.
    using mode = std::tuple<double, double, double>;
    const auto rolled_off_with = [](std::vector<mode> modes) {
        return [modes](double f) {
            double db = -10.0 * std::log10(1.0 + std::pow(35.0 / f, 4.0));
            for (const auto& [f0, level, width] : modes) {
                const double octaves = std::log2(f / f0) / width;
                db += level * std::exp(-octaves * octaves);
            }
            return std::pow(10.0, db / 20.0);
        };
    };
    // Modes and dips over the whole band, one of them narrow: a fit whose
    // refinement keeps pushing that section's Q past its limit.
    const auto modes = rolled_off_with({{5642.9405885536453, 4.0627473729661219, 0.21311112093496667},
                                        {922.23570259566111, 6.0221675515383239, 0.050783761356231735},
                                        {29.266897091002967, 9.115503988898837, 0.25812934314960267},
                                        {7237.4157242100355, -6.684632912473603, 0.2488687341604951},
                                        {2015.3230485372976, -9.4283646362755036, 0.14973099515360688},
                                        {71.167736733756925, -9.6447559694910705, 0.28996265965404144}});
    // Dips and a narrow rise over a band from 150 Hz.
    const auto dips = rolled_off_with({{116.15550386008371, -2.0549201520722926, 0.12639557510306587},
                                       {8071.0000065352169, -0.72514783969788255, 0.31087441301293284},
                                       {29.767478007538003, -9.9975283164053685, 0.09383021131209511},
                                       {9901.1565610078742, 0.29718334408144642, 0.082534916738176645}});
    // A broad rise at the lower edge of a band from 150 Hz and a narrow dip:
    // more sections than the fit needs, one of which leaves the band and is
    // placed again, its refit taking more than five iterations.
    const auto edge = rolled_off_with({{198.53609636562544, 5.2951312594364079, 0.30030483200112212},
                                       {4072.5567277144155, -8.0174300201924975, 0.053071995974198705}});
    struct row {
        const char* name;
        std::uint64_t n;
        double fl;
        std::function<double(double)> measured;
    };
    bool by_budget = false, by_convergence = false, unclean_better = false, unclean_would_end = false,
         long_refit = false;
    for (const row& r : {row{"room 4", 4, 20.0, room}, row{"room 8", 8, 20.0, room}, row{"modes 6", 6, 20.0, modes},
                         row{"dips 6", 6, 150.0, dips}, row{"edge 8", 8, 150.0, edge}}) {
        vyk::testing::log_capture log("OPTIMIZER");
        const design d(48000.0, r.n, curve(x, one), curve(x, r.measured), r.fl, 20000.0);
        const replayed_fit replay = replay_fit(d.engine, r.n, r.fl, 20000.0, 16.0);
        EXPECT_EQ(d.engine.BestSet().values, replay.best.values) << r.name;
        EXPECT_EQ(d.errors[1], replay.best_error) << r.name;
        // Pass by pass: the same errors, repairs and iterations.
        const auto logged = pass_summaries_of(log.text());
        ASSERT_EQ(logged.size(), replay.summaries.size()) << r.name;
        for (std::size_t i = 0; i < logged.size(); ++i) {
            const pass_summary& a = logged[i];
            const pass_summary& b = replay.summaries[i];
            ASSERT_TRUE(a == b) << r.name << " pass " << i + 1 << ": design error " << a.error << ", best " << a.best
                                << ", clean " << a.clean << ", iterations " << a.iterations << "; replay " << b.error
                                << ", " << b.best << ", " << b.clean << ", " << b.iterations;
        }
        long_refit = long_refit || replay.long_refit;
        by_budget = by_budget || replay.ended_by_budget;
        by_convergence = by_convergence || !replay.ended_by_budget;
        unclean_better = unclean_better || replay.better_unclean_pass;
        unclean_would_end = unclean_would_end || (!replay.ended_by_budget && replay.unclean_pass_that_would_end);
        std::printf("%s: %d passes, %llu iterations%s%s%s\n", r.name, replay.passes,
                    static_cast<unsigned long long>(replay.iterations), replay.ended_by_budget ? ", budget" : "",
                    replay.better_unclean_pass ? ", a better unclean pass" : "",
                    replay.unclean_pass_that_would_end ? ", an unclean pass too little better" : "");
    }
    EXPECT_TRUE(by_budget) << "no fixture spends the iteration budget";
    EXPECT_TRUE(by_convergence) << "no fixture converges";
    EXPECT_TRUE(unclean_better) << "no fixture has an unclean pass better than the best";
    EXPECT_TRUE(unclean_would_end) << "no converging fixture has an unclean pass that improved too little";
    EXPECT_TRUE(long_refit) << "no fixture places a section again after a refit of more than five iterations";
}

TEST(correction_solvers, levenberg_marquardt_damps_and_stops_as_the_reference_does) {
    // From a start far from the fit (steps are refused and the damping grows):
    // one run that ends by its tolerance after the fifth iteration, one that
    // runs into the 50-iteration limit; and one from next to the fit, which
    // the tolerance alone would end at once.
    namespace r = dsp_reference;
    struct row {
        const char* name;
        double tolerance;
        std::uint64_t iterations;
        double error;
        const double* set;
    };
    for (const row& c : {row{"converging", r::lm_converging_tolerance, r::lm_converging_iterations,
                             r::lm_converging_error, r::lm_converging_set},
                         row{"limited", r::lm_limited_tolerance, r::lm_limited_iterations, r::lm_limited_error,
                             r::lm_limited_set},
                         row{"near", r::lm_near_tolerance, r::lm_near_iterations, r::lm_near_error, r::lm_near_set}}) {
        CDSPEngine e(48000.0);
        e.SetBiquadCount(2);
        e.SetFittingGrid(r::lm_omega, r::lm_target);
        vyk::dense_matrix set = e.WorkingSet();
        const double* start = c.name == std::string("near") ? r::lm_near_start : r::lm_start;
        std::copy(start, start + 8, set.values.begin());
        double cost = e.FitError(set, 2);
        EXPECT_EQ(e.RefineLevenbergMarquardt(2, set, cost, c.tolerance), c.iterations) << c.name;
        EXPECT_NEAR(cost, c.error, 1e-9 * c.error) << c.name;
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(set.values[i], c.set[i], 1e-7) << c.name << " parameter " << i;
        }
    }
}
