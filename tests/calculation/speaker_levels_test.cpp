/*
 * Checks how measured curves become speaker levels, a reference level and trims, and how signal is
 * checked before that. Most curves are flat ones from curve_at; others are hand-built CCurves
 * shaped to fall inside or outside a speaker's level band. log_capture collects the logger's text
 * so that the tests can look for particular lines. writer_swap installs a test writer as the
 * global debug curve writer and restores the previous one when it goes out of scope, even when a
 * test throws. Rows of expected values show the reference choice and trim rounding, and each row's
 * comment gives the worked numbers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calculation/speaker_levels.h"
#include "calculation_fixture.h"
#include "log_capture.h"
#include "model/curve_writer.h"

using namespace std::chrono_literals;
using calculation_fixture::environment;
using calculation_fixture::curve_at;
using calculation_fixture::flat_curve;
using calculation_fixture::profile;
using vyk::level_t;
using vyk::levels_t;
using vyk::calculations::compute_levels;
using vyk::calculations::fill_missing_levels;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
// Puts one flat curve per listed speaker into the map; a repeated speaker replaces its earlier
// curve through insert_or_assign.
speaker_curves curves_at(const std::vector<std::pair<const vyk::speaker*, double>>& levels) {
    speaker_curves out;
    for (const auto& [spkr, db] : levels) {
        out.insert_or_assign(spkr, curve_at(db));
    }
    return out;
}

/// Replaces the debug curve writer while it lives.
class writer_swap {
public:
    // Holds the previous global writer so that the destructor can put it back.
    explicit writer_swap(vyk::CCurveWriter* writer) : saved_(vyk::debug_curve_writer) {
        vyk::debug_curve_writer = writer;
    }
    ~writer_swap() { vyk::debug_curve_writer = saved_; }

private:
    vyk::CCurveWriter* saved_;
};

}  // namespace

TEST(speaker_level_helper, takes_the_rms_over_the_speakers_band_in_db) {
    environment env;
    // The front left band (300–3000 Hz) holds the magnitudes 1, 2 and 3. The subwoofer band
    // (30–120 Hz) holds only the 100 Hz point, with magnitude 9. The 9s at 100 and 5000 Hz lie
    // outside the front band, so they would change its level if the band were ignored.
    const std::vector<double> x{100, 300, 1000, 3000, 5000};
    const std::vector<double> a{9, 1, 2, 3, 9};
    const std::vector<double> b(5, 0.0);
    struct row {
        const vyk::speaker* spkr;
        double db;
    };
    for (const auto& r : {
             row{s::front_left(), 20.0 * std::log10(std::sqrt((1.0 + 4.0 + 9.0) / 3.0))},  // 300-3000 Hz
             row{s::subwoofer_1(), 20.0 * std::log10(9.0)},                                 // 30-120 Hz
         }) {
        vyk::CCurve curve(5, 0, vyk::cv_polar, a.data(), b.data(), x.data());
        double level = 0.0;
        vyk::calculations::speaker_level_helper step(env.args());
        step(curve, profile(), r.spkr, level);
        EXPECT_NEAR(level, r.db, 1e-12) << r.spkr->name();
    }
}

TEST(speaker_level_helper, renames_the_callers_curve_when_the_level_is_implausible) {
    environment env;
    vyk::testing::log_capture log("calculation_test");
    struct row {
        vyk::CCurve curve;
        double db;
        bool bad;
    };
    // Neither 30 nor 40 Hz lies in the front left band, so no point is averaged and the expected
    // level is -800 dB.
    const std::vector<double> high{30, 40};  // no point inside 300-3000 Hz
    const std::vector<double> one{1, 1};
    // The level -49 dB passes and -51 dB fails, so the lower limit lies between them, and 141 dB
    // lies above the upper limit.
    for (auto& r : std::vector<row>{
             {curve_at(-49.0), -49.0, false},
             {curve_at(-51.0), -51.0, true},
             {curve_at(141.0), 141.0, true},
             {vyk::CCurve(2, 0, vyk::cv_polar, one.data(), one.data(), high.data()), -800.0, true},  // empty band
         }) {
        log.clear();
        // Presetting the text shows whether the helper renamed the caller's curve to "bad level".
        r.curve.m_Text = "measured";
        double level = 0.0;
        vyk::calculations::speaker_level_helper step(env.args());
        step(r.curve, profile(), s::front_left(), level);
        EXPECT_NEAR(level, r.db, 1e-9);
        EXPECT_EQ(r.curve.m_Text, r.bad ? "bad level" : "measured") << r.db;
        EXPECT_EQ(log.text().find("got weird level in sensitivty meas for Profile 1[Front Left]") != std::string::npos,
                  r.bad);
        // The level line is logged for every row, plausible or not.
        EXPECT_NE(log.text().find("Profile 1[Front Left] level = "), std::string::npos);
    }
}

TEST(compute_levels, chooses_reference_and_trims) {
    struct row {
        const char* what;
        int mode;
        double steps;
        double first;
        double second;
        double reference;
        double first_trim;
        double second_trim;
    };
    for (const auto& r : {
             // In mode 1, levels 70 and 74 can reach the nominal 75, so the trims are 75 − 70 = 5
             // and 75 − 74 = 1. Levels 60 and 64 cannot reach it, and the reference becomes 62,
             // midway between them.
             row{"nominal reachable", 1, 1.0, 70.0, 74.0, 75.0, 5.0, 1.0},
             row{"nominal out of reach", 1, 1.0, 60.0, 64.0, 62.0, 2.0, -2.0},
             // The nominal reference stays while distance, 1 dB of margin and half
             // the spread stay below half the range (12 dB).
             row{"out of reach by the margin", 1, 1.0, 63.2, 64.2, 64.0, 1.0, 0.0},   // 11.3 + 1 + 0.5
             row{"out of reach at exactly half the range", 1, 1.0, 64.0, 64.0, 64.0, 0.0, 0.0},  // 11 + 1
             row{"reachable inside the margin", 1, 1.0, 64.5, 64.5, 75.0, 11.0, 11.0},  // 10.5 + 1
             row{"out of reach by the spread", 1, 1.0, 62.6, 67.4, 65.0, 2.0, -2.0},   // 10 + 1 + 2.4
             row{"reachable with half the spread", 1, 1.0, 64.5, 66.5, 75.0, 11.0, 9.0},  // 9.5 + 1 + 1
             row{"lowest level", 0, 1.0, 70.0, 74.0, 70.0, 0.0, -4.0},
             row{"half dB steps", 1, 2.0, 73.7, 74.3, 75.0, 1.5, 0.5},
             row{"trims limited to the range", 0, 1.0, 50.0, 100.0, 50.0, 0.0, -24.0},
         }) {
        environment env;
        env.parameters.level_mode = r.mode;
        env.parameters.level_steps_per_db = r.steps;
        vyk::testing::log_capture log("calculation_test");
        auto curves = curves_at({{s::front_left(), r.first}, {s::front_right(), r.second}});
        const levels_t levels = compute_levels(env.args(), curves, profile());
        EXPECT_NEAR(levels.reference_level.db_spl, r.reference, 1e-9) << r.what;
        // compute_levels always leaves the reference offset at 0.
        EXPECT_EQ(levels.reference_level.db_offset, 0.0) << r.what;
        ASSERT_EQ(levels.speaker_level.size(), 2u) << r.what;
        EXPECT_EQ(levels.speaker_level.entries()[0].first, s::front_left());
        EXPECT_NEAR(levels.speaker_level.entries()[0].second.db_spl, r.first, 1e-9) << r.what;
        EXPECT_EQ(levels.speaker_level.entries()[0].second.db_offset, r.first_trim) << r.what;
        EXPECT_EQ(levels.speaker_level.entries()[1].second.db_offset, r.second_trim) << r.what;
        // The calibration message is expected only in mode 1, when the reference moved away from
        // 75.
        const bool calibrated = r.mode == 1 && r.reference != 75.0;
        EXPECT_EQ(log.text().find("has been calibrated to " + std::to_string(static_cast<int>(r.reference)) +
                                  " dB SPL because 75 dB reference could not be set") != std::string::npos,
                  calibrated)
            << r.what;
    }
}

TEST(get_reference_level, honours_the_reference_speakers_and_falls_back_to_all_when_none_was_measured) {
    environment env;
    const vyk::calculations::speaker_level_list levels{{s::front_left(), {70.0, 0.0}}, {s::front_right(), {74.0, 0.0}}};
    struct row {
        int mode;
        std::vector<const vyk::speaker*> reference_speakers;
        double reference;
    };
    // In mode 0 the lowest level among the reference speakers wins. When no reference speaker was
    // measured, every speaker counts. Mode 1 gives 75 whatever the list holds.
    for (const auto& r : {
             row{0, {}, 70.0},
             row{0, {s::front_right()}, 74.0},
             row{0, {s::surround_left()}, 70.0},  // not measured: every speaker decides
             row{1, {s::surround_left()}, 75.0},
         }) {
        env.parameters.level_mode = r.mode;
        env.parameters.reference_speakers = r.reference_speakers;
        // Unlike the other calls, this one takes the log and parameters directly, not env.args().
        const level_t reference = vyk::calculations::get_reference_level(env.log, env.parameters, levels, profile());
        EXPECT_EQ(reference, (level_t{r.reference, 0.0})) << r.mode << " " << r.reference_speakers.size();
    }
}

TEST(compute_levels, a_profile_without_speakers_gets_the_nominal_reference_in_mode_1_and_0_otherwise) {
    // With no speakers, mode 1 still gives the nominal 75 and every other mode shown gives 0.
    // Refilling an empty levels_t behaves the same.
    for (const auto& [mode, reference] : {std::pair{1, 75.0}, std::pair{0, 0.0}, std::pair{2, 0.0}}) {
        environment env;
        env.parameters.level_mode = mode;
        speaker_curves none;
        const levels_t levels = compute_levels(env.args(), none, profile());
        EXPECT_EQ(levels, (levels_t{{reference, 0.0}, {}})) << mode;
        EXPECT_EQ(fill_missing_levels(env.args())(levels_t{}, none, profile()), (levels_t{{reference, 0.0}, {}}))
            << mode;
    }
}

TEST(compute_levels, a_failing_level_measurement_surfaces_after_the_others_finished) {
    // Implausible levels go to the debug writer; this one fails for the short
    // curve and is slow for the others.
    struct failing_writer : vyk::CCurveWriter {
        // The two-point curve throws. Every other curve sleeps 50 ms before it is counted, so an
        // exception that escaped before the other measurements ended would leave the count below
        // 2.
        void write(vyk::CCurve& curve) override {
            if (curve.size() == 2) {
                throw std::runtime_error("writer failed");
            }
            std::this_thread::sleep_for(50ms);
            ++finished;
        }
        // The count is atomic in case the writer is called from more than one thread.
        std::atomic<int> finished{0};
    } writer;
    writer_swap swap(&writer);
    environment env;
    const std::vector<double> x{1000, 2000};
    // Magnitudes of 1e-4 give about -80 dB, an implausible level, so this curve reaches the writer
    // too.
    const std::vector<double> tiny{1e-4, 1e-4};
    speaker_curves curves;
    curves.insert_or_assign(s::front_left(), curve_at(-80.0));
    curves.insert_or_assign(s::center(), vyk::CCurve(2, 0, vyk::cv_polar, tiny.data(), tiny.data(), x.data()));
    curves.insert_or_assign(s::front_right(), curve_at(-80.0));
    try {
        compute_levels(env.args(), curves, profile());
        FAIL() << "a failed level measurement became a level";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "writer failed");
    }
    // Both slow curves must have finished before the writer's exception reached the caller.
    EXPECT_EQ(writer.finished, 2);

    // Refilling measures the new speakers the same way.
    writer.finished = 0;
    // Refilling from empty levels measures all three speakers again, so it must also rethrow only
    // after both slow curves have been counted.
    EXPECT_THROW(fill_missing_levels(env.args())(levels_t{}, curves, profile()), std::runtime_error);
    EXPECT_EQ(writer.finished, 2);
}

TEST(fill_missing_levels, keeps_known_levels_and_the_users_trims_and_measures_new_speakers) {
    environment env;
    // Before: reference 75, the front left at 72 trimmed by hand to +4 (the
    // automatic trim was +3). The front right is new and measures 70.
    const levels_t before{{75.0, 0.5}, {{s::front_left(), {72.0, 4.0}}}};
    // The new 60 dB curve for front left must be ignored because front left already has a level.
    auto curves = curves_at({{s::front_left(), 60.0}, {s::front_right(), 70.0}});
    vyk::testing::log_capture log("calculation_test");
    const levels_t after = fill_missing_levels(env.args())(before, curves, profile());
    EXPECT_NEAR(after.reference_level.db_spl, 75.0, 1e-9);
    EXPECT_EQ(after.reference_level.db_offset, 0.5);
    ASSERT_EQ(after.speaker_level.size(), 2u);
    EXPECT_EQ(after.speaker_level.at(s::front_left()), (level_t{72.0, 4.0}));  // not measured again
    EXPECT_NEAR(after.speaker_level.at(s::front_right()).db_spl, 70.0, 1e-9);
    // The new speaker gets the automatic trim 75 − 70 = 5, without the user's +1 adjustment.
    EXPECT_EQ(after.speaker_level.at(s::front_right()).db_offset, 5.0);
    // The kept speaker's automatic trim would be 75 − 72 = 3, and the user's 4 is logged as an
    // adjustment of 1.
    EXPECT_NE(log.text().find("would_have_chosen: 3"), std::string::npos);
    EXPECT_NE(log.text().find("adjustment: 1"), std::string::npos);
}

TEST(fill_missing_levels, refilled_trims_are_not_limited_to_the_range) {
    environment env;
    env.parameters.level_mode = 0;
    auto curves = curves_at({{s::front_left(), 50.0}, {s::front_right(), 100.0}});
    const levels_t after = fill_missing_levels(env.args())(levels_t{}, curves, profile());
    // In mode 0 the reference is 50, and the trim of −50 is kept, where compute_levels would hold
    // it at −24.
    EXPECT_EQ(after.speaker_level.at(s::front_right()).db_offset, -50.0);
}

TEST(fill_missing_levels_for_profiles, refills_every_profile_with_curves_and_drops_the_others) {
    namespace p = vyk::speaker_profiles;
    environment env;
    // Profile 2 has curves but no levels, profile 3 has levels but no curves, and profile 1 has
    // both. The output must follow the order of the curves and leave out profile 3.
    vyk::calculations::profile_curves_t curves;
    curves.insert_or_assign(p::profile_2(), curves_at({{s::center(), 74.0}}));
    curves.insert_or_assign(p::profile_1(), curves_at({{s::front_left(), 70.0}, {s::front_right(), 74.0}}));
    vyk::calculations::profile_levels_t levels;
    levels.insert_or_assign(p::profile_3(), levels_t{{75.0, 0.0}, {{s::center(), {70.0, 5.0}}}});
    levels.insert_or_assign(p::profile_1(), levels_t{{75.0, 0.0}, {{s::front_left(), {70.0, 6.0}}}});
    const auto out = vyk::calculations::fill_missing_levels_for_profiles(env.args(), levels, curves);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, p::profile_2());
    EXPECT_EQ(out.entries()[1].first, p::profile_1());
    // Profile 2's center measures 74, so its trim is 75 − 74 = 1.
    EXPECT_EQ(out.at(p::profile_2()).speaker_level.at(s::center()).db_offset, 1.0);
    EXPECT_EQ(out.at(p::profile_1()).speaker_level.at(s::front_left()).db_offset, 6.0);  // 5 + (6 - 5)
    EXPECT_EQ(out.at(p::profile_1()).speaker_level.at(s::front_right()).db_offset, 1.0);
}

namespace {

/// A curve 1/48 octave apart from 10 Hz to 20 kHz whose magnitude at f is
/// `magnitude(f)`.
vyk::CCurve take_shaped_by(const std::function<double(double)>& magnitude) {
    std::vector<double> x;
    // Each step multiplies by 2^(1/48), so the grid is evenly spaced on a log scale.
    for (double f = 10.0; f <= 20000.0; f *= std::pow(2.0, 1.0 / 48.0)) x.push_back(f);
    std::vector<double> a(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) a[i] = magnitude(x[i]);
    const std::vector<double> b(x.size(), 0.0);
    return vyk::CCurve(x.size(), 0, vyk::cv_polar, a.data(), b.data(), x.data());
}

// Converts dB to an amplitude ratio; for example, from_db(-120) is 1e-6.
double from_db(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace

TEST(require_signal, names_the_speaker_whose_band_holds_signal_in_too_few_points_or_too_faintly) {
    // Each shape is given the band of the speaker it stands for; the other
    // speakers hold a real take at 75 dB.
    using band = std::pair<double, double>;
    struct row {
        const char* what;
        std::function<double(double, band)> magnitude;
        bool refused;
    };
    const auto level = [](double db) { return [db](double, band) { return from_db(db); }; };
    // Gives f's position within the band on a log scale: 0 at the lower edge and 1 at the upper
    // edge.
    const auto log_share = [](double f, band b) { return std::log(f / b.first) / std::log(b.second / b.first); };
    const row rows[] = {
        {"a real take", level(75.0), false},
        // Around the floor (-120 dB): a move of one order of magnitude (20 dB)
        // either way turns one of these.
        {"a take 10 dB above the floor", level(-110.0), false},
        {"a take 10 dB below the floor", level(-130.0), true},
        {"a real take scaled by -250 dB", level(75.0 - 250.0), true},
        {"silence", level(-800.0), true},
        {"signal at one point of the band",
         [](double f, band b) {
             // Allows only the points within 1/96 octave of the band's geometric middle. That
             // window is 1/48 octave wide, the grid spacing, so it holds about one point.
             return std::fabs(std::log2(f / std::sqrt(b.first * b.second))) < 1.0 / 96.0 ? from_db(75.0) : 0.0;
         },
         true},
        {"signal over the middle two thirds of the band",
         [&](double f, band b) { return std::fabs(log_share(f, b) - 0.5) < 1.0 / 3.0 ? from_db(75.0) : 0.0; }, true},
        {"signal over all but the lowest twentieth of the band",
         [&](double f, band b) { return log_share(f, b) > 0.05 ? from_db(75.0) : 0.0; }, false},
    };
    // One speaker of each kind, each with its own level band.
    const std::vector<const vyk::speaker*> speakers{s::front_left(), s::subwoofer_1(), s::left_woofer()};
    for (const auto& r : rows) {
        // One speaker of each kind alone, then every speaker: the first one
        // in order is named.
        for (std::size_t which = 0; which <= speakers.size(); ++which) {
            speaker_curves curves;
            for (std::size_t k = 0; k < speakers.size(); ++k) {
                const auto* spkr = speakers[k];
                // When which equals the number of speakers, every speaker is shaped. Otherwise
                // only the speaker at index which is shaped.
                const bool shaped = which == speakers.size() || which == k;
                curves.insert_or_assign(spkr, shaped ? take_shaped_by([&](double f) {
                    return r.magnitude(f, spkr->level_band());
                })
                                                     : curve_at(75.0));
            }
            // No speaker should be named when the row passes. Otherwise the shaped speaker should
            // be named, or front left, the first one, when every speaker is shaped.
            const auto* expected = !r.refused ? nullptr : speakers[which == speakers.size() ? 0 : which];
            const vyk::speaker* named = nullptr;
            try {
                vyk::calculations::require_signal(curves);
            } catch (const vyk::calculations::no_signal_error& e) {
                named = e.silent_speaker();
            }
            // Turns null into "nobody" so that a mismatch still prints readable names.
            const auto name = [](const vyk::speaker* spkr) {
                return spkr == nullptr ? std::string("nobody") : std::string(spkr->name());
            };
            EXPECT_EQ(name(named), name(expected)) << r.what << ", shaped: "
                                       << (which == speakers.size() ? "every speaker" : speakers[which]->name());
        }
    }
}
