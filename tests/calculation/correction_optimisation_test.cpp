/*
 * Tests the correction-optimisation calculation, going by what each check requires of it. It
 * covers how a speaker's or subwoofer's correction band is bounded by its crossover or roll-off,
 * the microphone range and the device's EQ range, and which design options each speaker kind
 * yields. It checks that optimize_speaker shapes a correction equal to target minus measured as
 * the device plays it, and that optimize designs every speaker with its own section count, logs
 * per-speaker and RMS errors, and handles missing or empty inputs. It also checks that
 * design_cache makes each distinct design once, keyed on every input, and rethrows a failed
 * design's exception to every caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/correction_optimisation.h"
#include "calculation_fixture.h"
#include "design_fixture.h"
#include "log_capture.h"
#include "model/sampling_frequency.h"

using calculation_fixture::flat_curve;
using calculation_fixture::profile;
using calculation_fixture::speaker_info;
using calculation_fixture::subwoofer_info;
using design_fixture::fs;
using vyk::CCurve;
using vyk::customization_info;
using vyk::level_t;
using vyk::speaker_info_t;
using vyk::subwoofer_info_t;
using vyk::calculations::correction_band;
using vyk::calculations::optimization_result;
using vyk::calculations::optimize;
using vyk::calculations::optimize_speaker;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
// The optimize_speaker tests build their targets at 75.0 to match this level. In the cache test,
// level_t{76.0, 1.0} is a different level and so yields new targets and a new design.
const level_t ref_level{74.0, 1.0};  // target level 75 dB
// This range is wide enough that speaker and device limits, not the microphone, bound most bands
// below.
const std::pair<double, double> microphone{10.0, 22000.0};

/// Gives some speakers their own section counts, the others the device's.
class sections_context : public calculation_fixture::offering_context {
public:
    // The speaker profile and measurement context are ignored; only the speaker pointer selects an
    // override.
    int available_filter_count(const vyk::speaker_profile*, const vyk::speaker* spkr, const vyk::measurement_context&,
                               int n) const override {
        // find gives null for a speaker with no entry, so that speaker keeps n. As the optimize
        // test shows, n is the 4 set by filter_count.
        const int* count = counts.find(spkr);
        return count != nullptr ? *count : n;
    }

    // Center defaults to 2 sections; a test may overwrite this, even with a negative count.
    vyk::dictionary<const vyk::speaker*, int> counts{{s::center(), 2}};
};

struct sections_environment : calculation_fixture::environment {
    // Two rates are offered; the optimize logs report 48000 Hz.
    sections_environment() {
        namespace f = vyk::sampling_frequencies;
        parameters.sampling_frequencies = {f::khz_44_1(), f::khz_48()};
        parameters.min_eq_hz = 15.0;
        parameters.max_eq_hz = 20000.0;
        // This is the section count that speakers without an override in counts receive.
        parameters.filter_count = 4;
    }
    // The args hold pointers into this environment, so it must outlive any calculator built from
    // them.
    vyk::calculations::calculator_base_args args() { return {&pool, &log, &parameters, &context}; }

    sections_context context;
};

// Only the EQ limits are set; every other parameter keeps its default.
vyk::profile_dsp_parameters device(double min_eq, double max_eq) {
    vyk::profile_dsp_parameters p;
    p.min_eq_hz = min_eq;
    p.max_eq_hz = max_eq;
    return p;
}

/// A curve at `db` with some ripple, in dB form (a balanced curve).
CCurve rippled_at(double db) {
    // The flat curve supplies the frequency grid; its values are overwritten below.
    CCurve curve = flat_curve(1.0);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Each point's dB is db + 1.5·sin(0.9·i), stored as linear magnitude. For example, i = 0
        // gives exactly db, and the ripple stays within ±1.5 dB.
        curve.m_cvData.RealVect[i] = std::pow(10.0, (db + 1.5 * std::sin(0.9 * static_cast<double>(i))) / 20.0);
    }
    // Converting to polar dB leaves RealVect in dB, which is what the correction checks subtract
    // from.
    curve.m_cvData.to_polar_db();
    return curve;
}

customization_info customization() {
    customization_info c;
    // The subwoofer test expects this 3 dB to be added to the measurement before the design.
    c.room_curve.room_gain_level = 3.0;
    // Fronts are crossed over at 80 Hz; centers roll off second-order at 40 Hz; subwoofers cross
    // at 100 Hz with a 20 Hz min EQ, going by the band rows below.
    c.speaker_combination_infos.insert_or_assign(c::fronts(), speaker_info(80, 0));
    c.speaker_combination_infos.insert_or_assign(c::centers(), speaker_info(40, 3));
    c.subwoofer_combination_infos.insert_or_assign(c::subwoofers(), subwoofer_info(100, 20));
    return c;
}

/// dB of the analogue second-order Butterworth high-pass at fx (the
/// normalised digital crossover follows it to within 1e-6 dB at 48 kHz).
double highpass_db(double f, double fx) { return -10.0 * std::log10(1.0 + std::pow(fx / f, 4.0)); }

/// Expects the shaped correction to be target - measured (dB) at every point
/// of [low, high], where the design's tapers leave it alone.
template <class Measured>
void expect_correction_is_target_over(const CCurve& correction, const CCurve& target, Measured measured_db,
                                      double low, double high) {
    // Points are compared index by index, so both curves must share the same grid.
    ASSERT_EQ(correction.size(), target.size());
    std::size_t checked = 0;
    for (std::size_t i = 0; i < correction.size(); ++i) {
        const double f = correction.m_ivIndex.values[i];
        if (f >= low && f <= high) {
            // The expected value is computed in dB. With highpass_db at 120 Hz and fx 80, the
            // measured value drops by 10·log10(1 + 0.1975) ≈ 0.78 dB.
            EXPECT_NEAR(correction.m_cvData.RealVect[i], target.m_cvData.RealVect[i] - measured_db(i, f), 1e-6) << f;
            ++checked;
        }
    }
    // At least eleven points must fall in the range, so a range that misses the grid cannot pass
    // vacuously.
    EXPECT_GT(checked, 10u);
}

}  // namespace

TEST(correction_band, follows_the_speakers_crossover_or_roll_off_inside_the_microphone_and_device_ranges) {
    struct row {
        const char* what;
        speaker_info_t info;
        std::pair<double, double> microphone;
        vyk::profile_dsp_parameters device;
        double low;
        double high;
    };
    // The expected low is the highest of the speaker's own start, the microphone's low and the
    // device's min EQ: a 60 Hz microphone lifts 57 to 60, and a 70 Hz device lifts it to 70. The
    // high works the same way, taking the lowest of the speaker's top, the microphone's top and
    // the device's max EQ.
    for (const auto& r : {
             row{"crossed over at 80 Hz", speaker_info(80, 0), {10, 22000}, device(15, 20000), 57, 5000},
             row{"the microphone starts higher", speaker_info(80, 0), {60, 22000}, device(15, 20000), 60, 5000},
             row{"the device starts higher", speaker_info(80, 0), {10, 22000}, device(70, 20000), 70, 5000},
             row{"full range without roll-off", speaker_info(40, 1), {10, 22000}, device(12, 20000), 15, 5000},
             row{"full range, the device starts higher", speaker_info(40, 1), {10, 22000}, device(20, 20000), 20,
                 5000},
             row{"second-order roll-off at 40 Hz", speaker_info(40, 3), {10, 22000}, device(15, 20000), 28, 5000},
             row{"first-order roll-off at 50 Hz", speaker_info(50, 2), {10, 22000}, device(15, 20000), 34, 5000},
             row{"the microphone ends lower", speaker_info(80, 0, 16000), {10, 12000}, device(15, 20000), 57, 12000},
             row{"the device ends lower", speaker_info(80, 0, 16000), {10, 22000}, device(15, 10000), 57, 10000},
         }) {
        // Exact equality is used, so the bounds must come out as these exact values.
        const auto band = correction_band(r.info, r.microphone, r.device);
        EXPECT_EQ(band.first, r.low) << r.what;
        EXPECT_EQ(band.second, r.high) << r.what;
    }
}

// Lows are the subwoofer's min EQ a quarter octave down, e.g. 20·2^-0.25 ≈ 16.82 Hz. A microphone
// starting at 18 Hz lifts that low to 18, and a device ending at 250 Hz caps the high.
TEST(correction_band, of_a_subwoofer_spans_its_eq_range_up_to_half_an_octave_above_its_crossover) {
    struct row {
        const char* what;
        subwoofer_info_t info;
        std::pair<double, double> microphone;
        vyk::profile_dsp_parameters device;
        double low;
        double high;
    };
    const double sqrt2 = std::sqrt(2.0);
    // Multiplying by 2^-0.25 lowers a frequency by a quarter octave; multiplying by sqrt2 raises
    // it by half an octave.
    const double quarter_down = std::pow(2.0, -0.25);
    for (const auto& r : {
             row{"crossover 100 Hz", subwoofer_info(100, 20), {10, 22000}, device(12, 20000), 20 * quarter_down,
                 160 * sqrt2},
             row{"crossover 200 Hz", subwoofer_info(200, 20), {10, 22000}, device(12, 20000), 20 * quarter_down,
                 200 * sqrt2},
             row{"the device ends at 250 Hz", subwoofer_info(200, 20), {10, 22000}, device(12, 250),
                 20 * quarter_down, 250},
             row{"min EQ 10 Hz", subwoofer_info(100, 10), {10, 22000}, device(12, 20000), 15 * quarter_down,
                 160 * sqrt2},
             row{"the microphone starts at 18 Hz", subwoofer_info(100, 20), {18, 22000}, device(12, 20000), 18,
                 160 * sqrt2},
         }) {
        const auto band = correction_band(r.info, r.microphone, r.device);
        // A tolerance is needed because these bounds are products of irrational factors.
        EXPECT_NEAR(band.first, r.low, 1e-12) << r.what;
        EXPECT_NEAR(band.second, r.high, 1e-12) << r.what;
    }
}

TEST(correction_design_options, follow_the_speakers_kind_and_crossover) {
    struct row {
        const char* what;
        vyk::CDSPEngine::design_options options;
        bool below_from_curve;
        bool above_from_curve;
        bool taper_ends_at_fl;
    };
    const subwoofer_info_t sub = subwoofer_info(80, 20);
    // The second argument selects the context, as the row names show: 0 is a subwoofer
    // combination, 1 stands alone, and 2 has its own woofer section.
    for (const auto& r : {
             row{"crossed-over speaker", vyk::calculations::correction_design_options(speaker_info(80, 0), 1), true,
                 false, false},
             row{"full-range speaker", vyk::calculations::correction_design_options(speaker_info(40, 1), 1), false,
                 false, true},
             row{"rolling-off speaker", vyk::calculations::correction_design_options(speaker_info(40, 3), 1), false,
                 false, true},
             row{"speaker of a subwoofer combination", vyk::calculations::correction_design_options(speaker_info(80, 0), 0),
                 false, true, true},
             row{"speaker with its own woofer", vyk::calculations::correction_design_options(speaker_info(80, 0), 2),
                 false, false, true},
             row{"subwoofer", vyk::calculations::correction_design_options(sub, 1), true, false, false},
             row{"subwoofer of a subwoofer combination", vyk::calculations::correction_design_options(sub, 0), false,
                 true, true},
             row{"subwoofer section of a speaker", vyk::calculations::correction_design_options(sub, 2), false, false,
                 true},
         }) {
        EXPECT_EQ(r.options.level_below_from_curve, r.below_from_curve) << r.what;
        EXPECT_EQ(r.options.level_above_from_curve, r.above_from_curve) << r.what;
        EXPECT_EQ(r.options.low_taper_ends_at_fl, r.taper_ends_at_fl) << r.what;
        // Neither reduced limit is set for any of these kinds.
        EXPECT_FALSE(r.options.reduced_max_q) << r.what;
        EXPECT_FALSE(r.options.reduced_boost_ceiling) << r.what;
    }
}

TEST(optimize_speaker, designs_a_crossed_over_speaker_against_its_curve_through_the_crossover) {
    sections_environment env;
    // The balanced curve sits 6 dB over the 75 dB target, so even its ripple peaks and troughs
    // need cutting.
    const CCurve balanced = rippled_at(81.0);  // above the target: every correction is a cut
    const customization_info cust = customization();
    const speaker_info_t& info = cust.speaker_combination_infos.at(c::fronts());
    optimize_speaker::optimization_payload<speaker_info_t> payload;
    payload.info = &info;
    payload.balanced = &balanced;
    payload.kind = 1;
    payload.sections = 3;
    payload.spkr = s::front_left();
    payload.reference = ref_level;
    payload.room = cust.room_curve;
    payload.microphone_range = microphone;
    payload.fs = fs;
    // optimize_speaker is built from the environment's args and then called once with the payload.
    const optimize_speaker::result r = optimize_speaker(env.args())(payload);

    EXPECT_EQ(r.spkr, s::front_left());
    EXPECT_EQ(r.filter.sections.size(), 3u);
    // The design must reduce the error it reports.
    EXPECT_LT(r.error_after, r.error_before);
    // Inside the band, away from its tapers, the shaped correction is the
    // target over the measurement as the device plays it: through the
    // crossover high-pass.
    const CCurve target = vyk::AutoDetector(fs).SpeakerTarget(balanced, info, 75.0, payload.room);
    // The 120–3000 Hz check range lies inside the 57–5000 Hz band of an 80 Hz crossover, clear of
    // the tapers at both ends.
    expect_correction_is_target_over(
        r.correction, target,
        [&](std::size_t i, double f) { return balanced.m_cvData.RealVect[i] + highpass_db(f, 80.0); }, 120.0,
        3000.0);
}

TEST(optimize_speaker, raises_a_subwoofer_by_the_room_gain_before_designing) {
    sections_environment env;
    const CCurve balanced = rippled_at(84.0);
    const customization_info cust = customization();
    const subwoofer_info_t& info = cust.subwoofer_combination_infos.at(c::subwoofers());
    optimize_speaker::optimization_payload<subwoofer_info_t> payload;
    payload.info = &info;
    payload.balanced = &balanced;
    payload.kind = 0;
    payload.sections = 2;
    payload.spkr = s::subwoofer();
    payload.reference = ref_level;
    payload.room = cust.room_curve;
    payload.microphone_range = microphone;
    payload.fs = fs;
    // kind 0 marks a member of a subwoofer combination, as in the design-options rows.
    const optimize_speaker::result r = optimize_speaker(env.args())(payload);

    EXPECT_EQ(r.filter.sections.size(), 2u);
    const CCurve target = vyk::AutoDetector(fs).SubwooferTarget(balanced, info, 75.0, payload.room);
    // The measurement is raised by the 3 dB room gain from customization(), not by a high-pass,
    // and checked over 20–150 Hz.
    expect_correction_is_target_over(
        r.correction, target, [&](std::size_t i, double) { return balanced.m_cvData.RealVect[i] + 3.0; }, 20.0,
        150.0);
}

TEST(optimize, designs_every_speaker_with_its_section_count_and_logs_the_improvement) {
    sections_environment env;
    vyk::testing::log_capture log("calculation_test");
    speaker_curves balanced;
    balanced.insert_or_assign(s::subwoofer(), rippled_at(84.0));
    balanced.insert_or_assign(s::front_left(), rippled_at(80.0));
    balanced.insert_or_assign(s::center(), rippled_at(79.0));
    // With no design cache passed, every speaker is designed on its own.
    const optimization_result r = optimize(env.args())(balanced, microphone, ref_level, customization(), profile());

    ASSERT_EQ(r.filter_sets.size(), 3u);
    ASSERT_EQ(r.correction_curves.size(), 3u);
    // The filter sets must iterate in exactly this speaker order.
    const std::vector<const vyk::speaker*> order{s::subwoofer(), s::front_left(), s::center()};
    auto expected = order.begin();
    for (const auto& entry : r.filter_sets) {
        EXPECT_EQ(entry.first, *expected++);
    }
    // Subwoofer and front left take the device's 4 sections; center takes the 2 from
    // sections_context.
    EXPECT_EQ(r.filter_sets.at(s::subwoofer()).sections.size(), 4u);
    EXPECT_EQ(r.filter_sets.at(s::front_left()).sections.size(), 4u);
    EXPECT_EQ(r.filter_sets.at(s::center()).sections.size(), 2u);
    EXPECT_LT(r.error_after, r.error_before);

    // The record's errors are the RMS of the speakers' errors.
    const std::string text = log.text();
    EXPECT_NE(text.find("After optimizing 'Profile 1 Subwoofer' @ 48000 Hz, error improved from "), std::string::npos)
        << text;
    EXPECT_NE(text.find("After optimizing 'Profile 1 Center' @ 48000 Hz"), std::string::npos) << text;
    EXPECT_NE(text.find("After optimizing Profile 1 @ 48000 Hz, overall RMS error improved from"), std::string::npos)
        << text;
    EXPECT_NE(text.find("% improvement)"), std::string::npos) << text;
    // Four decimals of each speaker's errors, as logged, give the record's RMS.
    const std::regex line(R"(After optimizing '[^']+' @ 48000 Hz, error improved from ([0-9.]+) to ([0-9.]+)\.)");
    double before = 0.0, after = 0.0;
    int speakers = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        before += std::pow(std::stod((*it)[1]), 2);
        after += std::pow(std::stod((*it)[2]), 2);
        ++speakers;
    }
    ASSERT_EQ(speakers, 3);
    // The tolerance matches the four logged decimals. Logged errors of 0.5, 0.3 and 0.4, for
    // example, give sqrt((0.25 + 0.09 + 0.16) / 3) ≈ 0.408.
    EXPECT_NEAR(r.error_before, std::sqrt(before / 3.0), 1e-4);
    EXPECT_NEAR(r.error_after, std::sqrt(after / 3.0), 1e-4);
}

TEST(optimize, needs_an_info_for_every_speakers_combination) {
    sections_environment env;
    speaker_curves balanced;
    balanced.insert_or_assign(s::front_left(), rippled_at(80.0));
    balanced.insert_or_assign(s::subwoofer(), rippled_at(80.0));
    customization_info cust = customization();
    // Without a subwoofer info the call throws, even though the front's info is present.
    cust.subwoofer_combination_infos.clear();
    EXPECT_THROW(optimize(env.args())(balanced, microphone, ref_level, cust, profile()), std::out_of_range);
    cust = customization();
    cust.speaker_combination_infos.clear();
    EXPECT_THROW(optimize(env.args())(balanced, microphone, ref_level, cust, profile()), std::out_of_range);
}

TEST(optimize, a_speaker_left_without_sections_gets_a_gain_only) {
    // A family that takes sections away from reassigned channels can end
    // below zero.
    sections_environment env;
    // A negative count must behave as zero sections, not fail.
    env.context.counts.insert_or_assign(s::center(), -2);
    speaker_curves balanced;
    balanced.insert_or_assign(s::center(), rippled_at(79.0));
    const optimization_result r = optimize(env.args())(balanced, microphone, ref_level, customization(), profile());
    EXPECT_TRUE(r.filter_sets.at(s::center()).sections.empty());
    // The speaker still gets a gain, since only its sections are dropped.
    EXPECT_GT(r.filter_sets.at(s::center()).gain, 0.0);
}

TEST(optimize, a_profile_without_speakers_gives_an_empty_record) {
    sections_environment env;
    // With no curves, the RMS over zero speakers is reported as 0 rather than failing.
    const optimization_result r = optimize(env.args())({}, microphone, ref_level, customization(), profile());
    EXPECT_TRUE(r.filter_sets.empty());
    EXPECT_EQ(r.error_before, 0.0);
    EXPECT_EQ(r.error_after, 0.0);
}

TEST(improvement_percent, is_rounded_down_to_a_tenth) {
    // Here the improvement is (before − after) / before · 100: 1.5 / 2 gives 75, and 0.3333 gives
    // 33.33, which drops to 33.3.
    EXPECT_DOUBLE_EQ(vyk::calculations::improvement_percent(2.0, 0.5), 75.0);
    EXPECT_NEAR(vyk::calculations::improvement_percent(1.0, 0.6667), 33.3, 1e-9);
    // A zero before-error gives 0 instead of dividing by zero.
    EXPECT_EQ(vyk::calculations::improvement_percent(0.0, 0.0), 0.0);
}

TEST(optimize, makes_each_distinct_design_once_for_every_profile_that_shares_the_calculation) {
    sections_environment env;
    vyk::calculations::design_cache designs;
    speaker_curves same;
    same.insert_or_assign(s::front_left(), rippled_at(80.0));
    same.insert_or_assign(s::front_right(), rippled_at(80.0));
    const optimization_result first =
        optimize(env.args())(same, microphone, ref_level, customization(), profile(), &designs);
    // Front left and front right have identical curves and the same info, so a single design
    // serves both.
    EXPECT_EQ(designs.designs_made(), 1u);
    EXPECT_EQ(first.filter_sets.at(s::front_right()), first.filter_sets.at(s::front_left()));

    // Another profile: the same front left, a front right measured 1 dB up.
    speaker_curves other = same;
    // Only front right changes; front left's key stays the same across both profiles.
    other.at(s::front_right()) = rippled_at(81.0);
    const optimization_result second = optimize(env.args())(other, microphone, ref_level, customization(),
                                                            vyk::speaker_profiles::profile_2(), &designs);
    // Only front right's new curve needs a new design; front left reuses the cached one.
    EXPECT_EQ(designs.designs_made(), 2u);
    EXPECT_EQ(second.filter_sets.at(s::front_left()), first.filter_sets.at(s::front_left()));
    // A run without the cache serves as the reference that the cached results must match.
    const optimization_result alone = optimize(env.args())(other, microphone, ref_level, customization(), profile());
    EXPECT_EQ(second.filter_sets.at(s::front_right()), alone.filter_sets.at(s::front_right()));
    EXPECT_NE(second.filter_sets.at(s::front_right()), first.filter_sets.at(s::front_right()));
    EXPECT_EQ(second.correction_curves.at(s::front_right()).m_cvData.RealVect,
              alone.correction_curves.at(s::front_right()).m_cvData.RealVect);

    // Another target level makes other targets.
    optimize(env.args())(same, microphone, level_t{76.0, 1.0}, customization(), profile(), &designs);
    EXPECT_EQ(designs.designs_made(), 3u);
}

namespace {

using vyk::calculations::design_cache;

/// A make that counts its calls and marks its result with the count.
struct counting_make {
    int calls = 0;
    optimize_speaker::result operator()() {
        optimize_speaker::result r;
        // The result records which call made it, so a caller can tell a cached result from a fresh
        // one.
        r.error_before = ++calls;
        return r;
    }
};

/// One curve of eight points; `level` tells curves apart.
CCurve eight_points(double level) { return CCurve::flat_log_grid(8, 20000.0, level); }

struct changed_key {
    const char* field;
    // Each row's change edits either the key or the copies of its curves before the lookup.
    void (*change)(design_cache::inputs& key, CCurve& target, CCurve& measured);
};

TEST(design_cache, makes_a_new_design_when_any_one_field_of_its_key_differs) {
    // nextafter makes the smallest possible change, so the key must compare doubles exactly. The
    // last row checks that target and measured are kept in their roles.
    const changed_key rows[] = {
        {"band bottom", [](auto& k, auto&, auto&) { k.band.first = std::nextafter(k.band.first, 0.0); }},
        {"band top", [](auto& k, auto&, auto&) { k.band.second = std::nextafter(k.band.second, 1e9); }},
        {"level below", [](auto& k, auto&, auto&) { k.options.level_below_from_curve = true; }},
        {"level above", [](auto& k, auto&, auto&) { k.options.level_above_from_curve = true; }},
        {"low taper", [](auto& k, auto&, auto&) { k.options.low_taper_ends_at_fl = true; }},
        {"reduced Q", [](auto& k, auto&, auto&) { k.options.reduced_max_q = true; }},
        {"reduced boost", [](auto& k, auto&, auto&) { k.options.reduced_boost_ceiling = true; }},
        {"section count", [](auto& k, auto&, auto&) { ++k.sections; }},
        {"rate", [](auto& k, auto&, auto&) { k.fs = 44100.0; }},
        {"target values", [](auto&, auto& t, auto&) { t.m_cvData.RealVect[5] += 0.5; }},
        {"measured values", [](auto&, auto&, auto& m) { m.m_cvData.RealVect[5] += 0.5; }},
        {"target frequencies",
         [](auto&, auto& t, auto&) { t.m_ivIndex.values[3] = std::nextafter(t.m_ivIndex.values[3], 0.0); }},
        {"measured frequencies",
         [](auto&, auto&, auto& m) { m.m_ivIndex.values[3] = std::nextafter(m.m_ivIndex.values[3], 0.0); }},
        {"target and measured exchanged", [](auto&, auto& t, auto& m) { std::swap(t, m); }},
    };
    for (const changed_key& row : rows) {
        SCOPED_TRACE(row.field);
        const CCurve target = eight_points(75.0);
        const CCurve measured = eight_points(72.0);
        // The key holds target, measured, band, default options, 8 sections and a 48 kHz rate.
        const design_cache::inputs key{&target, &measured, {40.0, 16000.0}, {}, 8, 48000.0};
        design_cache designs;
        counting_make make;
        // std::ref passes the same counter into every lookup, so its count spans all the calls.
        const auto call = [&](const design_cache::inputs& k) { return designs.get(k, std::ref(make)).error_before; };
        EXPECT_EQ(call(key), 1.0);
        // The same inputs in other curve objects: the design made already.
        const CCurve same_target = target;
        const CCurve same_measured = measured;
        // Equal contents in other objects hit the cache, so curves are compared by value, not by
        // address.
        EXPECT_EQ(call({&same_target, &same_measured, key.band, key.options, key.sections, key.fs}), 1.0);

        CCurve other_target = target;
        CCurve other_measured = measured;
        design_cache::inputs other = key;
        row.change(other, other_target, other_measured);
        // The key is re-pointed at the copies the change may have edited.
        other.target = &other_target;
        other.measured = &other_measured;
        EXPECT_EQ(call(other), 2.0);
        EXPECT_EQ(make.calls, 2);
        EXPECT_EQ(designs.designs_made(), 2u);
        // The original key still returns the first design, so the second design did not replace
        // it.
        EXPECT_EQ(call(key), 1.0);
    }
}

TEST(design_cache, a_design_that_fails_fails_every_caller_with_its_exception) {
    const CCurve target = eight_points(75.0);
    const CCurve measured = eight_points(72.0);
    const design_cache::inputs key{&target, &measured, {40.0, 16000.0}, {}, 8, 48000.0};
    design_cache designs;
    int failing_calls = 0;
    const auto failing = [&]() -> optimize_speaker::result {
        ++failing_calls;
        throw std::runtime_error("no design");
    };
    counting_make make;
    for (int caller = 0; caller < 3; ++caller) {
        SCOPED_TRACE(caller);
        try {
            if (caller == 0) {
                // Only the first caller supplies the failing make; later callers offer one that
                // would succeed.
                designs.get(key, failing);
            } else {
                designs.get(key, std::ref(make));
            }
            // This line runs only if get returned instead of throwing.
            ADD_FAILURE() << "the design did not fail";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "no design");
        }
    }
    // The failure is stored with the key: the failing make runs once, and later callers get the
    // same exception without their make ever being called.
    EXPECT_EQ(failing_calls, 1);
    EXPECT_EQ(make.calls, 0);
}

}  // namespace
