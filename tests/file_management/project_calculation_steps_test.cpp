// The levels, targets and calculation stages of the wizard's speaker profiles,
// over the real calculation chain on a small device.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculation/combine_positions.h"
#include "calculation/speaker_levels.h"
#include "project_steps_plans.h"

using namespace project_steps_fixture;
using vyk::file;
using vyk::progress_t;
using vyk::speaker_profile;

namespace {

/// Both measured profiles past the speaker-profiles step, at the speaker
/// selection.
file at_speaker_selection(environment& env) {
    // Measuring alone leaves no profile past the mapping step; applying the file's own mapping
    // moves both profiles on, and the checks below expect each one at customizing_enables
    // afterwards.
    file f = measured_project(env, two_profiles);
    f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
    return f;
}

}  // namespace

// Each row sets P1 to `start`, asks for screen `wanted` and checks the progress P1 ends at and
// which tables then exist. The row names give 3 as the levels screen and 4 as the targets screen,
// and a done profile runs no stage at all.
TEST(prepare_targets_and_levels, runs_only_the_stages_up_to_the_screen_and_the_profile_lacks) {
    struct row {
        std::string name;
        progress_t start;
        int wanted;
        progress_t end;
        bool levels;
        bool targets;
    };
    // Each row gets its own environment and project, so stages run for one row cannot show up in
    // the next.
    for (const auto& r : {
             row{"the levels screen at the speaker selection", progress_t::customizing_enables, 3,
                 progress_t::customizing_levels, true, false},
             row{"the targets screen at the speaker selection", progress_t::customizing_enables, 4,
                 progress_t::customizing_targets, true, true},
             row{"the levels screen for a calculated profile", progress_t::done, 3, progress_t::done, false, false},
         }) {
        SCOPED_TRACE(r.name);
        environment env;
        file f = at_speaker_selection(env);
        // Only P1's progress is overwritten. P2 keeps customizing_enables, so the last check shows
        // that preparing one profile never advances another.
        f.profile_progress.at(p1()) = r.start;
        f.prepare_targets_and_levels(env.args(f), p1(), r.wanted);
        EXPECT_EQ(f.profile_progress.at(p1()), r.end);
        EXPECT_EQ(f.levels.contains(p1()), r.levels);
        EXPECT_EQ(f.balanced_curves.contains(p1()), r.targets);
        EXPECT_EQ(f.target_customizations_map.contains(p1()), r.targets);
        // Even the targets screen stops before the optimisation, which only calculate runs.
        EXPECT_FALSE(f.optimisation_results.contains(p1()));
        EXPECT_EQ(f.profile_progress.at(p2()), progress_t::customizing_enables) << "the other profile waits";
    }
}

TEST(prepare_targets_and_levels, entering_the_levels_screen_again_changes_nothing) {
    environment env;
    file f = at_speaker_selection(env);
    // The first call runs the levels stage and leaves P1 at customizing_levels.
    f.prepare_targets_and_levels(env.args(f), p1(), 3);
    f.levels.at(p1()).speaker_level.at(s::front_left()).db_offset = 5.0;  // the user's choice
    // The copy is taken after the edit, so equality after the second call proves the offset the
    // user chose was not recomputed away.
    const vyk::levels_t chosen = f.levels.at(p1());
    // The progress already reaches the levels screen, so this call has no stage left to run.
    f.prepare_targets_and_levels(env.args(f), p1(), 3);
    EXPECT_EQ(f.levels.at(p1()), chosen);
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::customizing_levels);
    // Entering the levels screen a second time must not run the targets stage either.
    EXPECT_FALSE(f.balanced_curves.contains(p1()));
}

TEST(apply_levels, stores_the_screens_curves_and_recomputes_every_distance_in_the_new_unit) {
    environment env;
    file f = at_speaker_selection(env);
    f.prepare_targets_and_levels(env.args(f), p1(), 3);
    f.prepare_targets_and_levels(env.args(f), p2(), 3);
    // Before the unit change P2's distances are still in metres; 3.60 is the value the fixture
    // gives P2's front right.
    ASSERT_NEAR(f.speaker_distances.at(p2()).at(s::front_right()), 3.60, 1e-9) << "metres first";

    vyk::levels_t chosen = f.levels.at(p1());
    chosen.speaker_level.at(s::subwoofer()).db_offset += 3.0;
    // The balanced curves are made as the levels screen makes them, from P1's profile curves and
    // the changed subwoofer level.
    vyk::speaker_curves balanced = vyk::calculations::balance_all(env.args(f))(f.profile_curves.at(p1()), chosen, p1());
    // Marking one curve lets same_curves show that apply_levels stores the curves it was handed
    // instead of balancing them again.
    balanced.at(s::front_left()).m_Text = "the screen's curve";
    // The unit passed here also applies to P2, which apply_levels was not called for; the loop
    // below checks both profiles.
    f.apply_levels(env.args(f), p1(), chosen, balanced, vyk::distance_units::imperial);

    // Applying levels moves P1 on to the targets screen and runs the target detection. The one
    // subwoofer yields exactly one subwoofer combination entry.
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::customizing_targets);
    EXPECT_EQ(f.levels.at(p1()), chosen);
    EXPECT_TRUE(same_curves(f.balanced_curves.at(p1()), balanced));
    ASSERT_TRUE(f.target_customizations_map.contains(p1()));
    EXPECT_EQ(f.target_customizations_map.at(p1()).subwoofer_combination_infos.size(), 1u);
    EXPECT_EQ(f.distance_units, vyk::distance_units::imperial);
    // 1 unit per ms: the front left 10 units away, each further speaker 0.5 more.
    for (const auto* p : {p1(), p2()}) {
        SCOPED_TRACE(std::string(p->name()));
        EXPECT_NEAR(f.speaker_distances.at(p).at(s::front_left()), 10.0, 1e-9);
        EXPECT_NEAR(f.speaker_distances.at(p).at(s::front_right()), 10.5, 1e-9);
    }
    // The subwoofer comes two speakers after the front left, so it sits at 10 + 2 × 0.5 = 11
    // units.
    EXPECT_NEAR(f.speaker_distances.at(p1()).at(s::subwoofer()), 11.0, 1e-9);
}

TEST(apply_targets, asks_for_a_calculation_and_leaves_the_calculated_curves) {
    environment env;
    file f = at_speaker_selection(env);
    // Screen 6 runs every stage, the optimisation included, so P1 is fully calculated before its
    // targets change.
    f.prepare_targets_and_levels(env.args(f), p1(), 6);
    ASSERT_EQ(f.profile_progress.at(p1()), progress_t::done);
    // A copy of the calculated state, used to compare curves once the targets have changed.
    const file calculated = f;

    vyk::customization_info chosen = f.target_customizations_map.at(p1());
    chosen.room_curve.room_gain_level += 1.0;
    // apply_targets stores the choice and sends P1 back to calculate. It recomputes none of the
    // curves, so the target, bass-managed and result curves stay those of the last calculation
    // until calculate runs again.
    f.apply_targets(env.args(f), p1(), chosen);

    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::calculate);
    EXPECT_EQ(f.target_customizations_map.at(p1()), chosen);
    EXPECT_TRUE(same_curves(f.target_curves.at(p1()), calculated.target_curves.at(p1())));
    EXPECT_TRUE(same_curves(f.bass_managed_curves.at(p1()), calculated.bass_managed_curves.at(p1())));
    EXPECT_TRUE(same_curves(f.result_curves.at(p1()), calculated.result_curves.at(p1())));
    EXPECT_THROW(f.apply_targets(env.args(f), p2(), chosen), std::out_of_range) << "P2 has no levels yet";
}

TEST(calculate, on_a_copy_replaces_the_project_only_when_it_succeeds) {
    environment env;
    file record = at_speaker_selection(env);
    record.prepare_targets_and_levels(env.args(record), p1(), 4);
    record.prepare_targets_and_levels(env.args(record), p2(), 4);
    // A project whose second profile lost its levels cannot be calculated.
    vyk::levels_t p2_levels = record.levels.at(p2());
    // With P2's levels erased, calculate fails partway through: P1 gets finished and then P2
    // throws.
    record.levels.erase_if([](const auto& entry) { return entry.first == p2(); });
    const file before = record;

    // As the calculating screen does it: calculate a copy, keep it on success.
    const auto calculate_on_copy = [&env](file& project) {
        // The whole file is copied so that a failure leaves only the copy half-calculated.
        file copy = project;
        try {
            copy.calculate(env.args(copy));
        } catch (const std::exception&) {
            // The copy really did change before the throw, which is what makes the project's
            // untouched state below meaningful.
            EXPECT_EQ(copy.profile_progress.at(p1()), progress_t::done) << "the failure came after P1 was done";
            return false;
        }
        // The project is replaced only on success, by moving the fully calculated copy in.
        project = std::move(copy);
        return true;
    };
    EXPECT_FALSE(calculate_on_copy(record));
    EXPECT_EQ(record.profile_progress, before.profile_progress);
    EXPECT_EQ(record.speaker_mapping, before.speaker_mapping);
    EXPECT_TRUE(record.optimisation_results.empty());
    EXPECT_TRUE(record.filter_sets.empty());
    EXPECT_TRUE(record.result_curves.empty());
    EXPECT_EQ(record.measurement_metadata.context->measurements(), before.measurement_metadata.context->measurements());

    // With P2's levels back, the same copy-and-keep path succeeds.
    record.levels.insert_or_assign(p2(), p2_levels);
    EXPECT_TRUE(calculate_on_copy(record));
    for (const auto* p : record.speaker_mapping.enabled_profiles()) {
        SCOPED_TRACE(std::string(p->name()));
        EXPECT_EQ(record.profile_progress.at(p), progress_t::done);
        const auto& speakers = keys_of(record.balanced_curves.at(p));
        // Every table that calculate fills for a profile has the same speakers as its balanced
        // curves, so no speaker is dropped or added on the way.
        EXPECT_EQ(keys_of(record.filter_sets.at(p)), speakers);
        EXPECT_EQ(keys_of(record.filter_response_curves.at(p)), speakers);
        EXPECT_EQ(keys_of(record.result_curves.at(p)), speakers);
        EXPECT_EQ(keys_of(record.target_curves.at(p)), speakers);
        for (const auto& [spkr, per_rate] : record.filter_sets.at(p)) {
            // The 48 kHz entry is read with at, so a filter set without that rate fails by
            // throwing, not by a count mismatch.
            EXPECT_EQ(per_rate.at(vyk::sampling_frequencies::khz_48()).sections.size(), 2u) << spkr->name();
        }
    }
}

TEST(calculate, finishes_the_profiles_at_the_speaker_selection_and_the_targets_and_leaves_done_ones) {
    environment env;
    file f = measured_project(env, two_profiles);
    vyk::speaker_mapping all = f.speaker_mapping;
    // P3 is enabled in a copy of the mapping, and the copy is handed to apply_speaker_profiles.
    all.profile_enables.at(p3()) = true;  // borrows P1's measurements
    f.apply_speaker_profiles(env.args(f), all);
    // P2 now stands at customizing_targets while P1 is still at customizing_enables, so one
    // calculate has to finish profiles from two different stages.
    f.prepare_targets_and_levels(env.args(f), p2(), 4);
    f.profile_progress.at(p3()) = progress_t::done;  // as if calculated earlier
    ASSERT_EQ(keys_of(f.profile_progress), (std::vector<const speaker_profile*>{p1(), p2(), p3()}));
    ASSERT_EQ(f.profile_progress.at(p2()), progress_t::customizing_targets);

    // One call finishes every profile that is not done yet.
    f.calculate(env.args(f));
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::done);
    EXPECT_EQ(f.profile_progress.at(p2()), progress_t::done);
    EXPECT_TRUE(f.optimisation_results.contains(p1()));
    EXPECT_TRUE(f.optimisation_results.contains(p2()));
    EXPECT_EQ(f.profile_progress.at(p3()), progress_t::done);
    EXPECT_FALSE(f.optimisation_results.contains(p3())) << "a done profile is not calculated again";
    // The done profile is skipped whole: not even its levels are computed.
    EXPECT_FALSE(f.levels.contains(p3()));
}

namespace {

/// Silences the points of a take outside [low, high] Hz.
void keep_only(vyk::CCurve& take, double low, double high) {
    // Frequencies come from the curve's index. Each point outside the band is silenced: its real
    // part is set to -800 when the data is in polar dB, otherwise to 0, and its imaginary part is
    // set to 0.
    for (std::size_t i = 0; i < take.size(); ++i) {
        const double f = take.m_ivIndex.values[i];
        // Both bounds are inclusive, so a point exactly at low or high keeps its signal.
        if (f >= low && f <= high) continue;
        take.m_cvData.RealVect[i] = take.m_cvData.format == vyk::cv_polar_db ? -800.0 : 0.0;
        take.m_cvData.ImagVect[i] = 0.0;
    }
}

}  // namespace

TEST(calculate, stops_at_the_first_speaker_whose_takes_hold_no_signal_and_names_it) {
    using change = void (*)(vyk::CCurve&);
    struct row {
        const char* what;
        std::vector<const vyk::speaker*> changed;
        change takes;
        const vyk::speaker* named;
    };
    // The order the rows rely on: when every take is silent the front left is named, so it is the
    // first speaker checked.
    const std::vector<const vyk::speaker*> every{s::front_left(), s::front_right(), s::subwoofer()};
    const change silence = [](vyk::CCurve& take) { take.scale(0.0); };
    // The last row scales by 10^-12.5, and 20 × log10(10^-12.5) = -250 dB. A signal that faint but
    // not zero must still count as no signal.
    const row rows[] = {
        {"every take silent", every, silence, s::front_left()},
        {"the subwoofer's takes silent", {s::subwoofer()}, silence, s::subwoofer()},
        {"the front right's takes silent", {s::front_right()}, silence, s::front_right()},
        {"the front left's takes silent but at one bin near 984 Hz", {s::front_left()},
         [](vyk::CCurve& take) { keep_only(take, 980.0, 990.0); }, s::front_left()},
        {"the front left's takes holding signal from 500 Hz to 2 kHz only", {s::front_left()},
         [](vyk::CCurve& take) { keep_only(take, 500.0, 2000.0); }, s::front_left()},
        {"every take scaled by -250 dB", every, [](vyk::CCurve& take) { take.scale(std::pow(10.0, -12.5)); },
         s::front_left()},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        environment env;
        file f = measured_project(env, two_profiles);
        for (const auto* spkr : r.changed) {
            // Only P1's takes change; each take of each listed speaker is changed in place.
            for (auto& [position, take] : f.measurements.at(p1()).at(spkr)) r.takes(take);
        }
        // P1's combined curves are rebuilt from the changed takes, so that what the calculation
        // reads matches the takes.
        f.combined_curves.insert_or_assign(p1(),
                                           vyk::calculations::combine_all(env.args(f))(f.measurements.at(p1()), p1()));
        f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
        try {
            f.calculate(env.args(f));
            // Reaching this line means calculate accepted the silent takes.
            ADD_FAILURE() << "calculated from takes without signal";
        } catch (const vyk::calculations::no_signal_error& e) {
            // Any other exception type escapes the catch and fails the case.
            EXPECT_EQ(e.silent_speaker(), r.named);
        }
        // After the throw, P1 has no optimisation results, no filter sets to upload and is not
        // marked done.
        EXPECT_FALSE(f.optimisation_results.contains(p1()));
        EXPECT_FALSE(f.filter_sets.contains(p1())) << "nothing to upload";
        EXPECT_NE(f.profile_progress.at(p1()), progress_t::done);
    }
}
