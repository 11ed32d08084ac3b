// The speaker-profile and speaker-selection steps and the reconciliation of
// progress and per-profile curves with a changed mapping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculation/profile_mapping.h"
#include "project_steps_plans.h"

using namespace project_steps_fixture;
using vyk::file;
using vyk::progress_t;
using vyk::speaker_profile;

namespace {

namespace c = vyk::speaker_combinations;

/// P1 and P2 used with their own measurements, P3 unused and pointing at P1.
vyk::speaker_mapping usual_mapping() {
    // P3 starts disabled but already has a source and a name, so rows can enable it or repoint it
    // without adding entries.
    vyk::speaker_mapping m;
    m.profile_enables = {{p1(), true}, {p2(), true}, {p3(), false}};
    m.source_measurements = {{p1(), p1()}, {p2(), p2()}, {p3(), p1()}};
    m.profile_names = {{p1(), "Music"}, {p2(), "Movies"}, {p3(), "Night"}};
    return m;
}

// One row of the reconciliation table: a change applied to usual_mapping, plus the progress, the
// profiles holding curves and delays, and the current profile, each before and after.
struct reconciliation_case {
    std::string name;
    std::function<void(vyk::speaker_mapping&)> change;
    progress_list progress_before;
    std::vector<const speaker_profile*> curves_before;  // profiles with profile curves and delays
    const speaker_profile* current_before;
    progress_list progress_after;
    std::vector<const speaker_profile*> curves_after;
    const speaker_profile* current_after;
};

// Short name for the speaker-selection step, which is where reconciliation sends profiles back to.
const progress_t enables = progress_t::customizing_enables;

}  // namespace

TEST(reconcile_progress_with_mapping, follows_every_kind_of_mapping_change) {
    const std::vector<reconciliation_case> cases{
        {"the same mapping again keeps progress past the mapping step and moves the rest to the speaker selection",
         [](auto&) {}, {{p1(), progress_t::done}, {p2(), progress_t::customizing_mappings}}, {p1(), p2()}, p2(),
         {{p1(), progress_t::done}, {p2(), enables}}, {p1(), p2()}, p2()},
        {"disabling a profile drops its progress, curves and delays; the current profile moves to the first enabled",
         [](auto& m) { m.profile_enables.at(p2()) = false; },
         {{p1(), progress_t::customizing_targets}, {p2(), progress_t::done}}, {p1(), p2()}, p2(),
         {{p1(), progress_t::customizing_targets}}, {p1()}, p1()},
        {"changing a profile's source sends it back to the speaker selection and drops its curves",
         [](auto& m) { m.source_measurements.at(p2()) = p1(); },
         {{p1(), progress_t::customizing_targets}, {p2(), progress_t::calculate}}, {p1(), p2()}, p1(),
         {{p1(), progress_t::customizing_targets}, {p2(), enables}}, {p1()}, p1()},
        {"enabling a disabled profile starts it at the speaker selection even with a progress left",
         [](auto& m) { m.profile_enables.at(p3()) = true; },
         {{p1(), progress_t::done}, {p2(), progress_t::done}, {p3(), progress_t::calculate}}, {p1(), p2()}, p1(),
         {{p1(), progress_t::done}, {p2(), progress_t::done}, {p3(), enables}}, {p1(), p2()}, p1()},
        {"the progress follows the device's profile order whatever order the mapping has",
         [](auto& m) {
             // All three profiles are enabled in reverse order. The expected list is still P1, P2,
             // P3, and P3, which had no progress, starts at the speaker selection.
             m.profile_enables = {{p3(), true}, {p2(), true}, {p1(), true}};
         },
         {{p2(), progress_t::customizing_levels}, {p1(), progress_t::done}}, {p1(), p2()}, p2(),
         {{p1(), progress_t::done}, {p2(), progress_t::customizing_levels}, {p3(), enables}}, {p1(), p2()}, p2()},
        {"a disabled profile whose source changed while it had curves comes back at the speaker selection",
         [](auto& m) {
             // The same change as the next row. The two rows differ only in whether P2 held curves
             // before, and that decides whether P2 comes back or disappears.
             m.profile_enables.at(p2()) = false;
             m.source_measurements.at(p2()) = p1();
         },
         {{p1(), progress_t::done}, {p2(), progress_t::done}}, {p1(), p2()}, p2(),
         {{p1(), progress_t::done}, {p2(), enables}}, {p1()}, p1()},
        {"a disabled profile whose source changed without curves is gone",
         [](auto& m) {
             m.profile_enables.at(p2()) = false;
             m.source_measurements.at(p2()) = p1();
         },
         {{p1(), progress_t::done}, {p2(), progress_t::done}}, {p1()}, p1(), {{p1(), progress_t::done}}, {p1()},
         p1()},
        {"with nothing enabled the current profile is one still in progress",
         [](auto& m) {
             // Both profiles are disabled and P2 is repointed. P1 loses everything, while P2
             // returns at the speaker selection without curves and becomes current as the only
             // profile left with progress.
             m.profile_enables.at(p1()) = false;
             m.profile_enables.at(p2()) = false;
             m.source_measurements.at(p2()) = p1();
         },
         {{p1(), progress_t::done}, {p2(), progress_t::done}}, {p1(), p2()}, p1(), {{p2(), enables}}, {}, p2()},
    };
    // Every row shares these device parameters. Each row builds a fresh file pointing at them.
    vyk::profile_dsp_parameters device = small_device();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        file f;
        f.dsp_parameters = &device;
        f.speaker_mapping = usual_mapping();
        vyk::speaker_mapping changed = f.speaker_mapping;
        row.change(changed);
        for (const auto& [p, v] : row.progress_before) f.profile_progress.insert_or_assign(p, v);
        for (const auto* p : row.curves_before) {
            // One front_left curve and a 10 ms delay per listed profile are enough for the
            // reconciliation to see that the profile has curves.
            f.profile_curves.insert_or_assign(p, {{s::front_left(), vyk::CCurve{}}});
            f.profile_delays.insert_or_assign(p, {{s::front_left(), 10.0}});
        }
        // Later stages are not the reconciliation's business.
        f.levels = {{p1(), {}}, {p2(), {}}};
        f.balanced_curves = {{p1(), {}}, {p2(), {}}};
        f.current_profile = row.current_before;

        // Asked before the change, the progress is the one the change leaves.
        const vyk::dictionary<const speaker_profile*, progress_t> foreseen = f.progress_with_mapping(changed);
        EXPECT_EQ(progress_list(foreseen.begin(), foreseen.end()), row.progress_after);
        EXPECT_EQ(progress_of(f), row.progress_before) << "asking changed the record";

        // The earlier mapping is passed in because the record already holds the changed one when
        // reconcile_progress_with_mapping runs.
        const vyk::speaker_mapping previous = f.speaker_mapping;
        f.speaker_mapping = changed;
        f.reconcile_progress_with_mapping(previous);

        EXPECT_EQ(progress_of(f), row.progress_after);
        EXPECT_EQ(keys_of(f.profile_curves), row.curves_after);
        EXPECT_EQ(keys_of(f.profile_delays), row.curves_after);
        EXPECT_EQ(f.current_profile, row.current_after);
        // levels and balanced_curves keep both entries even in rows where P2 was disabled or
        // dropped.
        EXPECT_EQ(keys_of(f.levels), (std::vector<const speaker_profile*>{p1(), p2()}));
        EXPECT_EQ(keys_of(f.balanced_curves), (std::vector<const speaker_profile*>{p1(), p2()}));
    }
}

TEST(apply_speaker_profiles, rebuilds_the_enables_from_the_source_and_keeps_the_stored_mapping_when_refused) {
    environment env;
    file f = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 1}});
    ASSERT_EQ(f.speaker_mapping.enabled_profiles(), std::vector<const speaker_profile*>{p1()});

    // P2 borrows P1's measurements; the user had ticked a combination that P1
    // never measured, and left the subwoofer out.
    vyk::speaker_mapping chosen = f.speaker_mapping;
    chosen.profile_enables.at(p2()) = true;
    // P1 never measured a center, so the rebuilt enables drop centers. Fronts, which P1 measured,
    // come in enabled, and the user's choice to leave the subwoofers off stays.
    chosen.spkr_enables.insert_or_assign(p2(), {{c::centers(), true}, {c::subwoofers(), false}});
    f.apply_speaker_profiles(env.args(f), chosen);
    EXPECT_EQ(f.speaker_mapping.spkr_enables.at(p2()),
              (vyk::dictionary<const vyk::speaker_combination*, bool>{{c::fronts(), true}, {c::subwoofers(), false}}));
    // Both profiles end at the speaker-selection step.
    EXPECT_EQ(progress_of(f), (progress_list{{p1(), enables}, {p2(), enables}}));

    // P3 measured nowhere: the mapping is refused and the stored one stays.
    const vyk::speaker_mapping stored = f.speaker_mapping;
    vyk::speaker_mapping unusable = stored;
    unusable.profile_enables.at(p3()) = true;
    // P3 as its own source has no measurements to draw on. The call throws std::out_of_range and
    // the record keeps the stored mapping.
    unusable.source_measurements.at(p3()) = p3();
    EXPECT_THROW(f.apply_speaker_profiles(env.args(f), unusable), std::out_of_range);
    EXPECT_EQ(f.speaker_mapping, stored);
}

TEST(apply_speaker_enables, measures_levels_from_scratch_then_only_for_new_speakers) {
    environment env;
    file f = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}});
    f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
    ASSERT_EQ(f.profile_progress.at(p1()), enables);

    // Enabling fronts only moves P1 to customizing_levels. It builds curves, delays, levels and
    // distances for the two front speakers and none for the subwoofer.
    f.apply_speaker_enables(env.args(f), p1(), {{c::fronts(), true}, {c::subwoofers(), false}});
    const std::vector<const vyk::speaker*> fronts{s::front_left(), s::front_right()};
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::customizing_levels);
    EXPECT_EQ(keys_of(f.profile_curves.at(p1())), fronts);
    EXPECT_EQ(keys_of(f.profile_delays.at(p1())), fronts);
    ASSERT_EQ(keys_of(f.levels.at(p1()).speaker_level), fronts);
    // Delays 10.5 and 11 ms, the front left at 3.43 m: 0.343 m per ms.
    ASSERT_EQ(keys_of(f.speaker_distances.at(p1())), fronts);
    EXPECT_NEAR(f.speaker_distances.at(p1()).at(s::front_left()), 3.43, 1e-9);
    // The front right is 0.5 ms later than the front left: 3.43 + 0.5 × 0.343 = 3.6015 m, kept in
    // 0.01 m steps as 3.60.
    EXPECT_NEAR(f.speaker_distances.at(p1()).at(s::front_right()), 3.60, 1e-9);

    // The user moves a trim; enabling the subwoofer measures only the subwoofer.
    const vyk::levels_t first = f.levels.at(p1());
    // A +2 dB trim on front_left, which the second call must keep instead of recomputing the front
    // levels.
    f.levels.at(p1()).speaker_level.at(s::front_left()).db_offset += 2.0;
    f.apply_speaker_enables(env.args(f), p1(), {{c::fronts(), true}, {c::subwoofers(), true}});
    const vyk::levels_t& second = f.levels.at(p1());
    ASSERT_EQ(second.speaker_level.size(), 3u);
    for (const auto* spkr : fronts) {
        // Unchanged front SPLs show that the fronts were not measured again.
        EXPECT_EQ(second.speaker_level.at(spkr).db_spl, first.speaker_level.at(spkr).db_spl) << spkr->name();
    }
    // The offsets are compared as a difference, which keeps the user's 2 dB visible even if every
    // offset moves by the same amount when the subwoofer joins.
    EXPECT_EQ(second.speaker_level.at(s::front_left()).db_offset - second.speaker_level.at(s::front_right()).db_offset,
              first.speaker_level.at(s::front_left()).db_offset - first.speaker_level.at(s::front_right()).db_offset +
                  2.0);
    // A non-zero SPL shows the subwoofer was measured.
    EXPECT_NE(second.speaker_level.at(s::subwoofer()).db_spl, 0.0);
}

TEST(apply_speaker_enables, without_measured_delays_keeps_the_profile_delays_and_recomputes_distances_from_them) {
    environment env;
    file f = measured_project(env, {{p1(), {s::front_left(), s::front_right()}, 1}}, /*with_delays=*/false);
    f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
    const vyk::delays_t kept{{p1(), {{s::front_left(), 10.0}, {s::front_right(), 12.0}}}};
    // Delays set directly on the record. Without measured delays, apply_speaker_enables must leave
    // them as they are.
    f.profile_delays = kept;

    f.apply_speaker_enables(env.args(f), p1(), {{c::fronts(), true}});
    EXPECT_EQ(f.profile_delays, kept);
    // 2 ms behind the front left: 3.43 + 0.686 m, in 0.01 m steps.
    EXPECT_NEAR(f.speaker_distances.at(p1()).at(s::front_right()), 4.12, 1e-9);

    // P3 has no entry in profile_progress, so the call throws.
    EXPECT_THROW(f.apply_speaker_enables(env.args(f), p3(), {{c::fronts(), true}}), std::out_of_range)
        << "a profile without progress";
}
