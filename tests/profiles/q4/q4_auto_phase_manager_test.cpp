/*
 * Checks the Q4 auto-phase manager. It plans measurement steps from a table of per-profile
 * customizations, builds the command list that sets up and starts one trial sweep, checks whether
 * a correction has been uploaded, and is owned one per profile. One model-type-3 manager and
 * context are shared by every test, and each test passes in its own table. The expected listings
 * read as name, setter text and getter text, and waits add their time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_auto_phase_manager.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using vyk::command;
using vyk::customization_info;
using vyk::q4_priv::kvr_q4_auto_phase_manager;
using VGR = vyk::command::VGR;
using strings = std::vector<std::string>;
using customization_table = vyk::dictionary<const vyk::speaker_profile*, customization_info>;

namespace s = vyk::speakers;
namespace sp = vyk::speaker_profiles;
namespace sc = vyk::speaker_combinations;

namespace {

using q4_test::listed;
using q4_test::setter_texts;

// A profile's customization: the Fronts crossover (none when 0) and that many
// subwoofer entries.
customization_info customization(vyk::freq_t fronts, std::size_t subwoofer_entries) {
    // Centers always get a 60 Hz entry, yet the steps' crossover below is always the Fronts value,
    // never 60.
    customization_info info;
    info.speaker_combination_infos.insert_or_assign(sc::centers(), {.fx = 60});
    if (fronts != 0) info.speaker_combination_infos.insert_or_assign(sc::fronts(), {.fx = fronts});
    const std::vector<const vyk::speaker_combination*> subs{sc::subwoofer_1(), sc::subwoofer_2(), sc::subwoofer_3(),
                                                            sc::subwoofer_4(), sc::subwoofers()};
    // Entries are taken in the order of subs, so a count above five throws std::out_of_range from
    // at().
    for (std::size_t i = 0; i < subwoofer_entries; ++i) {
        info.subwoofer_combination_infos.insert_or_assign(subs.at(i), {.fx = 90});
    }
    return info;
}

// Builds a trial of the given subwoofer against Front Left and Front Right at the given phase; the
// table is held by address, not copied.
vyk::auto_phase::measurement trial(const vyk::speaker_profile* profile, const vyk::speaker* subwoofer, double phase,
                                   const customization_table& table) {
    return {profile, {s::front_left(), s::front_right()}, subwoofer, phase, nullptr, &table};
}

const kvr_q4_auto_phase_manager manager(3);
const vyk::q4_priv::kvr_q4_measurement_context context(3);

}  // namespace

// With one subwoofer no subwoofer-count setter appears. EQ and processing are switched off before
// the crossover, phase and polarity are written, set to 3 again before the sweep starts, and a
// 3000 ms wait on the identity query closes the list. In BMSP310, BMSP311 and BMSP312 the profile
// and subwoofer digits come first, then the field.
TEST(q4_auto_phase, one_subwoofer_behind_an_80_hz_crossover_is_swept_with_the_fronts_at_the_trial_phase) {
    const customization_table table{{sp::profile_3(), customization(80, 1)}};
    const auto steps = manager.measurements(context, table);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].profile, sp::profile_3());
    EXPECT_EQ(steps[0].reference_speakers, (std::vector<const vyk::speaker*>{s::front_left(), s::front_right()}));
    EXPECT_EQ(steps[0].subwoofer, s::subwoofer_1());
    EXPECT_EQ(steps[0].finest_phase_step, 1.0);
    EXPECT_EQ(steps[0].crossover, 80.0);

    auto g = manager.measurement_commands(trial(sp::profile_3(), s::subwoofer_1(), 90.0, table));
    EXPECT_EQ(listed(*g), (strings{
                              "Enable/Disable EQ | Z1VYKMEN0; | Z1VYKMEN?;",
                              "Enable/Disable Processing | Z1VYKPRC0; | Z1VYKPRC?;",
                              "Setting frequency to 80 | BMSP31080; | BMSP310?;",
                              "Setting phase to 90 | BMSP31190; | BMSP311?;",
                              "Setting polarity to 0 | BMSP3120; | BMSP312?;",
                              "Enable/Disable EQ | Z1VYKMEN3; | Z1VYKMEN?;",
                              "Enable/Disable Processing | Z1VYKPRC3; | Z1VYKPRC?;",
                              "Starting the VYK sweep for 'Profile 3', speaker 'Front Left' | Z1VYKCRP00000030; | "
                              "Z1VYKCRP?;",
                              "Wait for sweep start |  | IDS?; | wait 3000",
                          }));
    // Setters go out unawaited and are read back.
    g->rewind();
    while (g->has_next()) {
        const command& c = g->next();
        EXPECT_FALSE(c.setter().wait_for_reply) << c.name();
        EXPECT_TRUE(c.getter().wait_for_reply) << c.name();
    }
}

// Measuring subwoofer n first sets the subwoofer count to n, so only subwoofers up to it play.
// That setter is named a temporary setting unless n equals the profile's entry count (3 here). The
// phase address and the sweep code both change with the measured subwoofer.
TEST(q4_auto_phase, with_several_subwoofers_only_those_up_to_the_measured_one_play) {
    const customization_table table{{sp::profile_2(), customization(80, 3)}};
    const struct {
        const vyk::speaker* subwoofer;
        const char* count_setting;
        const char* phase_setting;
        const char* sweep;
    } cases[] = {
        {s::subwoofer_1(), "Temp Setting num subs to 1 | SSSP211; | SSSP21?;",
         "Setting phase to 45.5 | BMSP21145.5; | BMSP211?;", "Z1VYKCRP00000030;"},
        {s::subwoofer_2(), "Temp Setting num subs to 2 | SSSP212; | SSSP21?;",
         "Setting phase to 45.5 | BMSP22145.5; | BMSP221?;", "Z1VYKCRP00000032;"},
        {s::subwoofer_3(), "Setting num subs to 3 | SSSP213; | SSSP21?;",
         "Setting phase to 45.5 | BMSP23145.5; | BMSP231?;", "Z1VYKCRP00000034;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subwoofer->name()));
        auto g = manager.measurement_commands(trial(sp::profile_2(), c.subwoofer, 45.5, table));
        const strings list = listed(*g);
        // The count setter makes ten commands, one more than the single-subwoofer list, which puts
        // the sweep at index 8.
        ASSERT_EQ(list.size(), 10u);
        EXPECT_EQ(list[2], c.count_setting) << "right after the two disabling setters";
        EXPECT_EQ(list[4], c.phase_setting);
        g->rewind();
        EXPECT_EQ(setter_texts(*g).at(8), c.sweep);
    }
}

// Five entries still yield only subwoofers 1 to 4. Profile 1 (no Fronts crossover) and profile 2
// (no subwoofer entry) yield nothing. Steps come out in the table's order, profile 4 before
// profile 3, and each carries its own profile's Fronts crossover.
TEST(q4_auto_phase, a_profile_gets_one_step_per_subwoofer_entry_up_to_four) {
    const customization_table table{
        {sp::profile_4(), customization(100, 5)}, {sp::profile_1(), customization(0, 2)},
        {sp::profile_2(), customization(90, 0)},  {sp::profile_3(), customization(70, 2)},
    };
    const auto steps = manager.measurements(context, table);
    std::vector<std::pair<const vyk::speaker_profile*, const vyk::speaker*>> got;
    for (const auto& step : steps) {
        got.emplace_back(step.profile, step.subwoofer);
        EXPECT_EQ(step.crossover, step.profile == sp::profile_4() ? 100.0 : 70.0);
    }
    EXPECT_EQ(got, (std::vector<std::pair<const vyk::speaker_profile*, const vyk::speaker*>>{
                       {sp::profile_4(), s::subwoofer_1()},
                       {sp::profile_4(), s::subwoofer_2()},
                       {sp::profile_4(), s::subwoofer_3()},
                       {sp::profile_4(), s::subwoofer_4()},
                       {sp::profile_3(), s::subwoofer_1()},
                       {sp::profile_3(), s::subwoofer_2()},
                   }))
        << "no Fronts crossover or no subwoofer entry: no step";
}

// The step keeps the Fronts crossover as given, so 150 stays 150.0, but the trial writes it
// clamped to 40..120: 150 and 121 become 120, while 39 and 30 become 40.
TEST(q4_auto_phase, the_step_keeps_the_crossover_and_the_trial_writes_it_within_40_to_120_hz) {
    const struct {
        vyk::freq_t fronts;
        const char* written;
    } cases[] = {{150, "120"}, {121, "120"}, {120, "120"}, {40, "40"}, {39, "40"}, {30, "40"}};
    for (const auto& c : cases) {
        const customization_table table{{sp::profile_1(), customization(c.fronts, 1)}};
        const auto steps = manager.measurements(context, table);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].crossover, static_cast<double>(c.fronts));
        auto g = manager.measurement_commands(trial(sp::profile_1(), s::subwoofer_1(), 0.0, table));
        EXPECT_EQ(listed(*g).at(2), std::string("Setting frequency to ") + c.written + " | BMSP110" + c.written +
                                        "; | BMSP110?;")
            << c.fronts;
    }
}

// With none as the only reference speaker, the list is a single unnamed sweep-stop command. An
// empty table throws std::out_of_range when looked up (see the unknown-profile test below), so
// getting a list at all shows the early return.
TEST(q4_auto_phase, a_trial_that_selects_no_channel_only_stops_the_sweep) {
    const customization_table table;  // not consulted
    vyk::auto_phase::measurement silent{sp::profile_2(), {s::none()}, s::subwoofer_1(), 90.0, nullptr, &table};
    auto g = manager.measurement_commands(silent);
    EXPECT_EQ(listed(*g), strings{" | Z1VYKCRP00000000; | Z1VYKCRP?;"});
}

// A null first speaker still builds the full list. Only the speaker name in the sweep command is
// left empty, and the sweep code still follows profile 1 and subwoofer 2.
TEST(q4_auto_phase, a_trial_whose_first_speaker_is_missing_names_no_speaker) {
    const customization_table table{{sp::profile_1(), customization(80, 2)}};
    vyk::auto_phase::measurement odd{sp::profile_1(), {nullptr, s::front_right()}, s::subwoofer_2(), 0.0, nullptr,
                                     &table};
    auto g = manager.measurement_commands(odd);
    EXPECT_EQ(listed(*g).at(8), "Starting the VYK sweep for 'Profile 1', speaker '' | Z1VYKCRP00000022; | Z1VYKCRP?;");
}

// A profile missing from the table fails as std::out_of_range from the lookup. A subwoofer the
// family does not number, such as subwoofer_left, fails as std::invalid_argument with the message
// checked below.
TEST(q4_auto_phase, a_profile_or_speaker_the_family_does_not_know_is_a_programming_error) {
    const customization_table table{{sp::profile_1(), customization(80, 2)}};
    EXPECT_THROW(manager.measurement_commands(trial(sp::profile_2(), s::subwoofer_2(), 0.0, table)),
                 std::out_of_range);
    try {
        manager.measurement_commands(trial(sp::profile_1(), s::subwoofer_left(), 0.0, table));
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

// The value after Z1VYKVAL is parsed as hexadecimal: any nonzero value such as A means uploaded,
// while 0 or 00 means not. An empty, non-hex or trailing-text reply is rejected and leaves the
// flag at its starting true.
TEST(q4_auto_phase, the_upload_check_reads_the_validity_flag_as_hexadecimal) {
    const struct {
        const char* value;
        VGR verdict;
        bool uploaded;
    } cases[] = {
        {"1", VGR::verified, true},  {"0", VGR::verified, false},  {"A", VGR::verified, true},
        {"00", VGR::verified, false}, {"x", VGR::rejected, true}, {"", VGR::rejected, true},
        {"1x", VGR::rejected, true},
    };
    for (const auto& c : cases) {
        bool uploaded = true;
        auto g = manager.check_uploaded_commands(context, uploaded);
        ASSERT_EQ(g->size(), 1u);
        command& check = g->next();
        EXPECT_EQ(check.name(), "Check if VYK has been uploaded");
        EXPECT_EQ(check.setter().text, "");
        EXPECT_EQ(check.getter().text, "Z1VYKVAL?;");
        EXPECT_TRUE(check.getter().wait_for_reply);
        EXPECT_EQ(check.verify_getter(std::string("Z1VYKVAL") + c.value), c.verdict) << "'" << c.value << "'";
        EXPECT_EQ(uploaded, c.uploaded) << "'" << c.value << "'";
    }
}

// get_auto_phase_manager hands back the same object on each call, unlike make_auto_level_manager,
// which builds a new one per call.
TEST(q4_auto_phase, every_profile_owns_one_manager_of_its_model_type) {
    for (const auto* profile : vyk::q4_profiles()) {
        const auto& q4 = dynamic_cast<const vyk::kvr_q4_base&>(*profile);
        const auto* phase = dynamic_cast<const kvr_q4_auto_phase_manager*>(q4.get_auto_phase_manager());
        ASSERT_NE(phase, nullptr) << q4.model_name();
        EXPECT_EQ(phase->model_type(), q4.model_type());
        EXPECT_EQ(q4.get_auto_phase_manager(), phase) << "the same object every time";
    }
}
