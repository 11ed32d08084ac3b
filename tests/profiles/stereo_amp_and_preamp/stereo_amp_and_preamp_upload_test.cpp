/*
 * Checks the command list that the integrated stereo amplifier profile builds to upload
 * corrections. Each test fills an upload_case with a measurement context and per-memory tables,
 * calls run() for a fresh generator, and reads its texts or names through the shared support
 * helpers. The list has three parts: 41 image texts (PRGS, 39 PRGB blocks, PRGF), then each
 * memory's settings, then four closing texts (VYKUPL, VYKNAM, VYKENS, VYKSAV). The tests cover how
 * levels, distances, phases and crossovers are turned into device texts, which fallbacks apply to
 * subwoofer outputs and to a memory that is switched off, and which bad inputs make run() throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/short_names.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_test_support.h"

namespace {

namespace ven_amp_and_preamp = vyk::ven_amp_and_preamp;
namespace sp = vyk::speaker_profiles;
namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
using vyk::test::strings;

// The tests start from these inputs and change only the fields they need; nothing is cached, so
// every run() reads the fields as they are at that moment.
struct upload_case {
    ven_amp_and_preamp::measurement_context_implementation context{stereo_amp_and_preamp_test::integrated().dsp_parameters()};
    vyk::profile_levels levels;
    // With empty tables no VYKSUMS text is sent. Once a distance is set, VYKSUMS followed by this
    // value becomes text 41, ahead of the memories' settings.
    int units = 1;
    vyk::profile_distances distances;
    vyk::profile_phase_filters phases;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;

    // Every memory of the profile gets an entry here, so tests can use at() on enables, names and
    // customizations. Each memory starts switched on, named after its speaker profile, with an 80
    // Hz crossover for the Fronts.
    upload_case() {
        for (const auto* p : stereo_amp_and_preamp_test::integrated().dsp_parameters().speaker_profiles) {
            enables.find_or_insert(p) = true;
            names.find_or_insert(p) = std::string(p->name());
            customizations.find_or_insert(p).speaker_combination_infos.find_or_insert(c::fronts()).fx = 80;
        }
    }

    // "Evening" is the upload name that comes back as the closing VYKNAMEvening; text.
    std::unique_ptr<vyk::command_generator> run() {
        return stereo_amp_and_preamp_test::integrated().upload_commands(context,
            {"Evening", levels, units, distances, phases, customizations, filters, enables, names});
    }

    // The settings after the program blocks, without the closing four.
    strings settings() {
        // This skips the 41 image texts and drops the closing four. With empty tables that leaves
        // 4 × 7 = 28 settings; a VYKSUMS text, when one is sent, stays at the front.
        auto list = stereo_amp_and_preamp_test::texts_of(*run());
        strings out(list.begin() + 41, list.end() - 4);
        return out;
    }
};

// Keeps the order of the list. A prefix such as "VYKSLS02" selects one memory and output: memory
// 0, output 2.
strings with_prefix(const strings& texts, const std::string& prefix) {
    strings out;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(out),
                 [&prefix](const std::string& t) { return t.starts_with(prefix); });
    return out;
}

}  // namespace

TEST(stereo_amp_and_preamp_upload, with_empty_tables_sends_the_image_then_every_memorys_defaults) {
    upload_case k;
    auto generator = k.run();
    const auto texts = stereo_amp_and_preamp_test::texts_of(*generator);
    // 41 image texts, 7 settings for each of the four memories and 4 closing texts: 41 + 28 + 4 =
    // 73.
    ASSERT_EQ(texts.size(), 41u + 4u * 7u + 4u);
    EXPECT_EQ(texts.at(0), "PRGS11;");
    EXPECT_TRUE(texts.at(1).starts_with("PRGB100000000000C"));
    // Texts 2 to 39 together with text 1 are the 39 PRGB image blocks. Text 40 is the PRGF text.
    for (std::size_t i = 2; i < 40; ++i) EXPECT_TRUE(texts.at(i).starts_with("PRGB1")) << i;
    EXPECT_TRUE(texts.at(39).substr(5, 12) == "0000128C0040") << texts.at(39);  // the last block holds 64 bytes
    EXPECT_TRUE(texts.at(40).starts_with("PRGF11000012CC")) << texts.at(40);     // 4800 + 12 bytes
    const strings first_memory(texts.begin() + 41, texts.begin() + 48);
    // Memory 0's seven settings: the name, the subwoofer arrangement, the Fronts crossover at 80,
    // then levels for outputs 0 to 3.
    EXPECT_EQ(first_memory, (strings{"VYKPNM0Profile 1;", "VYKSM00;", "VYKXOS0080;", "VYKSLS000.0;", "VYKSLS010.0;",
                                     "VYKSLS020.0;", "VYKSLS030.0;"}));
    EXPECT_EQ(texts.at(texts.size() - 4).substr(0, 6), "VYKUPL");
    EXPECT_EQ(texts.at(texts.size() - 3), "VYKNAMEvening;");
    EXPECT_EQ(texts.at(texts.size() - 2), "VYKENS991;");
    EXPECT_EQ(texts.back(), "VYKSAV1;");
    // No distances were given, so no units text is sent.
    EXPECT_TRUE(with_prefix(texts, "VYKSUMS").empty());
    const auto names = stereo_amp_and_preamp_test::names_of(*generator);
    // Names follow the same order as the texts. Index 42 (the arrangement) is left out, and 44 to
    // 47 name outputs 0 to 3.
    EXPECT_EQ(names.at(41), "Profile 1: Setting the profile name to 'Profile 1'");
    EXPECT_EQ(names.at(43), "Profile 1: Setting the crossover for the Fronts to 80 Hz");
    EXPECT_EQ(names.at(44), "Profile 1: Setting the level for the Front Left to 0.0 dB");
    EXPECT_EQ(names.at(46), "Profile 1: Setting the level for the Subwoofer 1 to 0.0 dB");
}

TEST(stereo_amp_and_preamp_upload, levels_are_clamped_and_rounded_to_half_decibels) {
    const struct {
        double db;
        const char* sent;
    } cases[] = {{-14.2, "-12.0"}, {5.26, "5.5"}, {5.24, "5.0"}, {12.0, "12.0"}, {-3.5, "-3.5"}};
    // Levels are clamped to the range from -12 to 12 dB and rounded to the nearest half decibel.
    // For example, -14.2 is sent as -12.0, 5.26 as 5.5 and 5.24 as 5.0.
    for (const auto& l : cases) {
        upload_case k;
        // Profile 2 is memory 1, and Front Right is output 1, so the level comes back under
        // "VYKSLS11".
        k.levels.find_or_insert(sp::profile_2()).speaker_level.find_or_insert(s::front_right()).db_offset = l.db;
        EXPECT_EQ(with_prefix(k.settings(), "VYKSLS11").at(0), std::string("VYKSLS11") + l.sent + ";") << l.db;
    }
}

TEST(stereo_amp_and_preamp_upload, two_mono_lowers_both_subwoofers_by_4_db_over_the_room_gain) {
    upload_case k;
    k.context.entry(sp::profile_1()).subs = ven_amp_and_preamp::sub_state::two_mono;
    for (const auto* sub : {s::subwoofer_1(), s::subwoofer_2()}) {
        k.levels.find_or_insert(sp::profile_1()).speaker_level.find_or_insert(sub).db_offset = -3.0;
    }
    k.customizations.at(sp::profile_1()).room_curve.room_gain_level = 2.0;
    const auto set = k.settings();
    EXPECT_EQ(set.at(1), "VYKSM02;");
    // Worked through: the -3.0 dB level, minus 4 dB for two_mono, plus the 2.0 dB room gain, gives
    // -5.0 on both outputs 2 and 3.
    EXPECT_EQ(with_prefix(set, "VYKSLS02"), strings{"VYKSLS02-5.0;"});
    EXPECT_EQ(with_prefix(set, "VYKSLS03"), strings{"VYKSLS03-5.0;"});
}

TEST(stereo_amp_and_preamp_upload, distances_go_out_in_device_steps_and_phases_with_their_polarity) {
    // 300 with units 1 and 120 with units 0 both come out as device step 60. The units text
    // carries the chosen units value.
    for (const auto& [units, distance] : std::vector<std::pair<int, double>>{{1, 300.0}, {0, 120.0}}) {
        upload_case k;
        k.units = units;
        k.distances.find_or_insert(sp::profile_1()).find_or_insert(s::front_left()) = distance;
        auto generator = k.run();
        const auto texts = stereo_amp_and_preamp_test::texts_of(*generator);
        EXPECT_EQ(texts.at(41), "VYKSUMS" + std::to_string(units) + ";");
        EXPECT_EQ(with_prefix(texts, "VYKSDS"), strings{"VYKSDS0060;"}) << units;
        const auto names = stereo_amp_and_preamp_test::names_of(*generator);
        EXPECT_NE(std::find(names.begin(), names.end(), "Profile 1: Setting the level for the Front Left to 60"),
                  names.end());
    }
    const struct {
        double phase;
        const char* value;
        const char* polarity;
    } phases[] = {{270.0, "90", "1"}, {180.0, "180", "0"}, {22.5, "22.5", "0"}};
    // Phases above 180 are sent as the phase minus 180 with polarity 1, so 270 becomes 90 with
    // polarity 1. A phase of exactly 180 stays 180 with polarity 0.
    for (const auto& p : phases) {
        upload_case k;
        k.context.entry(sp::profile_2()).subs = ven_amp_and_preamp::sub_state::two_stereo;
        // The default entry marks Subwoofer Right as measured without changing its level.
        k.levels.find_or_insert(sp::profile_2()).speaker_level.find_or_insert(s::subwoofer_right());
        k.phases.find_or_insert(sp::profile_2()).find_or_insert(c::subwoofers()).phase = p.phase;
        const auto set = k.settings();
        // Only one subwoofer was measured: both outputs read the phase of the
        // "Subwoofers" combination, the second one under "Subwoofer 2" (whose
        // own combination has no entry) sends none.
        EXPECT_EQ(with_prefix(set, "VYKSPH"), strings{std::string("VYKSPH10") + p.value + ";"}) << p.phase;
        EXPECT_EQ(with_prefix(set, "VYKSPO"), strings{std::string("VYKSPO10") + p.polarity + ";"}) << p.phase;
    }
}

TEST(stereo_amp_and_preamp_upload, a_fronts_phase_entry_goes_to_channels_below_the_subwoofers_as_computed) {
    upload_case k;
    k.phases.find_or_insert(sp::profile_1()).find_or_insert(c::fronts()).phase = 10.0;
    // The Fronts phase of 10 is sent for channels -2 and -1 of memory 0, each with polarity 0. The
    // texts read memory digit, channel, then value.
    EXPECT_EQ(with_prefix(k.settings(), "VYKSP"),
              (strings{"VYKSPH0-210;", "VYKSPO0-20;", "VYKSPH0-110;", "VYKSPO0-10;"}));
}

TEST(stereo_amp_and_preamp_upload, one_measured_subwoofer_feeds_both_outputs_and_the_second_reads_subwoofer_2) {
    upload_case k;
    auto& levels = k.levels.find_or_insert(sp::profile_1()).speaker_level;
    levels.find_or_insert(s::subwoofer()).db_offset = 1.0;
    levels.find_or_insert(s::subwoofer_2()).db_offset = -2.0;
    // Only "Subwoofer" and "Subwoofer 2" have levels: first and last differ.
    EXPECT_EQ(with_prefix(k.settings(), "VYKSLS0"),
              (strings{"VYKSLS000.0;", "VYKSLS010.0;", "VYKSLS021.0;", "VYKSLS03-2.0;"}));

    upload_case one;
    // Profile 2's Subwoofer 2 level does not reach profile 1. Profile 1 therefore sends 0.0 dB for
    // its own Subwoofer 2 output.
    one.levels.find_or_insert(sp::profile_1()).speaker_level.find_or_insert(s::subwoofer()).db_offset = 1.0;
    one.levels.find_or_insert(sp::profile_2()).speaker_level.find_or_insert(s::subwoofer_2()).db_offset = -2.0;
    auto& f = one.filters.find_or_insert(sp::profile_1()).find_or_insert(s::subwoofer()).find_or_insert(
        vyk::sampling_frequencies::khz_192());
    // Subwoofer filters take 10 sections; the other speakers take 15, as filter_everywhere and the
    // wrong-size test show.
    f.sections.assign(10, {0.5, 0.0, 0.0, 0.0, 0.0});
    auto generator = one.run();
    const auto names = stereo_amp_and_preamp_test::names_of(*generator);
    EXPECT_NE(std::find(names.begin(), names.end(), "Profile 1: Setting the level for the Subwoofer 2 to 0.0 dB"),
              names.end());
    // Outputs 3 and 4 of memory 1 carry the same sections: bytes 720 to 960
    // and 960 to 1200 of the image, in blocks 6 to 10.
    const auto texts = stereo_amp_and_preamp_test::texts_of(*generator);
    // Each block's payload is the 256 hex characters after the 17-character header, which is 128
    // bytes. The joined payloads are indexed as starting at image byte 640, with two hex
    // characters per byte, so byte 720 sits at hex offset 160.
    const auto payload = [&texts](std::size_t block) { return texts.at(2 + block).substr(17, 256); };
    const std::string image = payload(5) + payload(6) + payload(7) + payload(8) + payload(9);
    // 240 bytes, which is 480 hex characters, must match between the two outputs. The next check
    // requires the first 24 of those bytes to be nonzero.
    EXPECT_EQ(image.substr(2 * (720 - 640), 480), image.substr(2 * (960 - 640), 480));
    EXPECT_NE(image.substr(2 * (720 - 640), 48), std::string(48, '0'));
}

TEST(stereo_amp_and_preamp_upload, a_disabled_memory_takes_the_first_memorys_filters_arrangement_and_crossover) {
    const auto filter_everywhere = [](upload_case& k, const vyk::speaker_profile* profile, const vyk::speaker* spkr,
                                      double b0) {
        for (const auto* rate : stereo_amp_and_preamp_test::integrated().dsp_parameters().sampling_frequencies) {
            auto& f = k.filters.find_or_insert(profile).find_or_insert(spkr).find_or_insert(rate);
            f.sections.assign(spkr->is_subwoofer() ? 10 : 15, {b0, 0.0, 0.0, 0.0, 0.0});
        }
    };
    // Memory 1 measured one subwoofer (Subwoofer Left); memory 3, switched
    // off, measured two, and has its own filters, arrangement, crossover,
    // name, levels, distances and phases.
    upload_case k;
    // Memory 3 (index 2) is switched off but keeps its own tables, so the test can show which of
    // its values are still sent and which come from memory 1.
    k.enables.at(sp::profile_3()) = false;
    k.context.entry(sp::profile_1()).subs = ven_amp_and_preamp::sub_state::one_sub;
    k.context.entry(sp::profile_3()).subs = ven_amp_and_preamp::sub_state::two_stereo;
    k.customizations.at(sp::profile_1()).speaker_combination_infos.at(c::fronts()).fx = 60;
    k.customizations.at(sp::profile_3()).speaker_combination_infos.at(c::fronts()).fx = 100;
    k.levels.find_or_insert(sp::profile_1()).speaker_level.find_or_insert(s::subwoofer_left()).db_offset = 1.0;
    auto& own_levels = k.levels.find_or_insert(sp::profile_3()).speaker_level;
    own_levels.find_or_insert(s::front_left()).db_offset = 2.0;
    own_levels.find_or_insert(s::subwoofer_left()).db_offset = -3.0;
    own_levels.find_or_insert(s::subwoofer_right()).db_offset = 5.0;
    k.distances.find_or_insert(sp::profile_3()).find_or_insert(s::front_left()) = 300.0;
    k.phases.find_or_insert(sp::profile_1()).find_or_insert(c::subwoofers()).phase = 10.0;
    k.phases.find_or_insert(sp::profile_3()).find_or_insert(c::subwoofers()).phase = 270.0;
    filter_everywhere(k, sp::profile_1(), s::front_left(), 0.5);
    filter_everywhere(k, sp::profile_1(), s::subwoofer_left(), 0.25);
    filter_everywhere(k, sp::profile_3(), s::front_left(), 0.75);
    filter_everywhere(k, sp::profile_3(), s::subwoofer_right(), 0.125);
    k.names.at(sp::profile_3()) = "My Living Room";
    auto generator = k.run();
    const auto texts = stereo_amp_and_preamp_test::texts_of(*generator);
    // With a distance set, text 41 is VYKSUMS, so the settings start at 42 here, not 41.
    const strings set(texts.begin() + 42, texts.end() - 4);  // after the image and the units
    EXPECT_EQ(texts.at(41), "VYKSUMS1;");
    // The name loses its spaces and is cut to nine characters: "MyLivingRoom" becomes "MyLivingR".
    EXPECT_EQ(with_prefix(set, "VYKPNM2"), strings{"VYKPNM2MyLivingR;"});
    // The arrangement (one_sub, sent as 1) and the 60 Hz crossover come from memory 1, not memory
    // 3's two_stereo and 100 Hz.
    EXPECT_EQ(with_prefix(set, "VYKSM2"), strings{"VYKSM21;"});
    EXPECT_EQ(with_prefix(set, "VYKXOS20"), strings{"VYKXOS2060;"});
    // Memory 3's own levels, read for memory 1's subwoofer choice: Subwoofer
    // Left, then "Subwoofer 2" as only one was measured.
    EXPECT_EQ(with_prefix(set, "VYKSLS2"),
              (strings{"VYKSLS202.0;", "VYKSLS210.0;", "VYKSLS22-3.0;", "VYKSLS230.0;"}));
    const auto names = stereo_amp_and_preamp_test::names_of(*generator);
    EXPECT_NE(std::find(names.begin(), names.end(), "Profile 3: Setting the level for the Subwoofer 2 to 0.0 dB"),
              names.end());
    // Memory 3's own distance is still sent: 300 with units 1 gives step 60.
    EXPECT_EQ(with_prefix(set, "VYKSDS"), strings{"VYKSDS2060;"});
    // Each memory sends its own phase: 10 for memory 0 with polarity 0, and 270 as 90 with
    // polarity 1 for memory 2.
    EXPECT_EQ(with_prefix(set, "VYKSP"), (strings{"VYKSPH0010;", "VYKSPO000;", "VYKSPH2090;", "VYKSPO201;"}));

    // The image holds memory 1's filters for memory 3: the same image as when
    // memory 3 is on and measured exactly as memory 1.
    upload_case same;
    same.levels.find_or_insert(sp::profile_1()).speaker_level.find_or_insert(s::subwoofer_left()).db_offset = 1.0;
    same.levels.find_or_insert(sp::profile_3()).speaker_level.find_or_insert(s::subwoofer_left()).db_offset = 1.0;
    for (const auto* profile : {sp::profile_1(), sp::profile_3()}) {
        filter_everywhere(same, profile, s::front_left(), 0.5);
        filter_everywhere(same, profile, s::subwoofer_left(), 0.25);
    }
    const auto expected = stereo_amp_and_preamp_test::texts_of(*same.run());
    // The two image sections must be equal, so the switched-off memory's image holds memory 1's
    // filters.
    EXPECT_EQ(strings(texts.begin(), texts.begin() + 41), strings(expected.begin(), expected.begin() + 41));

    upload_case spaced;
    spaced.names.at(sp::profile_1()) = "A B C D E F";
    EXPECT_EQ(with_prefix(spaced.settings(), "VYKPNM0"), strings{"VYKPNM0ABCDEF;"});
}

TEST(stereo_amp_and_preamp_upload, a_crossover_with_a_high_pass_slope_is_sent_as_0) {
    upload_case k;
    k.customizations.at(sp::profile_4()).speaker_combination_infos.at(c::fronts()).high_pass_order_ordinal =
        vyk::speaker_info_t::order_t{2};
    // A high-pass order on memory 3's Fronts replaces the default 80 Hz crossover with 0.
    EXPECT_EQ(with_prefix(k.settings(), "VYKXOS30"), strings{"VYKXOS300;"});
}

TEST(stereo_amp_and_preamp_upload, refuses_levels_and_phases_that_are_not_numbers_before_anything_is_sent) {
    // A NaN would pass the clamp and leave as "nan" or as whatever rounding
    // makes of it.
    upload_case level;
    level.levels.find_or_insert(sp::profile_2()).speaker_level.find_or_insert(s::front_right()).db_offset =
        std::nan("");
    // A NaN level makes run() throw out_of_range, and so does an infinite room gain.
    EXPECT_THROW(level.run(), std::out_of_range);
    upload_case room;
    room.customizations.at(sp::profile_1()).room_curve.room_gain_level = HUGE_VAL;
    EXPECT_THROW(room.run(), std::out_of_range);
    upload_case phase;
    phase.context.entry(sp::profile_2()).subs = ven_amp_and_preamp::sub_state::two_stereo;
    phase.levels.find_or_insert(sp::profile_2()).speaker_level.find_or_insert(s::subwoofer_right());
    phase.phases.find_or_insert(sp::profile_2()).find_or_insert(c::subwoofers()).phase = 90.0;
    // The same setup passes with a finite phase, so the throw below comes from the NaN alone.
    ASSERT_NO_THROW(phase.run());
    phase.phases.find_or_insert(sp::profile_2()).find_or_insert(c::subwoofers()).phase = std::nan("");
    EXPECT_THROW(phase.run(), std::out_of_range);
}

TEST(stereo_amp_and_preamp_upload, refuses_wrong_filter_sizes_and_missing_memories_before_anything_is_sent) {
    upload_case k;
    k.filters.find_or_insert(sp::profile_1()).find_or_insert(s::front_left()).find_or_insert(
        vyk::sampling_frequencies::khz_192()).sections.assign(10, {});
    // Ten sections for a front speaker do not match the 15 it needs, so run() throws
    // runtime_error.
    EXPECT_THROW(k.run(), std::runtime_error);
    upload_case missing;
    missing.names.erase_if([](const auto& e) { return e.first == sp::profile_4(); });
    // If any memory has no name entry, run() throws out_of_range.
    EXPECT_THROW(missing.run(), std::out_of_range);
}
