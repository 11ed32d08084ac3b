/*
 * Checks the measurement contexts of the stereo amp and preamp profile. It covers the measurement
 * plan built from per-memory entries, the pre-measurement command list and how its replies fill a
 * context, and the customize bindings that tie units, distance, enabling and subwoofer choice to
 * the speaker lists. It also covers the quick-measurement command lists and reading and writing
 * the context as JSON. Helpers build a fresh context from the integrated profile's DSP parameters,
 * print a plan as profile/position/speaker triples, and build context JSON from key/value profile
 * entries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/short_names.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_test_support.h"
#include "runtime/type_erased_bindings.h"

namespace {

namespace ven_amp_and_preamp = vyk::ven_amp_and_preamp;
namespace sp = vyk::speaker_profiles;
namespace s = vyk::speakers;
using vyk::test::VGR;
using vyk::test::strings;

// Each test that needs a context starts from the default entries built from the integrated
// profile's DSP parameters.
ven_amp_and_preamp::measurement_context_implementation fresh() {
    return ven_amp_and_preamp::measurement_context_implementation(stereo_amp_and_preamp_test::integrated().dsp_parameters());
}

// Joins the profile, position and speaker names with '/' and ends each item with ';', so a whole
// plan compares as one string.
std::string plan_text(const std::vector<vyk::measurement_info>& plan) {
    std::string text;
    for (const auto& m : plan) {
        text += std::string(m.profile->name()) + "/" + std::string(m.position->name()) + "/" +
                std::string(m.spkr->name()) + ";";
    }
    return text;
}

}  // namespace

TEST(stereo_amp_and_preamp_measurement_context, plans_each_enabled_memory_position_by_position) {
    auto c = fresh();
    // By default only the first memory is in the plan, with five positions of the two front
    // speakers each, positions in the outer loop.
    EXPECT_EQ(plan_text(c.measurements()),
              "Profile 1/Position 1/Front Left;Profile 1/Position 1/Front Right;"
              "Profile 1/Position 2/Front Left;Profile 1/Position 2/Front Right;"
              "Profile 1/Position 3/Front Left;Profile 1/Position 3/Front Right;"
              "Profile 1/Position 4/Front Left;Profile 1/Position 4/Front Right;"
              "Profile 1/Position 5/Front Left;Profile 1/Position 5/Front Right;");
    auto& second = c.entry(sp::profile_2());
    second.enabled = true;
    second.subs = ven_amp_and_preamp::sub_state::two_stereo;
    second.num_pos = 3;
    const auto plan = c.measurements();
    // 22 = 10 from the first memory plus 3 positions × 4 speakers for the second memory with
    // two_stereo subwoofers.
    ASSERT_EQ(plan.size(), 22u);
    std::vector<vyk::measurement_info> tail(plan.begin() + 10, plan.end());
    EXPECT_EQ(plan_text(tail),
              "Profile 2/Position 1/Front Left;Profile 2/Position 1/Front Right;"
              "Profile 2/Position 1/Subwoofer Left;Profile 2/Position 1/Subwoofer Right;"
              "Profile 2/Position 2/Front Left;Profile 2/Position 2/Front Right;"
              "Profile 2/Position 2/Subwoofer Left;Profile 2/Position 2/Subwoofer Right;"
              "Profile 2/Position 3/Front Left;Profile 2/Position 3/Front Right;"
              "Profile 2/Position 3/Subwoofer Left;Profile 2/Position 3/Subwoofer Right;");
    EXPECT_EQ(c.entry(sp::profile_2()).name, "Measurement B");
    // For these arguments the expected counts are 10 for subwoofer_left asked with 15, and 15 for
    // front_left asked with 10.
    EXPECT_EQ(c.available_filter_count(sp::profile_1(), s::subwoofer_left(), c, 15), 10);
    EXPECT_EQ(c.available_filter_count(sp::profile_1(), s::front_left(), c, 10), 15);
    // A null profile has no name, so profile_name throws out_of_range.
    EXPECT_THROW(c.profile_name(nullptr), std::out_of_range);
}

TEST(stereo_amp_and_preamp_measurement_context, the_preparation_reads_every_memory_then_converts_the_distances_by_the_units) {
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    auto [generator, context] = profile.pre_measurement_commands();
    // After two setup commands and taking control, the list asks each of the four memories for its
    // subwoofers and front-left distance, then asks for units and chirp level, and releases
    // control.
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*generator),
              (strings{"Z1POW1;", "CTRL1;", "VYKSM0?;", "VYKSDS00?;", "VYKSM1?;", "VYKSDS10?;", "VYKSM2?;",
                       "VYKSDS20?;", "VYKSM3?;", "VYKSDS30?;", "VYKSUMS?;", "VYKCLS?;", "CTRL0;"}));
    const struct {
        const char* units;
        VGR verdict;
        vyk::distance_units stored;
        double distance;  // of every memory, after the reply
    } cases[] = {
        {"1", VGR::verified, vyk::distance_units::metric, 500.0},
        {"01", VGR::verified, vyk::distance_units::metric, 500.0},
        {"0", VGR::verified, vyk::distance_units::imperial, 200.0},
        // Refused replies leave the units as they were and the raw steps unconverted.
        {"2", VGR::rejected, vyk::distance_units::metric, 100.0},
        {"A", VGR::rejected, vyk::distance_units::metric, 100.0},
        {"x1", VGR::rejected, vyk::distance_units::metric, 100.0},
        {"1x", VGR::rejected, vyk::distance_units::metric, 100.0},
        {"", VGR::rejected, vyk::distance_units::metric, 100.0},
    };
    // Each case gets a new list and context and answers every query. Index 10 is the VYKSUMS units
    // reply.
    for (const auto& k : cases) {
        auto [list, made] = profile.pre_measurement_commands();
        const auto verdicts = stereo_amp_and_preamp_test::answer(*list, {{"VYKSM0", "2"},
                                                       {"VYKSM1", "3"},
                                                       {"VYKSM2", "1"},
                                                       {"VYKSM3", "0"},
                                                       {"VYKSDS00", "100"},
                                                       {"VYKSDS10", "100"},
                                                       {"VYKSDS20", "100"},
                                                       {"VYKSDS30", "100"},
                                                       {"VYKSUMS", k.units},
                                                       {"VYKCLS", "-2.5"}});
        EXPECT_EQ(verdicts.at(10), k.verdict) << k.units;
        const auto& c = dynamic_cast<const ven_amp_and_preamp::measurement_context_implementation&>(*made);
        EXPECT_EQ(c.units, k.stored) << k.units;
        // The raw 100 becomes 500 for units "1" or "01" and 200 for "0", so conversion waits for
        // the units reply.
        for (const auto& e : c.entries) EXPECT_DOUBLE_EQ(e.front_left_distance, k.distance) << k.units;
        EXPECT_EQ(c.entry(sp::profile_1()).subs, ven_amp_and_preamp::sub_state::two_mono);
        // The subwoofer replies 2 and 3 are stored as two_mono and two_stereo whatever the units
        // reply was.
        EXPECT_EQ(c.entry(sp::profile_2()).subs, ven_amp_and_preamp::sub_state::two_stereo);
        EXPECT_DOUBLE_EQ(c.chirp_level_offset(), -2.5);
    }
}

TEST(stereo_amp_and_preamp_measurement_context, the_subwoofer_check_takes_one_digit_up_to_3) {
    for (const auto& [reply, verdict] : std::vector<std::pair<std::string, VGR>>{
             {"2", VGR::verified}, {"4", VGR::rejected}, {"12", VGR::rejected}, {"", VGR::rejected}}) {
        auto [list, made] = stereo_amp_and_preamp_test::integrated().pre_measurement_commands();
        // Only VYKSM0 and VYKSDS00 are answered, and index 2 is the VYKSM0 reply. A refused reply
        // leaves the first memory with no subwoofers.
        EXPECT_EQ(stereo_amp_and_preamp_test::answer(*list, {{"VYKSM0", reply}, {"VYKSDS00", "0"}}).at(2), verdict) << reply;
        const auto& c = dynamic_cast<const ven_amp_and_preamp::measurement_context_implementation&>(*made);
        EXPECT_EQ(c.entry(sp::profile_1()).subs,
                  verdict == VGR::verified ? ven_amp_and_preamp::sub_state::two_mono : ven_amp_and_preamp::sub_state::none)
            << reply;
    }
}

TEST(stereo_amp_and_preamp_measurement_context, the_front_left_distance_follows_the_units_row) {
    auto c = fresh();
    c.entry(sp::profile_1()).front_left_distance = 300.0;
    auto results = c.customize();
    // The first general binding is the units choice, and changing it affects every distance row.
    auto& units = dynamic_cast<vyk::basic_ranged_type_erased_binding<vyk::distance_units>&>(*results.general.at(0));
    auto& rows = results.per_profile.at(sp::profile_1());
    ASSERT_EQ(rows.size(), 4u);  // no "Enabled" for the first memory
    auto& distance = dynamic_cast<vyk::basic_real_t_type_erased_binding&>(*rows.at(1));
    EXPECT_EQ(distance.label.get(), "Front Left Distance");
    // Under metric the stored 300 is shown as 3.00 m.
    EXPECT_EQ(distance.formatter(300.0), "3.00 m");

    units.value.set(vyk::distance_units::imperial);
    // Switching to imperial shows the stored 300 as 118, with a maximum of 354 and a step of 2,
    // and 118 formats as 9' 10".
    EXPECT_DOUBLE_EQ(distance.value.get(), 118.0);
    EXPECT_DOUBLE_EQ(distance.descriptor.get().max, 354.0);
    EXPECT_DOUBLE_EQ(distance.descriptor.get().step, 2.0);
    EXPECT_EQ(distance.formatter(118.0), "9' 10\"");
    units.value.set(vyk::distance_units::metric);
    // The round trip through imperial leaves the stored 300 unchanged, so the displayed conversion
    // does not round it away.
    EXPECT_DOUBLE_EQ(c.entry(sp::profile_1()).front_left_distance, 300.0);
}

TEST(stereo_amp_and_preamp_measurement_context, enabling_a_memory_updates_its_rows_and_the_speaker_lists) {
    auto c = fresh();
    // One subwoofer on the first memory puts the plain subwoofer in the device list, which shows
    // in the last check.
    c.entry(sp::profile_1()).subs = ven_amp_and_preamp::sub_state::one_sub;
    auto results = c.customize();
    auto& rows = results.per_profile.at(sp::profile_3());
    ASSERT_EQ(rows.size(), 5u);
    auto& enabled = dynamic_cast<vyk::basic_bool_type_erased_binding&>(*rows.at(0));
    // The third memory starts disabled, so its subwoofer row starts disabled too.
    EXPECT_FALSE(rows.at(4)->enabled.get());
    enabled.value.set(true);
    // Enabling the memory turns on every row after Enabled.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(rows.at(i)->enabled.get()) << i;
    auto& subs = dynamic_cast<vyk::basic_ranged_type_erased_binding<ven_amp_and_preamp::sub_state>&>(*rows.at(4));
    EXPECT_EQ(subs.label.get(), "Subwoofers");
    subs.value.set(ven_amp_and_preamp::sub_state::two_mono);
    // two_mono gives this memory subwoofer_1 and subwoofer_2, and the device list gathers the
    // speakers of every enabled memory without repeats.
    EXPECT_EQ(results.profile_speakers.at(sp::profile_3())->get(),
              (std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::subwoofer_1(), s::subwoofer_2()}));
    EXPECT_EQ(results.device_speakers->get(),
              (std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::subwoofer(), s::subwoofer_1(),
                                                s::subwoofer_2()}));
    enabled.value.set(false);
    // Disabling empties this memory's list and removes its speakers from the device list, leaving
    // only the first memory's.
    EXPECT_TRUE(results.profile_speakers.at(sp::profile_3())->get().empty());
    EXPECT_EQ(results.device_speakers->get(),
              (std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::subwoofer()}));
}

TEST(stereo_amp_and_preamp_measurement_context, the_quick_context_prepares_with_a_settling_wait_after_control) {
    ven_amp_and_preamp::quick_measurement_context_implementation q;
    auto prepare = q.prepare_commands(true, sp::profile_2());
    // With measuring on for profile 2, the list takes control, then sends the VYKMEN/VYKPRC pair
    // first with 0 and 0, then with 1 and 2.
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*prepare), (strings{"CTRL1;", "VYKMEN0;", "VYKPRC0;", "VYKMEN1;", "VYKPRC2;"}));
    for (const char* reply : {"CTRL1", "CTRL0"}) {
        vyk::test::recorded_reply_waits waits;
        ven_amp_and_preamp::exclusive_control_command control;
        control.verify_getter(reply);
        // Verifying either control reply must record exactly one two-second wait, and the control
        // command allows 15000 ms.
        EXPECT_EQ(waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(2)}) << reply;
        EXPECT_EQ(control.timeout_ms(), 15000);
    }
    auto off = q.prepare_commands(false, sp::profile_2());
    // With measuring off, the second VYKMEN/VYKPRC pair also carries 0 and 0.
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*off), (strings{"CTRL1;", "VYKMEN0;", "VYKPRC0;", "VYKMEN0;", "VYKPRC0;"}));
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*q.sweep_commands(true, sp::profile_2(), s::subwoofer())), strings{"VYKCRP000C;"});
    // This call gets null, not an empty list.
    EXPECT_EQ(q.sweep_commands(false, sp::profile_1(), s::center()), nullptr);
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*q.cleanup_commands(true, sp::profile_2())), (strings{"VYKCRP0000;", "CTRL0;"}));
}

namespace {

// One memory entry in the version 3 layout, with the subwoofer arrangement stored under "centers".
nlohmann::json entry_json(int centers) {
    return {{"enabled", true}, {"num_pos", 6}, {"centers", centers}, {"front_left_distance", 250.0}, {"name", "Den"}};
}

// Wraps the entries as an array of key/value objects and adds a chirp level of -1.5 and units 0.
nlohmann::json file_with(std::vector<std::pair<std::string, nlohmann::json>> profiles, int version = 3) {
    auto array = nlohmann::json::array();
    for (auto& [key, value] : profiles) array.push_back({{"key", key}, {"value", value}});
    return {{"version", version}, {"profiles", array}, {"chirp_level_offset", -1.5}, {"units", 0}};
}

// One entry per memory in profile order; only the first memory's centers value varies.
std::vector<std::pair<std::string, nlohmann::json>> all_four(int centers = 2) {
    return {{"Profile 1", entry_json(centers)},
            {"Profile 2", entry_json(1)},
            {"Profile 3", entry_json(0)},
            {"Profile 4", entry_json(3)}};
}

const ven_amp_and_preamp::measurement_context_implementation& own(const std::unique_ptr<vyk::measurement_context>& c) {
    return dynamic_cast<const ven_amp_and_preamp::measurement_context_implementation&>(*c);
}

}  // namespace

TEST(stereo_amp_and_preamp_context_json, version_3_round_trips_with_the_arrangement_under_centers) {
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    // units 0 reads as imperial, and centers 2 as two_mono.
    auto read = profile.read_measurement_context(file_with(all_four()));
    const auto& c = own(read);
    EXPECT_EQ(c.entry(sp::profile_1()).subs, ven_amp_and_preamp::sub_state::two_mono);
    EXPECT_EQ(c.entry(sp::profile_1()).num_pos, 6u);
    EXPECT_EQ(c.units, vyk::distance_units::imperial);
    nlohmann::json written;
    profile.write_measurement_context(written, c);
    EXPECT_EQ(written.at("version"), 3);
    EXPECT_EQ(written.at("profiles").at(0).at("value").at("centers"), 2);
    EXPECT_EQ(written.at("profiles").at(3).at("key"), "Profile 4");
    // Writing keeps version 3, centers and the key order, and reading the written JSON back gives
    // an equal context.
    EXPECT_TRUE(profile.read_measurement_context(written)->equals(c));
}

TEST(stereo_amp_and_preamp_context_json, reads_older_versions_missing_units_and_the_profile_array_rules) {
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    auto old = file_with({}, 2);
    old.erase("units");
    // A version 2 file with no units and no profiles falls back to metric and default entries. It
    // differs from a fresh context only in the chirp level it stores.
    const auto& v2 = own(profile.read_measurement_context(old));
    EXPECT_EQ(v2.units, vyk::distance_units::metric);
    EXPECT_TRUE(v2.equals(*[] {
        auto f = std::make_unique<ven_amp_and_preamp::measurement_context_implementation>(stereo_amp_and_preamp_test::integrated().dsp_parameters());
        f->set_chirp_level_offset(-1.5);
        return f;
    }()));

    auto listed = all_four();
    // Swapping puts "Profile 3" first, and the entries follow the file's order.
    std::swap(listed[0], listed[2]);
    auto unnamed = entry_json(0);
    unnamed.erase("name");
    unnamed.erase("front_left_distance");
    listed.emplace_back("Profile 3", unnamed);  // a later entry of a profile read already
    listed[1].second = unnamed;                 // "Profile 2" without name or distance
    const auto read = profile.read_measurement_context(file_with(listed));
    const auto& c = own(read);
    ASSERT_EQ(c.entries.size(), 4u);
    // The first "Profile 3" entry wins over the later duplicate. A missing name falls back to the
    // default name, and a missing distance falls back to 0.
    EXPECT_EQ(c.entries[0].profile, sp::profile_3());
    EXPECT_EQ(c.entries[0].name, "Den");
    EXPECT_EQ(c.entries[1].name, "Measurement B");
    EXPECT_EQ(c.entries[1].front_left_distance, 0.0);

    auto three = all_four();
    three.pop_back();
    // A file that names only three memories throws out_of_range.
    EXPECT_THROW(profile.read_measurement_context(file_with(three)), std::out_of_range);
}

TEST(stereo_amp_and_preamp_context_json, refuses_units_and_arrangements_the_device_does_not_know) {
    const auto& profile = stereo_amp_and_preamp_test::integrated();
    // Returns the invalid_argument message, or "read" when nothing is thrown, so each case checks
    // the exact message.
    const auto refusal = [&profile](const nlohmann::json& j) -> std::string {
        try {
            profile.read_measurement_context(j);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "read";
    };
    // centers outside 0 to 3 and units outside 0 to 1 are refused with the same message.
    for (int centers : {-1, 4}) {
        EXPECT_EQ(refusal(file_with(all_four(centers))), "invalid value") << centers;
    }
    for (int units : {-1, 2}) {
        auto j = file_with(all_four());
        j["units"] = units;
        EXPECT_EQ(refusal(j), "invalid value") << units;
    }
    auto j = file_with(all_four());
    j.erase("chirp_level_offset");
    // Unlike units, a missing chirp_level_offset has no fallback and raises nlohmann's
    // out_of_range.
    EXPECT_THROW(profile.read_measurement_context(j), nlohmann::json::out_of_range);
}
