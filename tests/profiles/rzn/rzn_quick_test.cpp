// The quick measurement context and the phase and level managers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_quick.h"
#include "profiles/rzn/rzn_test_support.h"

namespace {

namespace s = vyk::speakers;
using namespace vyk::rzn_internal;
using vyk::test::golden_command;
using rzn_test::speaker_list;

using rzn_test::four;

// Reduces each command to its setter text, or to its name when it has no setter, so pauses appear
// as "Waiting for tone to stop".
std::vector<std::string> setters(vyk::command_generator& list) {
    std::vector<std::string> texts;
    for (const auto& c : vyk::test::read_list(list)) texts.push_back(c.setter.empty() ? c.name : c.setter);
    return texts;
}

// Builds an auto-phase trial on profile 1 with one main speaker and the subwoofer at the given
// phase. Only the context's address is stored, so the context must outlive the trial.
vyk::auto_phase::measurement trial(const measurement_context_implementation& context, double phase,
                                   const vyk::speaker* main) {
    vyk::auto_phase::measurement t;
    t.profile = vyk::speaker_profiles::profile_1();
    t.speakers = {main};
    t.subwoofer = s::subwoofer();
    t.phase = phase;
    t.context = &context;
    return t;
}

}  // namespace

TEST(rzn_quick, validation_offers_the_remaining_zones_as_profiles_named_after_them) {
    quick_measurement_context_implementation quick(false);
    // No profiles exist until the zone checks have been answered.
    auto checks = quick.zone_checks();
    EXPECT_TRUE(quick.speaker_profiles().empty());
    // The zone queries would fill these; write them as the device would.
    checks->rewind();
    const char* names[] = {"Hall", "Bar", "Deck", "Gym"};
    while (checks->has_next()) {
        auto& c = checks->next();
        const std::string getter(c.getter().text);
        const std::string mnemonic = getter.substr(0, getter.size() - 2);
        std::string value = "0";
        if (mnemonic == "Z1BRG") value = "1";
        if (mnemonic.ends_with("IPM")) value = "s";
        if (mnemonic.ends_with("NAM")) value = names[mnemonic[1] - '1'];
        if (mnemonic == "Z3VYKVAL" || mnemonic == "Z4SUB") value = "1";
        if (mnemonic == "IDS") value = "1.0.0";
        ASSERT_EQ(c.verify_getter(mnemonic + value), vyk::command::VGR::verified) << mnemonic;
    }
    const auto profiles = quick.speaker_profiles();
    // Bar, the second zone, is folded into Hall by the bridge, leaving three profiles.
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0]->name(), "Hall");
    EXPECT_EQ(profiles[1]->name(), "Deck");
    EXPECT_EQ(profiles[2]->name(), "Gym");
    // Only Deck, whose VYKVAL was 1, has a level offset.
    EXPECT_TRUE(quick.has_level_offset(profiles[1]));
    EXPECT_FALSE(quick.has_level_offset(profiles[0]));
    // Preparing with true powers the zone, sends CTRL<zone>1 and sets VYKMEN and VYKPRC to 1. With
    // false, zone 4 below gets 0 for both.
    EXPECT_EQ(setters(*quick.prepare_commands(true, profiles[1])),
              (std::vector<std::string>{"Z3POW1;", "CTRL31;", "Z3VYKMEN1;", "Z3VYKPRC1;"}));
    // In the quick context the right channel sweeps with code 2 and the left with code 1.
    EXPECT_EQ(setters(*quick.sweep_commands(true, profiles[1], s::right())), (std::vector<std::string>{"Z3VYKCRP2;"}));
    // Zone 4 has a subwoofer, so it offers left, right and subwoofer.
    EXPECT_EQ(quick.speakers(profiles[2]), (speaker_list{s::left(), s::right(), s::subwoofer()}));
    EXPECT_EQ(setters(*quick.prepare_commands(false, profiles[2])),
              (std::vector<std::string>{"Z4POW1;", "CTRL41;", "Z4VYKMEN0;", "Z4VYKPRC0;"}));
    // Cleanup stops the sweep with code 0, waits for the tone, then releases CTRL<zone>0.
    EXPECT_EQ(setters(*quick.cleanup_commands(false, profiles[2])),
              (std::vector<std::string>{"Z4VYKCRP0;", "Waiting for tone to stop", "CTRL40;"}));
    // Asking to sweep no speaker stops the sweep and waits, without releasing control.
    EXPECT_EQ(setters(*quick.sweep_commands(false, profiles[2], s::none())),
              (std::vector<std::string>{"Z4VYKCRP0;", "Waiting for tone to stop"}));
    // A profile that is not a zone stands for the first zone.
    EXPECT_EQ(setters(*quick.sweep_commands(false, vyk::speaker_profiles::profile_1(), s::left())),
              (std::vector<std::string>{"Z1VYKCRP1;"}));
}

TEST(rzn_quick, the_level_offset_and_its_availability_are_those_of_the_zone_asked_about) {
    quick_measurement_context_implementation quick(false);
    // Validating without any device answers leaves every zone unbridged, so all four zones become
    // profiles.
    quick.validate_zones();
    const auto profiles = quick.speaker_profiles();
    ASSERT_EQ(profiles.size(), 4u);
    // Zone 1 holds a correction and sweeps 3.5 dB down, zone 2 none at 9 dB.
    quick.zones[0].vyk_valid = true;
    quick.zones[0].chirp_level_offset = -3.5;
    quick.zones[1].chirp_level_offset = -9.0;
    const vyk::quick_measurement_context& context = quick;
    // Before any preparation, after the other zone's and after its own.
    const struct {
        const char* name;
        const vyk::speaker_profile* prepared;
    } steps[] = {{"nothing prepared", nullptr}, {"zone 2 prepared", profiles[1]}, {"zone 1 prepared", profiles[0]}};
    // Each step prepares a further zone, and availability, offsets and sweep targets must follow
    // the zone asked about, not the last one prepared.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.prepared != nullptr) (void)context.prepare_commands(true, step.prepared);
        EXPECT_TRUE(context.has_level_offset(profiles[0]));
        EXPECT_FALSE(context.has_level_offset(profiles[1]));
        // The correction flag does not change the value returned.
        for (const bool with_correction : {false, true}) {
            EXPECT_EQ(context.level_offset(with_correction, profiles[0], s::left()), -3.5);
            EXPECT_EQ(context.level_offset(with_correction, profiles[1], s::right()), -9.0);
        }
        EXPECT_EQ(setters(*context.sweep_commands(true, profiles[1], s::left())),
                  (std::vector<std::string>{"Z2VYKCRP1;"}));
        EXPECT_EQ(setters(*context.sweep_commands(true, profiles[0], s::left())),
                  (std::vector<std::string>{"Z1VYKCRP1;"}));
    }
}

TEST(rzn_quick, a_mono_bridged_zone_is_one_speaker_on_the_left_channel) {
    quick_measurement_context_implementation quick(false);
    quick.zones[0].bridged = true;
    quick.zones[0].mode = audio_mode_t::mono;
    quick.zones[0].sub = true;
    // A null profile stands for the first zone. Its bridged mono channel is the generic speaker,
    // followed by the subwoofer.
    EXPECT_EQ(quick.speakers(nullptr), (speaker_list{s::speaker(), s::subwoofer()}));
    // The single bridged speaker sweeps on the left channel code 1.
    EXPECT_EQ(setters(*quick.sweep_commands(false, nullptr, s::speaker())), (std::vector<std::string>{"Z1VYKCRP1;"}));
    // A speaker the zone cannot play is refused with invalid_argument.
    EXPECT_THROW(quick.sweep_commands(false, nullptr, s::center()), std::invalid_argument);
}

TEST(rzn_phase, the_phase_is_sent_below_180_degrees_with_the_polarity) {
    measurement_context_implementation context(false);
    // Index 1 is zone 2, hence the Z2 prefix on every command.
    context.measured_zone_index = 1;
    const auto* manager = four().get_auto_phase_manager();
    ASSERT_NE(manager, nullptr);
    const struct {
        double phase;
        std::string sent;
        std::string polarity;
    } cases[] = {{200, "20", "1"}, {180, "0", "1"}, {179.5, "179.5", "0"}, {90, "90", "0"}, {22.5, "22.5", "0"}};
    for (const auto& c : cases) {
        const auto list = vyk::test::read_list(*manager->measurement_commands(trial(context, c.phase, s::left())));
        // The five commands are phase, polarity, VYKMEN1, VYKPRC1 and the sweep start.
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(list[0], (golden_command{"Z2SPH" + c.sent + ";", "Z2SPH?;", "Setting phase to " + c.sent}));
        EXPECT_EQ(list[1],
                  (golden_command{"Z2SPO" + c.polarity + ";", "Z2SPO?;", "Setting polarity to " + c.polarity}));
        EXPECT_EQ(list[2].setter, "Z2VYKMEN1;");
        EXPECT_EQ(list[3].setter, "Z2VYKPRC1;");
    }
    const auto left = vyk::test::read_list(*manager->measurement_commands(trial(context, 0, s::left())));
    // For the phase manager, left with the subwoofer starts the sweep with code 5 and right with
    // code 6.
    EXPECT_EQ(left.back(), (golden_command{"Z2VYKCRP5;", "Z2VYKCRP?;",
                                           "Starting the VYK sweep for zone 2, speakers 'Left' and 'Subwoofer'"}));
    const auto right = vyk::test::read_list(*manager->measurement_commands(trial(context, 0, s::right())));
    EXPECT_EQ(right.back().setter, "Z2VYKCRP6;");

    // With neither a main speaker nor a subwoofer, the list is only the stop command.
    auto stop = trial(context, 0, s::none());
    stop.subwoofer = s::none();
    EXPECT_EQ(vyk::test::read_list(*manager->measurement_commands(stop)),
              (std::vector<golden_command>{{"Z2VYKCRP0;", "Z2VYKCRP?;", "Stopping the VYK sweep for zone '2'"}}));
    EXPECT_THROW(manager->measurement_commands(trial(context, 0, s::center())), std::invalid_argument);
}

TEST(rzn_phase, one_step_aligns_the_measured_channel_with_the_zones_subwoofer) {
    measurement_context_implementation context(false);
    const auto* manager = four().get_auto_phase_manager();
    const vyk::dictionary<const vyk::speaker_profile*, vyk::customization_info> none;
    // A zone without a subwoofer needs no phase step, even when no customization is given.
    EXPECT_TRUE(manager->measurements(context, none).empty());

    context.zones[0].sub = true;
    // With a subwoofer, a missing customization for profile 1 throws out_of_range.
    EXPECT_THROW(manager->measurements(context, none), std::out_of_range);
    vyk::dictionary<const vyk::speaker_profile*, vyk::customization_info> table;
    vyk::customization_info info;
    vyk::speaker_info_t fronts;
    // The fronts' fx of 70 becomes the step's crossover.
    fronts.fx = 70;
    info.speaker_combination_infos.insert_or_assign(vyk::speaker_combinations::fronts(), fronts);
    table.insert_or_assign(vyk::speaker_profiles::profile_1(), info);
    // right_only makes the right channel the reference that is aligned with the subwoofer.
    context.user_measured_mode = user_measured_mode_t::right_only;
    const auto steps = manager->measurements(context, table);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].reference_speakers, (speaker_list{s::right()}));
    EXPECT_EQ(steps[0].subwoofer, s::subwoofer());
    EXPECT_EQ(steps[0].finest_phase_step, 5.0);
    EXPECT_EQ(steps[0].crossover, 70.0);
}

TEST(rzn_level, the_chirp_level_of_the_measured_zone_is_set_and_read_back) {
    measurement_context_implementation context(false);
    context.measured_zone_index = 3;
    const vyk::target_profile& profile = four();
    // Without a context no level manager is made.
    EXPECT_EQ(profile.make_auto_level_manager(nullptr), nullptr);
    const auto manager = profile.make_auto_level_manager(&context);
    ASSERT_NE(manager, nullptr);
    double level = 3.0;
    // A whole level is still written with one decimal, so 3.0 is sent as "3.0".
    EXPECT_EQ(setters(*manager->set_chirp_level_commands(level)), (std::vector<std::string>{"Z4COFF3.0;"}));
    level = -6.5;
    EXPECT_EQ(vyk::test::read_list(*manager->set_chirp_level_commands(level)),
              (std::vector<golden_command>{{"Z4COFF-6.5;", "Z4COFF?;", "Setting chirp level"}}));

    double read = 0.0;
    // The update command writes into read through a reference. A numeric reply sets it, and a
    // non-numeric reply is rejected and leaves the last value in place.
    auto check = manager->update_chirp_level_offset(read);
    check->rewind();
    auto& query = check->next();
    EXPECT_EQ(query.getter().text, "Z4COFF?;");
    EXPECT_EQ(query.verify_getter("Z4COFF-2.5"), vyk::command::VGR::verified);
    EXPECT_EQ(read, -2.5);
    EXPECT_EQ(query.verify_getter("Z4COFFloud"), vyk::command::VGR::rejected);
    EXPECT_EQ(read, -2.5);

    bool uploaded = false;
    // The validity check sets uploaded from the VYKVAL reply. "1F" is verified and sets it true,
    // while the rejected "yes" leaves the earlier true in place.
    auto valid = four().get_auto_phase_manager()->check_uploaded_commands(context, uploaded);
    valid->rewind();
    auto& validity = valid->next();
    EXPECT_EQ(validity.getter().text, "Z4VYKVAL?;");
    EXPECT_EQ(validity.verify_getter("Z4VYKVAL1F"), vyk::command::VGR::verified);
    EXPECT_TRUE(uploaded);
    EXPECT_EQ(validity.verify_getter("Z4VYKVALyes"), vyk::command::VGR::rejected);
    EXPECT_TRUE(uploaded);
}
