/*
 * Exercises the keelsons_90t profile family: its identity and managers, and the command lists it
 * builds for preparation, measurement mode, sweeps, pre-measurement and upload. It also covers its
 * measurement contexts and their JSON form, its properties and its pairing manager. Most lists are
 * checked two ways: against golden lists, and by running them through the engine against the
 * scripted `speaker` device. That device's BTPAIR replies decide whether the single-speaker
 * commands or the `l`/`r`-prefixed pair commands run. Every test reaches the profile through
 * `pair_profile`, which downcasts the family's first entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/measurement_position.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/k90t/k90t.h"
#include "profiles/k90t/k90t_contexts.h"
#include "profiles/k90t/k90t_firmware_manager.h"
#include "profiles/k90t/k90t_pairing_manager.h"

namespace {

using namespace vyk::keelsons_90t_detail;
using vyk::keelsons_90t;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::read_list;
using vyk::test::run_through_engine;
namespace s = vyk::speakers;
using strings = std::vector<std::string>;

// The dynamic_cast to a reference throws std::bad_cast if the first profile is not a keelsons_90t,
// so every test that uses it fails at once.
const keelsons_90t& pair_profile() {
    return dynamic_cast<const keelsons_90t&>(*vyk::k90t_profiles().front());
}

using vyk::test::set;

// The mnemonic and value of each setter of a list ("lVYKCRP 0").
strings setters(vyk::command_generator& generator) {
    strings out;
    for (const auto& c : read_list(generator)) {
        // Getter-only commands, such as the BTPAIR skip queries, carry no setter and are left out.
        if (c.setter.empty()) continue;
        // The setter is cut at its first digit or minus sign and loses its final ';'. For example,
        // "lVYKCRP0;" splits at index 7 into "lVYKCRP" and "0", which are joined as "lVYKCRP 0".
        const auto end = c.setter.find_first_of("0123456789-");
        // Every setter passed here must hold a digit or '-'; otherwise end is npos and this second
        // substr throws std::out_of_range.
        out.push_back(c.setter.substr(0, end) + " " + c.setter.substr(end, c.setter.size() - end - 1));
    }
    return out;
}

// A speaker that keeps the one-character values it is sent and answers queries with it, except
// "BTPAIR": "0" the first time and "1" after (or always `pairing`).
vyk::test::device_script speaker(std::string pairing = "") {
    // The state sits behind shared_ptrs captured by value, so every copy of the returned lambda
    // sees the same registers and the same query count.
    auto registers = std::make_shared<std::map<std::string, std::string>>();
    auto asked = std::make_shared<int>(0);
    (*registers)["VYKVAL"] = "1";
    return [=](const std::string& sent) -> strings {
        if (sent.ends_with("?;")) {
            const std::string mnemonic = sent.substr(0, sent.size() - 2);
            if (mnemonic == "BTPAIR") {
                // With no fixed `pairing`, the shared counter makes only the first BTPAIR query
                // answer "0"; every later one answers "1".
                const std::string value = !pairing.empty() ? pairing : (*asked)++ == 0 ? "0" : "1";
                return {"BTPAIR" + value + ";"};
            }
            // operator[] inserts an empty value for a mnemonic never set, so such a query is
            // answered with the bare mnemonic, e.g. "CTRL;".
            return {mnemonic + (*registers)[mnemonic] + ";"};
        }
        // Upload blocks and finishes (PRGB with or without a side prefix, or anything holding
        // PRGF) are echoed back without being stored as a register.
        if (sent.starts_with("PRGB") || sent.starts_with("lPRGB") || sent.starts_with("rPRGB") ||
            sent.find("PRGF") != std::string::npos) {
            return {sent};
        }
        // Every value this family sets is one character.
        (*registers)[sent.substr(0, sent.size() - 2)] = sent.substr(sent.size() - 2, 1);
        return {sent};
    };
}

}  // namespace

// Pins the family's fixed shape: one profile with model code "KLS90T" and brand 2, using the
// pairing and synced firmware managers. It has no auto-level manager and no calibration sweep, and
// its DSP has 15 filters with EQ up to 150 Hz.
TEST(keelsons_90t, is_one_strandel_model_with_the_pairing_and_synced_firmware_managers) {
    ASSERT_EQ(vyk::k90t_profiles().size(), 1u);
    const auto& p = pair_profile();
    EXPECT_EQ(p.model_code(), "KLS90T");
    EXPECT_EQ(p.brand(), 2);
    EXPECT_NE(dynamic_cast<const k90t_pairing_manager*>(p.get_pairing_manager().get()), nullptr);
    EXPECT_NE(dynamic_cast<const k90t_synced_firmware_manager*>(p.get_firmware_manager().get()), nullptr);
    EXPECT_EQ(p.make_auto_level_manager(nullptr), nullptr);
    EXPECT_EQ(p.calibration_sweep_commands(), nullptr);
    EXPECT_EQ(p.dsp_parameters().filter_count, 15);
    EXPECT_EQ(p.dsp_parameters().max_eq_hz, 150.0);
}

// The model name is looked up by code in the USB device table and differs from the code itself. A
// table missing the "KLS90T" row makes the lookup throw std::invalid_argument; the ASSERT_LT
// proves the row was present and removed.
TEST(keelsons_90t, takes_its_name_from_the_usb_table_and_refuses_a_table_without_its_row) {
    namespace usb = vyk::mini_pals::discovery_and_connection;
    EXPECT_EQ(pair_profile().model_name(), model_name_from(usb::usb_device_table()));
    EXPECT_NE(pair_profile().model_name(), "KLS90T");
    std::vector<usb::usb_device_entry> without_the_pair;
    for (const auto& e : usb::usb_device_table()) {
        if (e.model_code != "KLS90T") without_the_pair.push_back(e);
    }
    ASSERT_LT(without_the_pair.size(), usb::usb_device_table().size());
    EXPECT_THROW(model_name_from(without_the_pair), std::invalid_argument);
}

// Only the exact string "Subwoofers" maps to the pair combination; other names, such as "Fronts",
// resolve to the shared combinations.
TEST(keelsons_90t, only_subwoofers_exactly_names_the_pair_combination) {
    const auto& p = pair_profile();
    EXPECT_EQ(p.lookup_speaker_combination("Subwoofers"), vyk::speaker_combinations::keelsons_90t());
    EXPECT_EQ(p.lookup_speaker_combination("Fronts"), vyk::speaker_combinations::fronts());
    // With a trailing blank the name goes to the base lookup, which knows no such combination.
    EXPECT_ANY_THROW(p.lookup_speaker_combination("Subwoofers "));
}

TEST(keelsons_90t, quick_preparation_follows_the_live_pairing_reply_at_each_skip) {
    auto [generator, context] = pair_profile().pre_quick_measurement_commands();
    // Each skip query chooses by its live reply between the next single-speaker step and the l/r
    // steps after it. A reply of "1" drops CTRL and runs lCTRL and rCTRL, and the same holds for
    // Z1POW; each set is followed by its read-back query.
    const auto run = run_through_engine(*generator, speaker());
    ASSERT_TRUE(run.ok);
    // The check read "0", every skip after it "1".
    EXPECT_EQ(run.sent, (strings{"VYKVAL?;", "BTPAIR?;", "BTPAIR?;", "BTPAIR?;", "lCTRL1;", "lCTRL?;", "rCTRL1;",
                                 "rCTRL?;", "BTPAIR?;", "BTPAIR?;", "lZ1POW1;", "lZ1POW?;", "rZ1POW1;", "rZ1POW?;"}));
    // With every BTPAIR answering "0", the choice flips: the single CTRL and Z1POW steps run, the
    // l/r ones are dropped, and the list ends on the last skip's query.
    auto [unpaired, single] = pair_profile().pre_quick_measurement_commands();
    EXPECT_EQ(run_through_engine(*unpaired, speaker("0")).sent,
              (strings{"VYKVAL?;", "BTPAIR?;", "BTPAIR?;", "CTRL1;", "CTRL?;", "BTPAIR?;", "BTPAIR?;", "Z1POW1;",
                       "Z1POW?;", "BTPAIR?;"}));
    // This context comes from the first call; it reports a level offset and lists the combined
    // keelson_90t as its one speaker, not the two sides.
    EXPECT_TRUE(context->has_level_offset(nullptr));
    EXPECT_EQ(context->speakers(nullptr), std::vector<const vyk::speaker*>{s::keelson_90t()});
}

TEST(keelsons_90t, quick_preparation_list_in_full) {
    auto [generator, context] = pair_profile().pre_quick_measurement_commands();
    // One getter-only BTPAIR query, identical at all four places; the golden list fixes where each
    // sits between the single and the l/r steps.
    const golden_command skip{"", "BTPAIR?;", "ex skip check command", 1};
    expect_golden_list(generator.get(),
                       {{"", "VYKVAL?;", "vyk valid check"},
                        {"", "BTPAIR?;", "pairing check"},
                        skip,
                        set("CTRL", "1", "Acquiring exclusive control..."),
                        skip,
                        set("lCTRL", "1", "Acquiring exclusive control..."),
                        set("rCTRL", "1", "Acquiring exclusive control..."),
                        skip,
                        set("Z1POW", "1", "power on..."),
                        skip,
                        set("lZ1POW", "1", "power on..."),
                        set("rZ1POW", "1", "power on...")});
}

TEST(keelsons_90t, leaving_measurement_mode_without_context_releases_as_the_device_answers) {
    auto enter = pair_profile().measurement_mode_commands(true, true, nullptr);
    // Without a context, entering measurement mode is an empty list, while leaving it still goes
    // through BTPAIR skips.
    EXPECT_EQ(enter->size(), 0u);
    auto leave = pair_profile().measurement_mode_commands(false, true, nullptr);
    // The script's first BTPAIR reads "0" and releases the single CTRL; the second reads "1" and
    // releases lCTRL and rCTRL.
    const auto run = run_through_engine(*leave, speaker());
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.sent, (strings{"BTPAIR?;", "CTRL0;", "CTRL?;", "BTPAIR?;", "lCTRL0;", "lCTRL?;", "rCTRL0;", "rCTRL?;"}));
}

TEST(keelsons_90t, measurement_mode_with_the_projects_context_goes_to_each_speaker) {
    k90t_measurement_context_implementation paired;
    paired.pair = true;
    // A paired context addresses the sides directly, with no BTPAIR queries. It takes control,
    // powers on, then clears VYKMEN and VYKPRC, always l before r.
    auto enter = pair_profile().measurement_mode_commands(true, true, &paired);
    expect_golden_list(enter.get(), {set("lCTRL", "1", "Acquiring exclusive control..."),
                                     set("rCTRL", "1", "Acquiring exclusive control..."),
                                     {"lZ1POW1;", "lZ1POW?;", "power on", 0, 30000},
                                     {"rZ1POW1;", "rZ1POW?;", "power on", 0, 30000},
                                     set("lVYKMEN", "0", "Preparing for measurement..."),
                                     set("rVYKMEN", "0", "Preparing for measurement..."),
                                     set("lVYKPRC", "0", "Preparing for measurement..."),
                                     set("rVYKPRC", "0", "Preparing for measurement...")});
    // A default-constructed context is unpaired; entering with the second argument false yields
    // only the single CTRL acquire.
    k90t_measurement_context_implementation single;
    expect_golden_list(pair_profile().measurement_mode_commands(true, false, &single).get(),
                       {set("CTRL", "1", "Acquiring exclusive control...")});
    expect_golden_list(pair_profile().measurement_mode_commands(false, true, &paired).get(),
                       {set("lCTRL", "0", "Releasing exclusive control..."),
                        set("rCTRL", "0", "Releasing exclusive control...")});
}

TEST(keelsons_90t, pre_measurement_powers_on_and_reads_the_pairing) {
    auto [generator, context] = pair_profile().pre_measurement_commands();
    expect_golden_list(generator.get(),
                       {{"Z1POW1;", "Z1POW?;", "power on", 0, 30000}, {"", "BTPAIR?;", "pairing check"}});
    // A "1" reply to the pairing check makes the context list the left and right speakers under
    // profile_1.
    const auto run = run_through_engine(*generator, speaker("1"));
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(context->speakers().at(vyk::speaker_profiles::profile_1()),
              (std::vector<const vyk::speaker*>{s::keelson_90t_left(), s::keelson_90t_right()}));
    expect_golden_list(pair_profile().power_on_commands().get(), {{"Z1POW1;", "Z1POW?;", "power on", 0, 30000}});
    // Erasing is one set of PRGS1 to "1", the same command that opens each upload below.
    expect_golden_list(pair_profile().erase_commands().get(), {set("PRGS1", "1", "Erasing VYK")});
}

TEST(k90t_sweeps, paired_stop_both_then_start_one) {
    // Paired, every sweep first stops both sides: VYKCRP then VYKCLS go to 0 on l and on r. For a
    // chosen side it then sets that side's VYKCLS to 0 and its VYKCRP to 1; s::none() only stops.
    EXPECT_EQ(setters(*sweep_commands(true, s::keelson_90t_right())),
              (strings{"lVYKCRP 0", "lVYKCLS 0", "rVYKCRP 0", "rVYKCLS 0", "rVYKCLS 0", "rVYKCRP 1"}));
    EXPECT_EQ(setters(*sweep_commands(true, s::keelson_90t_left())),
              (strings{"lVYKCRP 0", "lVYKCLS 0", "rVYKCRP 0", "rVYKCLS 0", "lVYKCLS 0", "lVYKCRP 1"}));
    EXPECT_EQ(setters(*sweep_commands(true, s::none())), (strings{"lVYKCRP 0", "lVYKCLS 0", "rVYKCRP 0", "rVYKCLS 0"}));
    // Unpaired, a start for the combined speaker or for a side has no stop before it, and
    // s::none() stops with VYKCRP before VYKCLS.
    EXPECT_EQ(setters(*sweep_commands(false, s::keelson_90t())), (strings{"VYKCLS 0", "VYKCRP 1"}));
    EXPECT_EQ(setters(*sweep_commands(false, s::keelson_90t_left())), (strings{"VYKCLS 0", "VYKCRP 1"}));
    EXPECT_EQ(setters(*sweep_commands(false, s::none())), (strings{"VYKCRP 0", "VYKCLS 0"}));
    expect_golden_list(sweep_commands(false, s::keelson_90t()).get(),
                       {set("VYKCLS", "0", "Setting calibration levle to 0 dB"),
                        set("VYKCRP", "1", "Starting/Stopping the VYK sweep")});
}

TEST(k90t_sweeps, the_quick_context_and_the_profile_use_the_pair_flag) {
    quick_measurement_context_implementation quick;
    quick.pair = true;
    // Measuring with the speakers' correction sweeps all the same.
    for (const bool with_correction : {false, true}) {
        // A paired quick context yields the same list as the free sweep_commands with the pair
        // flag set.
        EXPECT_EQ(setters(*quick.sweep_commands(with_correction, nullptr, s::keelson_90t_right())),
                  (strings{"lVYKCRP 0", "lVYKCLS 0", "rVYKCRP 0", "rVYKCLS 0", "rVYKCLS 0", "rVYKCRP 1"}));
    }
    EXPECT_EQ(setters(*quick.cleanup_commands(false, nullptr)), (strings{"lVYKCRP 0", "lVYKCLS 0", "rVYKCRP 0", "rVYKCLS 0"}));
    EXPECT_EQ(setters(*quick.prepare_commands(true, nullptr)),
              (strings{"lVYKMEN 1", "rVYKMEN 1", "lVYKPRC 1", "rVYKPRC 1"}));
    // The paired quick context reports a zero level offset for a side speaker.
    EXPECT_EQ(quick.level_offset(true, nullptr, s::keelson_90t_right()), 0.0);
    k90t_measurement_context_implementation single;
    // Through the profile, a true third argument yields the stop list even though a speaker is
    // given.
    EXPECT_EQ(setters(*pair_profile().sweep_commands(single, s::keelson_90t(), true)), (strings{"VYKCRP 0", "VYKCLS 0"}));
}

TEST(k90t_contexts, plan_ids_equality_and_json) {
    k90t_measurement_context_implementation paired;
    paired.pair = true;
    // Three positions give six plan entries, left then right at each position: entry i is at
    // position i/2+1, so entries 4 and 5 are at position 3.
    paired.set_positions(3);
    const auto plan = paired.measurements();
    ASSERT_EQ(plan.size(), 6u);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].position->index(), i / 2 + 1);
        EXPECT_EQ(plan[i].spkr, i % 2 == 0 ? s::keelson_90t_left() : s::keelson_90t_right());
    }
    // The combined speaker counts as front left, the right side as front right, and any other
    // speaker as NONE.
    EXPECT_EQ(paired.speaker_id(s::keelson_90t(), nullptr), vyk::SPEAKER_ID::FRONT_LEFT);
    EXPECT_EQ(paired.speaker_id(s::keelson_90t_right(), nullptr), vyk::SPEAKER_ID::FRONT_RIGHT);
    EXPECT_EQ(paired.speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::NONE);
    k90t_measurement_context_implementation single;
    single.set_positions(3);
    // Both contexts have three positions, so they differ by the pair flag alone.
    EXPECT_FALSE(paired.equals(single));
    EXPECT_TRUE(paired.clone()->equals(paired));
    // Setting -3 leaves the chirp level offset at 0.0.
    paired.set_chirp_level_offset(-3);
    EXPECT_EQ(paired.chirp_level_offset(), 0.0);

    // JSON without "pair" reads as an unpaired context equal to `single`, and writing adds
    // "version" 1.
    const auto read = pair_profile().read_measurement_context(nlohmann::json{{"num_pos", 3}});
    EXPECT_TRUE(read->equals(single));
    nlohmann::json j;
    pair_profile().write_measurement_context(j, paired);
    EXPECT_EQ(j, (nlohmann::json{{"version", 1}, {"num_pos", 3}, {"pair", true}}));
    // A "pair" that is not a JSON boolean makes reading throw nlohmann::json::exception.
    EXPECT_THROW(pair_profile().read_measurement_context(nlohmann::json{{"pair", 1}}), nlohmann::json::exception);
}

namespace {

// Only the pair flag and the filter sets vary between uploads; the name "A" and the other fields
// stay fixed.
std::unique_ptr<vyk::command_generator> upload(bool paired, const vyk::profile_filter_sets& filters) {
    k90t_measurement_context_implementation context;
    context.pair = paired;
    return pair_profile().upload_commands(context, {"A", {}, 1, {}, {}, {}, filters, {}, {}});
}

}  // namespace

TEST(k90t_upload, six_commands_per_speaker_with_the_header_in_place) {
    const auto single = read_list(*upload(false, {}));
    // An unpaired upload has six commands: the erase, a header block, three coefficient blocks and
    // the startup information.
    ASSERT_EQ(single.size(), 6u);
    const strings heads{"PRGS1", "PRGB100000000000C", "PRGB10000000C0080", "PRGB10000008C0080", "PRGB10000010C002C",
                        "PRGF1100000138"};
    const strings names{"Erasing old coefficients...", "", "Programming block 1", "Programming block 2",
                        "Programming block 3", "Setting startup information..."};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(single[i].setter.starts_with(heads[i])) << single[i].setter;
        EXPECT_EQ(single[i].name, names[i]);
    }
    // Header: the image CRC, 312, 2.
    EXPECT_EQ(single[1].setter.substr(25, 16), "3801000002000000");
    // A paired upload repeats the six with an l prefix and then again with an r prefix, so the
    // left side is fully programmed before the right.
    const auto paired = read_list(*upload(true, {}));
    ASSERT_EQ(paired.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(paired[i].setter, "l" + single[i].setter);
        EXPECT_EQ(paired[6 + i].setter, "r" + single[i].setter);
    }
    auto generator = upload(true, {});
    // The run sends 2 erases × (set + read-back) + 10 raw commands = 14, which the script echoes.
    const auto run = run_through_engine(*generator, speaker());
    EXPECT_TRUE(run.ok);
    // The two erases are setters read back; the blocks and finishes raw.
    EXPECT_EQ(run.sent.size(), 14u);
}

TEST(k90t_upload, encodes_q2_29_and_refuses_other_section_counts) {
    // With no filter sets, the image still holds 300 bytes, 20 for each of the profile's 15
    // filters; each coefficient is a little-endian 32-bit word.
    const auto image = make_coefficient_image({}, s::keelson_90t());
    ASSERT_EQ(image.size(), 300u);
    // b0 = 1.0 rounds to 2^29.
    EXPECT_EQ(image[0] | (image[1] << 8) | (image[2] << 16) | (image[3] << 24), 536870912);
    // Section counts of one below and one above 15 make the upload throw std::runtime_error. The
    // filter set is placed under profile_1, the combined speaker and 48 kHz.
    for (std::size_t count : {14u, 16u}) {
        vyk::profile_filter_sets filters;
        vyk::filter_set_t f;
        f.sections.assign(count, vyk::biquad_t{});
        filters.find_or_insert(vyk::speaker_profiles::profile_1())
            .find_or_insert(s::keelson_90t())
            .insert_or_assign(vyk::sampling_frequencies::khz_48(), f);
        EXPECT_THROW(upload(false, filters), std::runtime_error) << count;
    }
}

TEST(k90t_properties, nineteen_names_and_the_shared_rows) {
    const auto names = pair_profile().property_names();
    // Nineteen names, with "vyk_eq" at both index 0 and index 5, so the list may repeat a name.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[0], "vyk_eq");
    EXPECT_EQ(names[5], "vyk_eq");
    for (const auto& name : names) EXPECT_NE(pair_profile().lookup_property(name), nullptr) << name;
    // These properties are not part of this profile and look up as null.
    for (const char* name : {"touch_panel_lockout", "check_passcode", "uses_percent_volume", "serial_number"}) {
        EXPECT_EQ(pair_profile().lookup_property(name), nullptr) << name;
    }
    EXPECT_FALSE(std::get<bool>(*pair_profile().lookup_property("supports_vyk_mobile")->value()));
}

TEST(k90t_pairing, the_profile_s_manager_pads_the_name_and_sets_the_side) {
    const auto& manager = *pair_profile().get_pairing_manager();
    auto [query, context] = manager.query_commands();
    EXPECT_EQ(manager.type_names(), (strings{"Left", "Right"}));
    // Naming "Den" with true gives four steps. IDF left-pads the name with spaces to 14
    // characters, only the third step (BTRST) may fail, and the last does not reconnect.
    auto steps = manager.set_name_and_type_commands(*context, "Den", true);
    ASSERT_EQ(steps.size(), 4u);
    const bool reconnect[] = {true, true, true, false};
    const bool may_fail[] = {false, false, true, false};
    const strings texts{"CHANR;", "IDF" + std::string(11, ' ') + "Den;", "BTRST;"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(steps[i].reconnect_after, reconnect[i]) << i;
        EXPECT_EQ(steps[i].may_fail, may_fail[i]) << i;
        // The fourth step's commands are not checked.
        if (i < 3) {
            EXPECT_EQ(read_list(*steps[i].commands)[0].setter, texts[i]);
        }
    }
}
