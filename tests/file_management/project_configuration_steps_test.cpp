// The configuration step, storing a profile's measurement run and dropping
// curves to measure them again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/profile_mapping.h"
#include "project_steps_plans.h"

using namespace project_steps_fixture;
using vyk::file;
using vyk::progress_t;
using vyk::speaker_profile;

namespace {

/// Both profiles calculated.
file calculated_project(environment& env) {
    // Both profiles measured, mapped and calculated: the state before any change of configuration.
    file f = measured_project(env, two_profiles);
    f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
    f.calculate(env.args(f));
    return f;
}

// `destroyed`, when given, lets a case see whether the steps_context was destroyed after it was
// handed over.
std::unique_ptr<steps_context> configuration(const std::vector<planned_profile>& profiles,
                                             bool* destroyed = nullptr) {
    return std::make_unique<steps_context>(plan_of(profiles), destroyed);
}

// The speakers are listed in the map's stored order, so comparisons to a vector also check that
// order.
std::vector<const vyk::speaker*> speakers_of(const vyk::dictionary<const vyk::speaker*, vyk::position_curves>& m) {
    return keys_of(m);
}

}  // namespace

TEST(apply_configuration, the_same_configuration_rebuilds_only_the_progress_and_destroys_the_new_context) {
    environment env;
    file f = calculated_project(env);
    // Make the rebuild visible: a curve of P2 gone, a profile outside the plan.
    f.measurements.at(p2()).at(s::front_right()).clear();
    f.profile_progress.insert_or_assign(p3(), progress_t::done);
    const file before = f;
    // The address of the project's own configuration, to show that it is kept rather than
    // replaced.
    const vyk::measurement_context* kept = f.measurement_metadata.context.get();

    bool destroyed = false;
    // An equal configuration is not taken over: the new context is destroyed, and only the
    // progress is rebuilt from the plan. P3 falls away, P2 goes back to measuring because of its
    // cleared curve, and P1 stays done.
    f.apply_configuration(env.args(f), configuration(two_profiles, &destroyed));

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(f.measurement_metadata.context.get(), kept);
    EXPECT_EQ(f.measurement_metadata.measurement_date, before.measurement_metadata.measurement_date);
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::done}, {p2(), progress_t::measuring}}));
    // The current profile becomes the first one still to measure.
    EXPECT_EQ(f.current_profile, p2());
    EXPECT_EQ(speakers_of(f.measurements.at(p1())), speakers_of(before.measurements.at(p1())));
    EXPECT_EQ(f.delays_ms, before.delays_ms);
    EXPECT_EQ(f.speaker_mapping, before.speaker_mapping);
    EXPECT_EQ(f.levels, before.levels);
    // The rebuild leaves every derived curve, and the calculation's own result curves, as they
    // were.
    for (const auto* p : {p1(), p2()}) {
        SCOPED_TRACE(std::string(p->name()));
        EXPECT_TRUE(same_curves(f.combined_curves.at(p), before.combined_curves.at(p)));
        EXPECT_TRUE(same_curves(f.result_curves.at(p), before.result_curves.at(p)));
    }
}

TEST(apply_configuration, with_a_profile_to_measure_filters_the_measurements_and_recomputes_nothing) {
    environment env;
    file f = calculated_project(env);
    // Imperial is set first so that the check for metric below shows the unit is reset when a new
    // configuration is taken over.
    f.distance_units = vyk::distance_units::imperial;
    const file before = f;

    // The subwoofer is gone from P1; P2 gets a centre speaker, not measured yet.
    f.apply_configuration(env.args(f), configuration({{p1(), {s::front_left(), s::front_right()}, 2},
                                                      {p2(), {s::front_left(), s::front_right(), s::center()}, 1}}));

    const std::vector<const vyk::speaker*> fronts{s::front_left(), s::front_right()};
    // P1's subwoofer curves and delays are dropped; P2's centre has no curves yet, so only its
    // fronts remain.
    EXPECT_EQ(speakers_of(f.measurements.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.delays_ms.at(p1())), fronts);
    EXPECT_EQ(speakers_of(f.measurements.at(p2())), fronts);
    // P1 lost a speaker and must be calculated again, while P2 still has a speaker to measure.
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::calculate}, {p2(), progress_t::measuring}}));
    EXPECT_EQ(f.current_profile, p2());
    EXPECT_EQ(f.distance_units, vyk::distance_units::metric);
    // Taking over a different configuration renews the measurement date.
    EXPECT_GT(f.measurement_metadata.measurement_date, before.measurement_metadata.measurement_date);
    // The new plan holds 2 speakers × 2 positions for P1 plus 3 speakers × 1 position for P2, so 4
    // + 3 = 7 measurements.
    EXPECT_EQ(f.measurement_metadata.context->measurements().size(), 7u);
    // One profile still to measure: every derived table stays as it was.
    EXPECT_TRUE(same_curves(f.combined_curves.at(p1()), before.combined_curves.at(p1())));
    EXPECT_TRUE(same_curves(f.balanced_curves.at(p1()), before.balanced_curves.at(p1())));
    EXPECT_EQ(f.levels, before.levels);
    EXPECT_EQ(f.speaker_mapping, before.speaker_mapping);
}

TEST(apply_configuration, with_everything_measured_recomputes_up_to_the_targets_and_keeps_the_users_choices) {
    environment env;
    file f = calculated_project(env);
    // A name the user chose, to show that recomputing keeps such choices.
    f.speaker_mapping.profile_names.at(p2()) = "Movies";
    const file before = f;

    f.apply_configuration(env.args(f), configuration({{p1(), {s::front_left(), s::front_right()}, 2},
                                                      {p2(), {s::front_left(), s::front_right()}, 1}}));

    const std::vector<const vyk::speaker*> fronts{s::front_left(), s::front_right()};
    // Both profiles are fully measured, so every stage up to the targets is run again and both
    // wait at calculate.
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::calculate}, {p2(), progress_t::calculate}}))
        << "nothing stays done";
    EXPECT_EQ(f.speaker_mapping.profile_names.at(p2()), "Movies");
    // Without a subwoofer, P1 no longer enables the subwoofer combination, and its targets hold no
    // subwoofer infos.
    EXPECT_FALSE(f.speaker_mapping.spkr_enables.at(p1()).contains(vyk::speaker_combinations::subwoofers()));
    EXPECT_EQ(keys_of(f.combined_curves.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.profile_curves.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.levels.at(p1()).speaker_level), fronts);
    EXPECT_EQ(keys_of(f.balanced_curves.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.speaker_distances.at(p1())), fronts);
    EXPECT_TRUE(f.target_customizations_map.at(p1()).subwoofer_combination_infos.empty());
    EXPECT_EQ(keys_of(f.bass_managed_curves.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.target_curves.at(p1())), fronts);
    // The untouched profile comes out of the same curves the same way.
    EXPECT_TRUE(same_curves(f.balanced_curves.at(p2()), before.balanced_curves.at(p2())));
    EXPECT_EQ(f.target_customizations_map.at(p2()), before.target_customizations_map.at(p2()));
    // The calculation's own results wait for the next calculation.
    EXPECT_EQ(keys_of(f.result_curves.at(p1())), keys_of(before.result_curves.at(p1())));

    // Only calculate brings the result curves down to the fronts.
    f.calculate(env.args(f));
    EXPECT_EQ(keys_of(f.result_curves.at(p1())), fronts);
}

TEST(apply_configuration, a_project_without_a_configuration_takes_the_first_one) {
    environment env;
    file f;
    // An empty file has no DSP parameters, so they come from the environment.
    f.dsp_parameters = &env.parameters;
    // With no context of its own, the file takes the given one and puts every planned profile at
    // measuring.
    f.apply_configuration(env.args(f), configuration(two_profiles));
    ASSERT_NE(f.measurement_metadata.context, nullptr);
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::measuring}, {p2(), progress_t::measuring}}));
    EXPECT_EQ(f.current_profile, p1());
    // A null configuration throws, and the configuration taken before stays in place.
    EXPECT_THROW(f.apply_configuration(env.args(f), nullptr), std::invalid_argument);
    EXPECT_NE(f.measurement_metadata.context, nullptr);
}

TEST(store_measurement_results, keeps_the_mapping_until_the_last_profile_is_measured_then_starts_from_defaults) {
    environment env;
    file f;
    f.dsp_parameters = &env.parameters;
    f.measurement_metadata.set_context(configuration(two_profiles), 1);
    f.profile_progress = {{p1(), progress_t::measuring}, {p2(), progress_t::measuring}};
    vyk::speaker_mapping chosen;
    // A user's mapping: P2 enabled, drawing on P1's measurements and named Custom.
    chosen.profile_enables = {{p2(), true}};
    chosen.source_measurements = {{p2(), p1()}};
    chosen.profile_names = {{p2(), "Custom"}};
    f.speaker_mapping = chosen;

    // Each run works on a copy of the metadata with a new mic EQ range, and the args point at that
    // copy's context. Moving the copy into the file must leave that same context as the file's
    // own.
    const auto store = [&](const planned_profile& run) {
        vyk::measurement_metadata metadata = f.measurement_metadata;
        metadata.mic_eq_range = {10.0, 21000.0};
        const vyk::measurement_context* screens = metadata.context.get();
        const vyk::calculations::calculator_base_args args{&env.pool, &env.log, &env.parameters, screens};
        const auto* next = f.store_measurement_results(args, run.profile, std::move(metadata),
                                                       synthetic_room::measurements(run.speakers, run.positions,
                                                                                    short_axis),
                                                       delays_of(run.speakers));
        EXPECT_EQ(f.measurement_metadata.context.get(), screens) << "the screen's configuration is taken over";
        return next;
    };

    // The first run returns P2, the next profile to measure. The user's mapping is untouched while
    // a profile is still unmeasured.
    EXPECT_EQ(store(two_profiles[0]), p2());
    EXPECT_EQ(f.speaker_mapping, chosen);
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::customizing_mappings}, {p2(), progress_t::measuring}}));
    // Only the measured profile gets combined curves, with the run's speakers.
    EXPECT_EQ(keys_of(f.combined_curves), std::vector<const speaker_profile*>{p1()});
    EXPECT_EQ(keys_of(f.combined_curves.at(p1())), two_profiles[0].speakers);
    EXPECT_EQ(f.measurement_metadata.mic_eq_range, std::make_pair(10.0, 21000.0));

    // Once the last profile is stored, the call returns P1. The custom mapping gives way to the
    // default one built from all the measurements.
    EXPECT_EQ(store(two_profiles[1]), p1());
    EXPECT_EQ(f.speaker_mapping, vyk::calculations::make_speaker_mapping(env.args(f), f.measurements));
    EXPECT_TRUE(f.speaker_mapping.profile_enables.at(p1()));
    EXPECT_EQ(keys_of(f.delays_ms.at(p2())), two_profiles[1].speakers);
}

TEST(store_measurement_results, reads_the_runs_configuration_even_when_handed_the_projects_own) {
    environment env;
    file f;
    f.dsp_parameters = &env.parameters;
    f.measurement_metadata.set_context(configuration({two_profiles[1]}), 1);
    f.profile_progress = {{p2(), progress_t::measuring}};
    // The arguments point at the configuration the run replaces.
    const auto args = env.args(f);
    // The combined curves come out with the run's speakers, showing that the run's configuration
    // was read, not the one the args point at.
    f.store_measurement_results(args, p2(), vyk::measurement_metadata(f.measurement_metadata),
                                synthetic_room::measurements(two_profiles[1].speakers, 1, short_axis), {});
    EXPECT_EQ(keys_of(f.combined_curves.at(p2())), two_profiles[1].speakers);
    EXPECT_TRUE(f.speaker_mapping.profile_enables.at(p2()));

    // Metadata without a configuration throws before anything is stored.
    EXPECT_THROW(f.store_measurement_results(args, p2(), vyk::measurement_metadata{}, {}, {}), std::invalid_argument);
    EXPECT_NE(f.measurement_metadata.context, nullptr) << "a run without a configuration changes nothing";
}

TEST(drop_measurements_for_redo, removes_exactly_the_ticked_curves_and_sends_the_profile_back_to_measuring) {
    environment env;
    // P1 has three positions per front and P2 a single front, so the drop can be checked per
    // position.
    file f = measured_project(env, {{p1(), {s::front_left(), s::front_right()}, 3}, {p2(), {s::front_left()}, 1}});
    const vyk::delays_t delays = f.delays_ms;

    // Only positions ticked true are dropped: the front left loses positions 1 and 3 and keeps 2.
    // The front right has nothing ticked and keeps all three.
    f.drop_measurements_for_redo(p1(), {{s::front_left(), {{pos(1), true}, {pos(2), false}, {pos(3), true}}},
                                        {s::front_right(), {{pos(2), false}}}});

    EXPECT_EQ(keys_of(f.measurements.at(p1()).at(s::front_left())),
              std::vector<const vyk::measurement_position*>{pos(2)});
    EXPECT_EQ(keys_of(f.measurements.at(p1()).at(s::front_right())),
              (std::vector<const vyk::measurement_position*>{pos(1), pos(2), pos(3)}));
    // Dropping curves leaves every delay in place.
    EXPECT_EQ(f.delays_ms, delays);
    // Only the named profile goes back to measuring and becomes current; P2 stays at
    // customizing_mappings.
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), progress_t::measuring}, {p2(), progress_t::customizing_mappings}}));
    EXPECT_EQ(f.current_profile, p1());

    // Every curve of a speaker dropped: the speaker keeps an empty entry.
    f.drop_measurements_for_redo(p1(), {{s::front_left(), {{pos(2), true}}}});
    EXPECT_TRUE(f.measurements.at(p1()).at(s::front_left()).empty());
    // A speaker the profile never measured throws out_of_range, and so does a profile without
    // measurements.
    EXPECT_THROW(f.drop_measurements_for_redo(p1(), {{s::center(), {{pos(1), true}}}}), std::out_of_range);
    EXPECT_THROW(f.drop_measurements_for_redo(p3(), {}), std::out_of_range);
}
