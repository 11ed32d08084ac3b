// The family's zone rules, code tables, zone queries and command builders.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_commands.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_quick.h"
#include "profiles/rzn/rzn_test_support.h"

namespace {

namespace s = vyk::speakers;
using namespace vyk::rzn_internal;
using VGR = vyk::command::VGR;
using rzn_test::speaker_list;

using rzn_test::eight;
using rzn_test::four;

// The four zone settings that compaction and speaker selection read; the defaults describe an
// unbridged stereo zone without a subwoofer.
struct zone_spec {
    bool bridged = false;
    bool bridged_sub = false;
    audio_mode_t mode = audio_mode_t::stereo;
    bool sub = false;
};

// zone_index comes from the position in specs, so after compaction the surviving indices show
// which zones were kept.
std::vector<zone_t> zones_of(const std::vector<zone_spec>& specs) {
    std::vector<zone_t> zones;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        zone_t z;
        z.bridged = specs[i].bridged;
        z.bridged_sub = specs[i].bridged_sub;
        z.mode = specs[i].mode;
        z.sub = specs[i].sub;
        z.zone_index = i;
        zones.push_back(z);
    }
    return zones;
}

// One-based, to match the zone numbers in the Z1 to Z8 mnemonics.
std::vector<std::uint64_t> numbers_of(const std::vector<zone_t>& zones) {
    std::vector<std::uint64_t> numbers;
    for (const auto& z : zones) numbers.push_back(z.zone_index + 1);
    return numbers;
}

constexpr zone_spec plain{};
constexpr zone_spec stereo_bridged{true, false, audio_mode_t::stereo, false};
constexpr zone_spec mono_bridged{true, false, audio_mode_t::mono, false};

}  // namespace

// Every model in rzn_profiles must report this same block. Exact equality on the sweep frequencies
// holds because both are exact binary fractions.
TEST(rzn, every_model_shares_the_families_parameter_block) {
    for (const auto* model : vyk::rzn_profiles()) {
        SCOPED_TRACE(model->model_code());
        const vyk::profile_dsp_parameters& p = model->dsp_parameters();
        EXPECT_EQ(p.sweep_length, 65536u);
        EXPECT_EQ(p.sweep_rate, 48000u);
        EXPECT_EQ(p.sweep_start_hz, 12.451171875);
        EXPECT_EQ(p.sweep_end_hz, 23121.826171875);
        EXPECT_EQ(p.level_mode, 1);
        EXPECT_EQ(p.level_range, 24.0);
        EXPECT_EQ(p.level_reserve, 6.0);
        EXPECT_EQ(p.nominal_reference_level, 75.0);
        EXPECT_EQ(p.level_steps_per_db, 2.0);
        EXPECT_TRUE(p.reference_speakers.empty());
        EXPECT_EQ(p.min_eq_hz, 15.0);
        EXPECT_EQ(p.max_eq_hz, 20000.0);
        EXPECT_EQ(p.filter_count, 10);
        EXPECT_TRUE(p.supports_correction);
        EXPECT_FALSE(p.reserved_flag);
        EXPECT_TRUE(p.supports_phase_filter);
        EXPECT_FALSE(p.phase_filter_frequency);
        EXPECT_FALSE(p.measures_distances);
        EXPECT_EQ(p.profile_name_limit, 8);
        EXPECT_EQ(p.sampling_frequencies, (std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_48()}));
        EXPECT_EQ(p.speaker_profiles, (std::vector<const vyk::speaker_profile*>{vyk::speaker_profiles::profile_1()}));
        EXPECT_EQ(p.speakers, (std::vector<const vyk::speaker*>{s::left(), s::right(), s::subwoofer()}));
        EXPECT_EQ(p.speaker_combinations,
                  (std::vector<const vyk::speaker_combination*>{vyk::speaker_combinations::fronts(),
                                                                vyk::speaker_combinations::subwoofers()}));
    }
}

// Tracing the cases: a stereo-bridged zone 1 drops zone 2, but a mono-bridged zone 3 keeps zone 4.
// bridged_sub drops the neighbour only when the zone also has a sub. When zone 2 is dropped, its
// own bridge no longer counts, so zone 3 stays. A bridged last zone has no neighbour to drop.
TEST(rzn_zones, compaction_drops_the_zone_a_bridged_neighbour_takes_over) {
    const struct {
        std::vector<zone_spec> zones;
        std::vector<std::uint64_t> kept;
    } cases[] = {
        {{stereo_bridged, plain, mono_bridged, plain}, {1, 3, 4}},
        {{{false, true, audio_mode_t::stereo, true}, plain, plain}, {1, 3}},
        {{{false, true, audio_mode_t::stereo, false}, plain, plain}, {1, 2, 3}},
        {{stereo_bridged, stereo_bridged, plain}, {1, 3}},
        {{plain, plain, plain, stereo_bridged}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        auto zones = zones_of(c.zones);
        compact_bridged(zones);
        EXPECT_EQ(numbers_of(zones), c.kept);
    }
}

// Left and right modes give their one speaker whatever the user chose. Mono without a sub follows
// the choice of left or right. With a sub, the cases give all three speakers, even stereo with
// right_only.
TEST(rzn_zones, the_speakers_of_a_zone_follow_its_mode_and_the_users_choice) {
    using u = user_measured_mode_t;
    const struct {
        audio_mode_t mode;
        bool sub;
        u measured;
        speaker_list expected;
    } cases[] = {
        {audio_mode_t::left, false, u::right_only, {s::left()}},
        {audio_mode_t::left, false, u::left_and_right, {s::left()}},
        {audio_mode_t::right, false, u::left_only, {s::right()}},
        {audio_mode_t::mono, false, u::right_only, {s::right()}},
        {audio_mode_t::mono, false, u::left_only, {s::left()}},
        {audio_mode_t::mono, true, u::left_and_right, {s::left(), s::right(), s::subwoofer()}},
        {audio_mode_t::stereo, true, u::right_only, {s::left(), s::right(), s::subwoofer()}},
    };
    for (const auto& c : cases) {
        zone_t zone;
        zone.mode = c.mode;
        zone.sub = c.sub;
        EXPECT_EQ(zone_speakers(zone, c.measured), c.expected) << static_cast<int>(c.mode);
    }
}

// Left and the generic speaker share sweep code 1, and none gives 0. The level codes 3, 2 and 0
// are the digits after SLO in the upload test's level commands. The generic speaker has a sweep
// code but no level code, and the centre speaker has neither.
TEST(rzn_zones, the_code_tables_refuse_speakers_they_do_not_name) {
    EXPECT_EQ(sweep_channel_code(s::left()), 1u);
    EXPECT_EQ(sweep_channel_code(s::speaker()), 1u);
    EXPECT_EQ(sweep_channel_code(s::right()), 2u);
    EXPECT_EQ(sweep_channel_code(s::subwoofer()), 4u);
    EXPECT_EQ(sweep_channel_code(s::none()), 0u);
    EXPECT_EQ(level_channel_code(s::left()), 3);
    EXPECT_EQ(level_channel_code(s::right()), 2);
    EXPECT_EQ(level_channel_code(s::subwoofer()), 0);
    EXPECT_THROW(sweep_channel_code(s::center()), std::invalid_argument);
    EXPECT_THROW(level_channel_code(s::speaker()), std::invalid_argument);
    // The test pins the table's size, last entry and default; 80 must be one of the offered
    // frequencies for the default to make sense.
    const auto& options = vyk::rzn_crossover_options();
    EXPECT_EQ(options.id, 1);
    EXPECT_EQ(options.frequencies.size(), 17u);
    EXPECT_EQ(options.frequencies.back(), 180);
    EXPECT_EQ(options.extra_values.size(), 166u);
    EXPECT_EQ(options.default_frequency, 80);
}

// The default zone answers as zone 1, so its getters are Z1 queries. A valid reply writes into the
// zone through the check; a rejected one leaves the field as the last valid reply set it.
TEST(rzn_zones, a_zone_check_stores_a_valid_reply_and_keeps_the_field_otherwise) {
    zone_t zone;
    zone.name = "Den";
    zone.mode = audio_mode_t::right;
    vyk::basic_pcommand_generator list;
    add_zone_checks(list, zone);
    // Rewinds and scans the generator for the command whose getter matches, then passes it the
    // reply; no match counts as not_mine.
    const auto answer = [&](const std::string& mnemonic, const std::string& reply) {
        list.rewind();
        while (list.has_next()) {
            auto& c = list.next();
            if (c.getter().text == mnemonic + "?;") return c.verify_getter(reply);
        }
        return VGR::not_mine;
    };
    EXPECT_EQ(answer("Z1BRG", "Z1BRG1"), VGR::verified);
    EXPECT_TRUE(zone.bridged);
    EXPECT_EQ(answer("Z1IPM", "Z1IPMm"), VGR::verified);
    EXPECT_EQ(zone.mode, audio_mode_t::mono);
    EXPECT_EQ(answer("Z1COFF", "Z1COFF-3.5"), VGR::verified);
    EXPECT_EQ(zone.chirp_level_offset, -3.5);
    EXPECT_EQ(answer("Z1NAM", "Z1NAMKitchen"), VGR::verified);
    EXPECT_EQ(zone.name, "Kitchen");

    // Only lower-case m is taken as mono here: "x" and "M" are both rejected and the mode stays
    // mono.
    EXPECT_EQ(answer("Z1IPM", "Z1IPMx"), VGR::rejected);
    EXPECT_EQ(answer("Z1IPM", "Z1IPMM"), VGR::rejected);
    EXPECT_EQ(zone.mode, audio_mode_t::mono);
    EXPECT_EQ(answer("Z1COFF", "Z1COFF3dB"), VGR::rejected);
    EXPECT_EQ(zone.chirp_level_offset, -3.5);
    EXPECT_EQ(answer("Z1SUB", "Z1SUBzz"), VGR::rejected);
    EXPECT_FALSE(zone.sub);
    // A reply for zone 2 is not claimed by zone 1's check at all, rather than rejected.
    EXPECT_EQ(answer("Z1SUB", "Z2SUB1"), VGR::not_mine);
}

TEST(rzn_zones, the_zone_query_lists_ask_the_sub_bridge_of_odd_zone_numbers_only) {
    auto [four_list, four_context] = four().pre_measurement_commands();
    auto [eight_list, eight_context] = eight().pre_measurement_commands();
    auto [quick_list, quick_context] = four().pre_quick_measurement_commands();
    // The eight-zone list is exactly twice the four-zone list; the quick list is a separate,
    // longer list for four zones.
    EXPECT_EQ(four_list->size(), 22u);
    EXPECT_EQ(eight_list->size(), 44u);
    EXPECT_EQ(quick_list->size(), 27u);

    std::vector<std::string> bsub;
    for (const auto& c : vyk::test::read_list(*eight_list)) {
        if (c.getter.find("BSUB") != std::string::npos) bsub.push_back(c.getter);
    }
    // Only odd zone numbers are asked for the sub bridge, even on the eight-zone model.
    EXPECT_EQ(bsub, (std::vector<std::string>{"Z1BSUB?;", "Z3BSUB?;", "Z5BSUB?;", "Z7BSUB?;"}));

    const auto quick = vyk::test::read_list(*quick_list);
    EXPECT_EQ(quick.front(), (vyk::test::golden_command{"", "Z1BRG?;", "zone 1: checking bridge setting"}));
    EXPECT_EQ(quick[6], (vyk::test::golden_command{"", "Z1VYKVAL?;", "zone 1: checking vyk valid setting"}));
    EXPECT_EQ(quick.back(), (vyk::test::golden_command{"", "IDS?;", "Validating zones"}));
}

// With no context, the commands address Z0 and power-on has no getter. With measured index 1 they
// address zone 2. The two flags true, true add the VYKMEN and VYKPRC commands; true, false stops
// after control is taken; false, true only releases control.
TEST(rzn_commands, measurement_mode_addresses_all_zones_without_a_context_and_the_measured_zone_with_one) {
    using vyk::test::golden_command;
    vyk::test::expect_golden_list(four().measurement_mode_commands(true, true, nullptr).get(),
                                  {{"Z0POW1;", "", "Powering on all zones ..."},
                                   {"CTRL01;", "CTRL0?;", "Acquiring exclusive control..."}});

    measurement_context_implementation context(false);
    context.measured_zone_index = 1;
    // Called through the target_profile reference, the result matches the direct calls on the
    // model.
    const vyk::target_profile& profile = four();
    vyk::test::expect_golden_list(profile.measurement_mode_commands(true, true, &context).get(),
                                  {{"Z2POW1;", "Z2POW?;", "Powering on the zone ..."},
                                   {"CTRL21;", "CTRL2?;", "Acquiring exclusive control..."},
                                   {"Z2VYKMEN0;", "Z2VYKMEN?;", "Preparing for measurement..."},
                                   {"Z2VYKPRC0;", "Z2VYKPRC?;", "Preparing for measurement..."}});
    vyk::test::expect_golden_list(four().measurement_mode_commands(true, false, &context).get(),
                                  {{"Z2POW1;", "Z2POW?;", "Powering on the zone ..."},
                                   {"CTRL21;", "CTRL2?;", "Acquiring exclusive control..."}});
    vyk::test::expect_golden_list(four().measurement_mode_commands(false, true, &context).get(),
                                  {{"CTRL20;", "CTRL2?;", "Releasing exclusive control..."}});
}

// Measured index 2 addresses zone 3, and the subwoofer plays sweep code 4.
TEST(rzn_commands, the_sweep_plays_the_speakers_channel_in_the_measured_zone) {
    measurement_context_implementation context(false);
    context.measured_zone_index = 2;
    vyk::test::expect_golden_list(four().sweep_commands(context, s::subwoofer(), false).get(),
                                  {{"Z3VYKCRP4;", "Z3VYKCRP?;", "Starting the VYK sweep for speaker 'Subwoofer'"}});
    // With the third argument true, the sweep is sent with code 0 and names speaker None, even for
    // left.
    vyk::test::expect_golden_list(four().sweep_commands(context, s::left(), true).get(),
                                  {{"Z3VYKCRP0;", "Z3VYKCRP?;", "Starting the VYK sweep for speaker 'None'"}});
    // The centre speaker has no sweep code, so no list is built.
    EXPECT_EQ(four().sweep_commands(context, s::center(), false), nullptr);
}

TEST(rzn_commands, measure_impl_sends_the_code_in_hexadecimal_and_waits_after_stopping) {
    const auto values = [](unsigned code) {
        std::vector<std::string> texts;
        auto list = measure_impl(2, code, "Left");
        // A command with no setter is recorded by its name, which is how the waiting step shows
        // up.
        for (const auto& c : vyk::test::read_list(*list)) texts.push_back(c.setter.empty() ? c.name : c.setter);
        return texts;
    };
    EXPECT_EQ(values(6), (std::vector<std::string>{"Z2VYKCRP6;"}));
    EXPECT_EQ(values(10), (std::vector<std::string>{"Z2VYKCRPA;"}));
    // Code 0 alone adds the wait for the tone to stop; 10 goes out as the hex digit A.
    EXPECT_EQ(values(0), (std::vector<std::string>{"Z2VYKCRP0;", "Waiting for tone to stop"}));
}
