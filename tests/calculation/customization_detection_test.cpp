/*
 * Checks the automatic customization detection from measured curves through to its log lines. It
 * covers auto_detect on flat curves, the choice between a user's existing customization and a
 * fresh detection, detection per speaker profile after a reconfiguration, the system-wide room
 * gain fit, and log_cust_info's wording. Each test builds an options_environment, whose
 * options_context gives every speaker combination its crossover option set, and feeds it curves
 * made by curves_of or by hand. Where the outcome is a numeric fit, the test repeats the fit
 * through AutoDetector and compares whole results instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/customization_detection.h"
#include "calculation_fixture.h"
#include "log_capture.h"
#include "model/sampling_frequency.h"

using calculation_fixture::curve_at;
using calculation_fixture::flat_curve;
using calculation_fixture::profile;
using calculation_fixture::speaker_info;
using calculation_fixture::subwoofer_info;
using vyk::customization_info;
using vyk::level_t;
using vyk::room_curve_t;
using vyk::speaker_info_t;
using vyk::subwoofer_info_t;
using vyk::calculations::auto_detect;
using vyk::calculations::auto_detect_with_existing;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
// The level each curve is judged against; curves_of puts every speaker 1 dB above it, at 76 dB. It
// equals reference's 73 + 2, so the direct AutoDetector calls can take it as the target unchanged.
constexpr double level_db = 75.0;
const level_t reference{73.0, 2.0};  // the detection works at db_spl + db_offset

/// Offers each combination its own crossover options; the fronts may play
/// full range from 15 Hz, everything else crosses over at 80 Hz by default.
class options_context : public calculation_fixture::offering_context {
public:
    // Only the fronts get their own set here: id 1, which lets them play full range, a lowest
    // crossover of 60 Hz, and the roll-off candidates 15 to 60 Hz that detected_directly repeats.
    // Tests add more combinations, or flip the fronts' id, through the public options map.
    options_context() {
        options.insert_or_assign(c::fronts(), vyk::crossover_option_set{1, {60}, {15, 20, 30, 40, 60}});
    }
    // The profile argument is ignored, so every profile sees the same sets; any combination
    // missing from options gets the fallback.
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination* combination) const override {
        // find gives a pointer into the map, null when the combination has no entry.
        const auto* set = options.find(combination);
        return set != nullptr ? *set : fallback;
    }

    // Keyed by combination pointer and public so a test can add or edit sets before running the
    // detection.
    vyk::dictionary<const vyk::speaker_combination*, vyk::crossover_option_set> options;
    // Id 0 with an 80 Hz crossover and no roll-off candidates: a combination without its own entry
    // cannot play full range and crosses over at 80 Hz, as the centre does in the second test.
    vyk::crossover_option_set fallback{0, {80}, {}};
};

// An environment whose device offers 44.1, 48 and 32 kHz and whose args hand the detection this
// struct's options_context.
struct options_environment : calculation_fixture::environment {
    options_environment() {
        namespace f = vyk::sampling_frequencies;
        parameters.sampling_frequencies = {f::khz_44_1(), f::khz_48(), f::khz_32()};
        // A 20 kHz device limit; the second test checks that the fronts' max_eq_fs still comes out
        // as 5 kHz, the same limit detected_directly passes as its last argument.
        parameters.max_eq_hz = 20000.0;
    }
    // Built fresh on each call from the members, so a test can change context.options before
    // calling it.
    vyk::calculations::calculator_base_args args() { return {&pool, &log, &parameters, &context}; }

    options_context context;
};

/// Flat curves a little above the target level: loud enough down to the
/// lowest candidate to play full range without a roll-off.
speaker_curves curves_of(const std::vector<const vyk::speaker*>& speakers) {
    speaker_curves out;
    for (const auto* spkr : speakers) {
        // Every speaker gets the same curve at 76 dB, so no speaker shows a roll-off above the
        // lowest candidate of 15 Hz.
        out.insert_or_assign(spkr, curve_at(level_db + 1.0));
    }
    return out;
}

// As a plain number so failures print readably. The log test shows the mapping: 0 is a crossover,
// 1 a flat full-range high pass, and 3 a 2nd-order high pass.
std::int32_t order_of(const speaker_info_t& info) { return static_cast<std::int32_t>(info.high_pass_order_ordinal); }

/// The detector's own view of one combination, for comparison.
speaker_info_t detected_directly(const std::vector<vyk::freq_t>& candidates, bool full_range,
                                 const std::vector<const vyk::CCurve*>& curves, const room_curve_t& room) {
    // Runs AutoDetector for one combination at 48 kHz with level_db as target, the given room
    // curve and a 5000 Hz equalization limit. The second test uses it to reproduce the detection's
    // second pass, so these arguments must match what auto_detect passes for its result to compare
    // equal.
    speaker_info_t info;
    // Handed to OptSpkr as it stands; the comparison in the second test holds only if this is the
    // table the detection itself uses.
    const std::vector<double> q_table{32.5, 30, 27.27, 24.79, 22.54, 20.49, 18.63, 16.93, 15.39, 14.0, 12.72, 11.57,
                                      10.51, 9.56, 8.69, 7.9, 7.18, 6.53, 5.94, 5.4, 4.91, 4.46, 4.05, 3.69, 3.35,
                                      3.05, 2.77, 2.52, 2.29, 2.08, 1.89, 1.72, 1.56, 1.42, 1.29, 1.17, 1.07, 0.97,
                                      0.88, 0.8, 0.73, 0.66, 0.6, 0.55, 0.5};
    return vyk::AutoDetector(48000.0).OptSpkr(info, candidates, q_table, curves, level_db, full_range, room, 5000);
}

}  // namespace

// Fronts hold two measured speakers, but only the first starts a detection ("Info new") and the
// second reuses it ("Info existed"). The result therefore has two combinations, fronts and
// centres, and no subwoofer entry because no subwoofer was measured.
TEST(auto_detect, detects_a_combination_once_and_logs_its_further_speakers_as_existing) {
    options_environment env;
    // Must exist before auto_detect runs, so that it catches the lines written to the
    // "calculation_test" logger.
    vyk::testing::log_capture log("calculation_test");
    const speaker_curves curves = curves_of({s::front_left(), s::front_right(), s::center()});
    const customization_info out = auto_detect(env.args())(curves, reference, profile());

    const std::string text = log.text();
    EXPECT_NE(text.find("Info new. Profile 1:Fronts => Front Left"), std::string::npos) << text;
    EXPECT_NE(text.find("Info existed. Profile 1:Fronts => Front Right"), std::string::npos) << text;
    EXPECT_NE(text.find("Info new. Profile 1:Centers => Center"), std::string::npos) << text;
    // Fails if Front Right was detected a second time instead of sharing the fronts' result.
    EXPECT_EQ(text.find("Info new. Profile 1:Fronts => Front Right"), std::string::npos) << text;
    // Only the presence of the room gain line is checked, since its value comes from the fit.
    EXPECT_NE(text.find("Profile 1 room gain = "), std::string::npos) << text;
    ASSERT_EQ(out.speaker_combination_infos.size(), 2u);
    EXPECT_EQ(out.speaker_combination_infos.begin()->first, c::fronts());
    EXPECT_TRUE(out.subwoofer_combination_infos.empty());
}

TEST(auto_detect, without_subwoofers_a_combination_that_may_play_full_range_is_detected_full_range) {
    options_environment env;
    const speaker_curves curves = curves_of({s::front_left(), s::front_right(), s::center()});
    const customization_info out = auto_detect(env.args())(curves, reference, profile());

    // Flat down to the bottom: the first roll-off candidate, no roll-off.
    const speaker_info_t& fronts = out.speaker_combination_infos.at(c::fronts());
    // Ordinal 1 is a flat high pass, and fx 15 is the lowest of the fronts' candidates; flat
    // curves need no roll-off above it.
    EXPECT_EQ(order_of(fronts), 1);
    EXPECT_EQ(fronts.fx, 15u);
    EXPECT_EQ(fronts.max_eq_fs, 5000u);  // the device's 20 kHz held to 5 kHz
    // The centre may not: crossed over from its crossover list.
    const speaker_info_t& centre = out.speaker_combination_infos.at(c::centers());
    // The centre falls back to the set with id 0, so it is crossed over at the set's 80 Hz.
    EXPECT_EQ(order_of(centre), 0);
    EXPECT_EQ(centre.fx, 80u);

    // The second pass runs against the room curve the first pass found.
    const vyk::room_curve_t room = out.room_curve;
    const auto front_curves = vyk::calculations::curves_of_combination(curves, c::fronts());
    // full_range is true because the fronts' set has id 1 and no subwoofer was measured.
    EXPECT_EQ(fronts, detected_directly({15, 20, 30, 40, 60}, true, front_curves, room));
}

TEST(auto_detect, with_subwoofers_speakers_cross_over_no_lower_than_the_default_or_the_highest_subwoofer) {
    options_environment env;
    // The subwoofer sets give fx 80 and 120, which the first two checks below expect back
    // unchanged.
    env.context.options.insert_or_assign(c::subwoofer_1(), vyk::crossover_option_set{0, {80}, {}});
    env.context.options.insert_or_assign(c::subwoofer_2(), vyk::crossover_option_set{0, {120}, {}});
    // insert_or_assign returns an iterator pair; centres refers to the stored set, so setting
    // default_frequency to 100 afterwards changes what the detection sees.
    auto& centres = env.context.options.insert_or_assign(c::centers(), {0, {60}, {}}).first->second;
    centres.default_frequency = 100;
    const speaker_curves curves = curves_of({s::center(), s::subwoofer_1(), s::subwoofer_2()});

    const customization_info out = auto_detect(env.args())(curves, reference, profile());
    EXPECT_EQ(out.subwoofer_combination_infos.at(c::subwoofer_1()).fx, 80u);
    EXPECT_EQ(out.subwoofer_combination_infos.at(c::subwoofer_2()).fx, 120u);
    EXPECT_EQ(out.speaker_combination_infos.at(c::centers()).fx, 100u);  // max(60, min(100, 120))

    // The one-combination variant raises to the lowest subwoofer instead.
    const speaker_info_t one = vyk::calculations::auto_detect_speaker(
        env.args(), curves, out.subwoofer_combination_infos, reference, {}, profile(), c::centers());
    EXPECT_EQ(one.fx, 80u);  // max(60, min(100, 80))
    // With subwoofers present the centres are still crossed over, not played full range.
    EXPECT_EQ(order_of(one), 0);
}

TEST(auto_detect_with_existing, keeps_the_users_choices_unless_a_full_range_speaker_lost_its_subwoofers) {
    // The user's earlier customization: room curve edited, fronts crossed
    // over at 150 Hz to a subwoofer.
    customization_info existing;
    // An edited room curve that no fresh detection gives, so the room_curve check shows it is kept
    // in every row.
    existing.room_curve = {40, 2.5, 250, 4.5, 1000, -2.0};
    existing.speaker_combination_infos.insert_or_assign(c::fronts(), speaker_info(150, 0));
    existing.speaker_combination_infos.insert_or_assign(c::backs(), speaker_info(90, 0));  // no longer measured
    existing.subwoofer_combination_infos.insert_or_assign(c::subwoofers(), subwoofer_info(70));

    // Each row breaks one of the four conditions under which the fronts are detected anew. Only
    // the first row meets all four and expects the fresh fronts; every other row expects the
    // user's fronts back.
    struct row {
        const char* what;
        std::vector<const vyk::speaker*> speakers;
        bool fronts_may_play_full_range;
        speaker_info_t existing_fronts;
        bool existing_has_subwoofers;
        bool detected_afresh;
    };
    const std::vector<const vyk::speaker*> fronts_only{s::front_left(), s::front_right()};
    const std::vector<const vyk::speaker*> fronts_and_subwoofer{s::front_left(), s::front_right(), s::subwoofer()};
    for (const auto& r : {
             row{"all four conditions hold", fronts_only, true, speaker_info(150, 0), true, true},
             row{"the user had no subwoofers", fronts_only, true, speaker_info(150, 0), false, false},
             row{"a subwoofer is still measured", fronts_and_subwoofer, true, speaker_info(150, 0), true, false},
             row{"the fronts may not play full range", fronts_only, false, speaker_info(150, 0), true, false},
             row{"the user had the fronts full range", fronts_only, true, speaker_info(40, 3), true, false},
         }) {
        SCOPED_TRACE(r.what);
        options_environment env;
        // The row's flag becomes the fronts' set id: 1 lets them play full range, 0 does not.
        env.context.options.at(c::fronts()).id = r.fronts_may_play_full_range ? 1 : 0;
        // A copy, so that each row starts from the same customization.
        customization_info e = existing;
        e.speaker_combination_infos.at(c::fronts()) = r.existing_fronts;
        if (!r.existing_has_subwoofers) {
            e.subwoofer_combination_infos.clear();
        }
        const speaker_curves curves = curves_of(r.speakers);

        // The fresh detection on the same curves, one of the two results a row may expect.
        const customization_info fresh = auto_detect(env.args())(curves, reference, profile());
        const customization_info out = auto_detect_with_existing(env.args(), &e, curves, reference, profile());

        EXPECT_EQ(out.room_curve, e.room_curve);
        // The backs drop out because none of their speakers is in the curves, even though the
        // existing customization had them.
        ASSERT_EQ(out.speaker_combination_infos.size(), 1u);  // the backs are gone
        const speaker_info_t& fronts = out.speaker_combination_infos.at(c::fronts());
        EXPECT_EQ(fronts, r.detected_afresh ? fresh.speaker_combination_infos.at(c::fronts()) : r.existing_fronts);
        // Also checks that the two candidates differ, so the equality above cannot pass by chance.
        EXPECT_NE(fronts, r.detected_afresh ? r.existing_fronts : fresh.speaker_combination_infos.at(c::fronts()));
        // Only the row that still measures a subwoofer and had one before; there the user's 70 Hz
        // subwoofer must survive.
        if (r.speakers.size() == 3 && r.existing_has_subwoofers) {
            EXPECT_EQ(out.subwoofer_combination_infos.at(c::subwoofers()).fx, 70u);  // the user's subwoofer kept
        }
    }
}

TEST(auto_detect_with_existing, without_an_existing_customization_gives_the_detection) {
    options_environment env;
    const speaker_curves curves = curves_of({s::front_left(), s::subwoofer()});
    // With no existing customization, the whole result must equal a plain detection on the same
    // curves.
    EXPECT_EQ(auto_detect_with_existing(env.args(), nullptr, curves, reference, profile()),
              auto_detect(env.args())(curves, reference, profile()));
}

// Profile 3 has an existing customization but no curves and is dropped; profile 1 keeps its edited
// room gain; profile 2 has none and is detected afresh. Profile 2 is inserted into the curves
// first and comes first in the result, so the output follows the curves' order.
TEST(auto_detect_after_reconfiguration, gives_one_customization_per_profile_of_the_curves) {
    namespace p = vyk::speaker_profiles;
    options_environment env;
    vyk::calculations::profile_curves_t balanced;
    balanced.insert_or_assign(p::profile_2(), curves_of({s::center()}));
    balanced.insert_or_assign(p::profile_1(), curves_of({s::front_left()}));
    vyk::calculations::profile_levels_t levels;
    levels.insert_or_assign(p::profile_1(), vyk::levels_t{reference, {}});
    levels.insert_or_assign(p::profile_2(), vyk::levels_t{reference, {}});
    vyk::calculations::profile_customizations_t existing;
    customization_info edited;
    // A room gain of 5 marks this customization as the user's, distinct from what detection gives.
    edited.room_curve.room_gain_level = 5.0;
    existing.insert_or_assign(p::profile_1(), edited);
    existing.insert_or_assign(p::profile_3(), edited);  // has no curves any more

    const auto out = vyk::calculations::auto_detect_after_reconfiguration(env.args(), existing, balanced, levels);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.begin()->first, p::profile_2());
    EXPECT_EQ(out.at(p::profile_1()).room_curve.room_gain_level, 5.0);
    EXPECT_TRUE(out.at(p::profile_2()).speaker_combination_infos.contains(c::centers()));

    // Every profile with curves needs its levels: with profile 1's removed, the call throws
    // out_of_range.
    levels.erase_if([](const auto& e) { return e.first == p::profile_1(); });
    EXPECT_THROW(vyk::calculations::auto_detect_after_reconfiguration(env.args(), existing, balanced, levels),
                 std::out_of_range);
}

TEST(auto_detect_system_wide, fits_the_room_gain_to_the_speakers_and_needs_their_infos) {
    options_environment env;
    // Speakers 3 dB hot below 200 Hz: a room gain the fit should see.
    speaker_curves curves;
    for (const auto* spkr : {s::front_left(), s::center()}) {
        vyk::CCurve curve = flat_curve(1.0);
        // Converts dB to amplitude as 10^(dB/20): 78 dB below 200 Hz gives about 7943, and 75 dB
        // above gives about 5623.
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const double f = curve.m_ivIndex.values[i];
            curve.m_cvData.RealVect[i] = std::pow(10.0, (level_db + (f < 200.0 ? 3.0 : 0.0)) / 20.0);
        }
        curves.insert_or_assign(spkr, curve);
    }
    curves.insert_or_assign(s::subwoofer(), curve_at(level_db + 20.0));  // not part of the fit
    // Infos only for fronts and centres; the subwoofer has none, which keeps it out of the fit.
    vyk::dictionary<const vyk::speaker_combination*, speaker_info_t> infos;
    infos.insert_or_assign(c::fronts(), speaker_info(40, 1));
    infos.insert_or_assign(c::centers(), speaker_info(80, 0));

    const room_curve_t room = vyk::calculations::auto_detect_system_wide(env.args(), curves, reference, infos);
    room_curve_t expected;
    const vyk::CCurve& front = curves.at(s::front_left());
    const vyk::CCurve& centre = curves.at(s::center());
    // The expected room curve is the same fit run directly on the two speakers' curves and infos
    // at level_db.
    vyk::AutoDetector(48000.0).OptRoomGain(expected, {&front, &centre}, {infos.at(c::fronts()), infos.at(c::centers())},
                                           level_db);
    EXPECT_EQ(room, expected);
    // The 3 dB lift below 200 Hz must show up as a positive room gain.
    EXPECT_GT(room.room_gain_level, 0.0);

    // Center's curve is still present, but its combination's info is gone, so the lookup throws
    // out_of_range.
    infos.erase_if([](const auto& e) { return e.first == c::centers(); });
    EXPECT_THROW(vyk::calculations::auto_detect_system_wide(env.args(), curves, reference, infos), std::out_of_range);
}

TEST(log_cust_info, describes_crossovers_and_roll_offs) {
    // The handle writes to the logger that log_capture listens to, under the same name.
    vyk::logger_handle handle{"customization_log_test"};
    vyk::testing::log_capture log("customization_log_test");
    struct row {
        std::int32_t order;
        vyk::freq_t fx;
        const char* expected;
    };
    for (const auto& r : {
             // Ordinal 0 logs a crossover and 1 a flat high pass; from 3 on the order printed is
             // the ordinal minus one, so 3 gives 2nd and 21 gives 20th.
             row{0, 80, "Profile 1:Fronts xover @ 80 Hz"},
             row{1, 15, "Profile 1:Fronts high pass = flat [full range]"},
             row{3, 40, "Profile 1:Fronts high pass = 2nd order @ 40 Hz [full range]"},
             row{21, 40, "Profile 1:Fronts high pass = 20th order @ 40 Hz [full range]"},
         }) {
        // Cleared so each find sees only this row's line.
        log.clear();
        vyk::log_cust_info(handle, profile(), c::fronts(), speaker_info(r.fx, r.order));
        EXPECT_NE(log.text().find(r.expected), std::string::npos) << log.text();
    }

    // A subwoofer with a flat high pass logs its fx of 90 Hz alongside.
    subwoofer_info_t sub = subwoofer_info(90);
    log.clear();
    vyk::log_cust_info(handle, profile(), c::subwoofers(), sub);
    EXPECT_NE(log.text().find("Profile 1:Subwoofers high pass = flat, fx = 90 Hz"), std::string::npos) << log.text();
    // For subwoofers ordinal 4 prints as "4th order", unlike the speaker rows above.
    sub.high_pass_order_ordinal = static_cast<subwoofer_info_t::order_t>(4);
    sub.high_pass_freq = 22;
    log.clear();
    vyk::log_cust_info(handle, profile(), c::subwoofers(), sub);
    EXPECT_NE(log.text().find("Profile 1:Subwoofers high pass = 4th order @ 22 Hz, fx = 90 Hz"), std::string::npos)
        << log.text();
    // A damaged order still gives a line.
    sub.high_pass_order_ordinal = static_cast<subwoofer_info_t::order_t>(-3);
    log.clear();
    vyk::log_cust_info(handle, profile(), c::subwoofers(), sub);
    EXPECT_NE(log.text().find("Profile 1:Subwoofers high pass = order -3 @ 22 Hz"), std::string::npos)
        << log.text();
}
