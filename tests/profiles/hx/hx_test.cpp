/*
 * Tests the hx profile family from vyk::hx_profiles(). This covers the catalogue of eight models
 * with their firmware files and product ids, the update offer and resume rule, and the DSP
 * parameters of regular and single-unit models. It also covers the command lists for sweeps,
 * measurement mode, erase and quick preparation. regular() and single() from the test support give
 * one profile of each form, and profile(i) indexes the catalogue directly. Further tests feed
 * reply texts to the getters and read the result back from the context or property they fill.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/firmware_update.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/short_names.h"
#include "profiles/hx/hx.h"
#include "profiles/hx/hx_contexts.h"
#include "profiles/hx/hx_test_support.h"

namespace {

namespace s = vyk::speakers;
using vyk::test::golden;

// Throws std::out_of_range past the catalogue's end and std::bad_cast for a profile that is not an
// HxBase.
const vyk::HxBase& profile(std::size_t i) { return dynamic_cast<const vyk::HxBase&>(*vyk::hx_profiles().at(i)); }
using hx_test::regular;
using hx_test::single;

}  // namespace

// Rows are in catalogue order. Only the Hx Tower is a single unit, and its firmware file carries a
// different version from the rest.
TEST(hx_catalog, eight_models_with_their_brands_codes_and_firmware) {
    const struct {
        const char* code;
        const char* name;
        int brand;
        bool single;
        const char* file;
        std::uint32_t product;
    } rows[] = {
        {"Hx Aria", "Hx Aria", 2, false, "Hx Aria v1.6.6894.upd", 3},
        {"Hx Aria Mini", "Hx Aria Mini", 2, false, "Hx Aria Mini v1.6.6894.upd", 2},
        {"Hx Amp", "Hx Amp", 2, false, "Hx Amp v1.6.6894.upd", 1},
        {"Hx Link", "Hx Link", 2, false, "Hx Link v1.6.6894.upd", 5},
        {"PWHX01", "Wireless Speaker", 1, false, "PWHX01 v1.6.6894.upd", 7},
        {"PWHA01", "Wireless Amplifier", 1, false, "PWHA01 v1.6.6894.upd", 6},
        {"PWHL01", "Wireless Link", 1, false, "PWHL01 v1.6.6894.upd", 8},
        {"Hx Tower", "Hx Tower", 2, true, "Hx Tower v0.1.9532.upd", 4},
    };
    // The count must equal the rows, so a model added to the catalogue needs a row here.
    ASSERT_EQ(vyk::hx_profiles().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& p = profile(i);
        const auto& r = rows[i];
        EXPECT_EQ(p.model_code(), r.code);
        EXPECT_EQ(p.model_name(), r.name);
        EXPECT_EQ(p.brand(), r.brand) << r.code;
        EXPECT_EQ(p.single_unit(), r.single) << r.code;
        // A null result means the manager is not a base_firmware_manager; the ASSERT ends this
        // test before fw is used.
        const auto* fw = dynamic_cast<const vyk::base_firmware_manager*>(p.get_firmware_manager().get());
        ASSERT_NE(fw, nullptr) << r.code;
        EXPECT_EQ(fw->file_name(), r.file);
        EXPECT_EQ(fw->expected_product_id(), r.product) << r.code;
        EXPECT_EQ(fw->expected_variant(), 2u);
        // Every model expects variant 2 update files sent in 128-byte blocks, and none has a
        // pairing, auto phase or auto level manager.
        EXPECT_EQ(fw->block_size(), 128);
        EXPECT_EQ(p.get_pairing_manager(), nullptr);
        EXPECT_EQ(p.get_auto_phase_manager(), nullptr);
        EXPECT_EQ(p.make_auto_level_manager(nullptr), nullptr);
    }
}

TEST(hx_firmware, offers_an_update_below_the_file_version_only) {
    const auto& fw = *regular().get_firmware_manager();
    // A device at 1.6.6893 is below the file's 1.6.6894, so an update is offered. The tuple gives
    // the offered version, the device version and availability.
    const auto [offered, device, available] = fw.update_offer(vyk::property_value(vyk::version_t::parse("1.6.6893")));
    EXPECT_TRUE(available);
    EXPECT_EQ(offered, "1.6.6894");
    EXPECT_EQ(device, "1.6.6893");
    // Equal versions count as current.
    EXPECT_TRUE(fw.is_current(vyk::property_value(vyk::version_t::parse("1.6.6894"))));
    // A version with only two parts is refused when building a manager.
    EXPECT_THROW(vyk::hx::make_fw_manager("Hx Aria", 3, "1.6"), std::invalid_argument);
}

TEST(hx_firmware, no_device_version_is_high_enough_to_resume_an_update) {
    // The smallest file the first model takes: variant 2, product 3, one sub
    // payload that states its own size.
    std::vector<char> file;
    const auto put = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>(v >> (8 * i)));
    };
    // Three header words (variant 2, build 1, product 3), then a 12-byte sub payload of three
    // words whose second word is its size.
    for (const std::uint32_t word : {2u, 1u, 3u, 0u, 12u, 0x5A5A5A5Au}) put(word);
    const auto dir = std::filesystem::temp_directory_path() / ("vyk_hx_upd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Hx Aria v1.6.6894.upd", std::ios::binary).write(file.data(), std::ssize(file));

    const auto& fw = *regular().get_firmware_manager();
    vyk::firmware_manager::setup prepared;
    // Builds the update list for the given device version with the shared setup and returns the
    // name of its first command.
    const auto first_step = [&](const char* device) {
        return std::string(
            fw.update_commands(dir.string(), vyk::version_t::parse(device), prepared)->next().name());
    };
    // A device version below 999.999.999, however high, starts by erasing.
    EXPECT_EQ(first_step("999.999.998"), "Erasing application...");
    EXPECT_EQ(first_step("1.6.6893"), "Erasing application...");
    // Only the threshold itself would be asked where it stopped.
    EXPECT_EQ(first_step("999.999.999"), "resumed update");
    // EXPECT checks do not end the test, so the folder is removed even when one of them fails.
    std::filesystem::remove_all(dir);
}

// Besides these values, the regular models take two sampling frequencies and both speaker
// combinations. The single unit keeps only 48 kHz, the subwoofer combination and a 200 Hz upper EQ
// limit, with its bass tower as its only speaker and reference.
TEST(hx_parameters, the_regular_models_and_the_single_unit) {
    const auto& p = regular().dsp_parameters();
    EXPECT_EQ(p.sweep_length, 65536u);
    EXPECT_EQ(p.sweep_rate, 48000u);
    EXPECT_EQ(p.sweep_start_hz, 12.451171875);
    EXPECT_EQ(p.sweep_end_hz, 23121.826171875);
    EXPECT_EQ(p.level_range, 24.0);
    EXPECT_EQ(p.level_reserve, 6.0);
    EXPECT_EQ(p.nominal_reference_level, 75.0);
    EXPECT_EQ(p.filter_count, 10);
    EXPECT_EQ(p.min_eq_hz, 15.0);
    EXPECT_EQ(p.max_eq_hz, 20000.0);
    EXPECT_TRUE(p.supports_correction);
    EXPECT_EQ(p.speakers, (std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::subwoofer()}));
    EXPECT_EQ(p.reference_speakers, (std::vector<const vyk::speaker*>{s::front_left(), s::front_right()}));
    EXPECT_EQ(p.sampling_frequencies.size(), 2u);
    EXPECT_EQ(p.speaker_combinations, (std::vector<const vyk::speaker_combination*>{
                                          vyk::speaker_combinations::subwoofers(), vyk::speaker_combinations::fronts()}));
    const auto& q = single().dsp_parameters();
    EXPECT_EQ(q.max_eq_hz, 200.0);
    EXPECT_EQ(q.speakers, std::vector<const vyk::speaker*>{s::bass_tower()});
    EXPECT_EQ(q.reference_speakers, std::vector<const vyk::speaker*>{s::bass_tower()});
    EXPECT_EQ(q.sampling_frequencies, std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_48()});
    EXPECT_EQ(q.speaker_combinations,
              std::vector<const vyk::speaker_combination*>{vyk::speaker_combinations::subwoofers()});
}

TEST(HxBase, the_single_unit_names_its_woofer_subwoofer) {
    // The single unit answers the name 'Subwoofer' with its bass tower, while other names such as
    // 'Front Left' resolve as usual.
    EXPECT_EQ(single().lookup_speaker("Subwoofer"), s::bass_tower());
    EXPECT_EQ(regular().lookup_speaker("Subwoofer"), s::subwoofer());
    EXPECT_EQ(single().lookup_speaker("Front Left"), s::front_left());
}

TEST(HxBase, sweeps_per_speaker) {
    const vyk::hx::hx_measurement_context c(false);
    const auto sweep = [](const char* name, const char* value) {
        return std::vector<golden>{golden{std::string("VYKCRP") + value + ";", "VYKCRP?;",
                                          std::string("Starting the VYK sweep for speaker '") + name + "'"}};
    };
    // Regular values are 0 for none, 1 and 2 for the fronts and 3 for the subwoofer, with no list
    // (null) for speakers it lacks. The single unit sends 1 for any speaker but none.
    const struct {
        const vyk::speaker* spkr;
        const char* regular;
        const char* single;
    } rows[] = {
        {s::none(), "0", "0"},          {s::front_left(), "1", "1"}, {s::front_right(), "2", "1"},
        {s::subwoofer(), "3", "1"},     {s::bass_tower(), nullptr, "1"}, {s::center(), nullptr, "1"},
    };
    for (const auto& r : rows) {
        const std::string name(r.spkr->name());
        auto g = regular().sweep_commands(c, r.spkr, false);
        if (r.regular) {
            vyk::test::expect_golden_list(g.get(), sweep(name.c_str(), r.regular));
        } else {
            EXPECT_EQ(g, nullptr) << name;
        }
        vyk::test::expect_golden_list(single().sweep_commands(c, r.spkr, false).get(), sweep(name.c_str(), r.single));
    }
    // With the last argument true, the single unit stops the sweep instead: value 0, named for
    // 'None', though front right was asked for.
    vyk::test::expect_golden_list(single().sweep_commands(c, s::front_right(), true).get(), sweep("None", "0"));
}

TEST(HxBase, measurement_mode_erase_and_quick_preparation) {
    // With the second flag true, entering takes control before switching correction off, and
    // leaving switches it on before releasing control. With the flag false, leaving only releases
    // control.
    vyk::test::expect_golden_list(regular().measurement_mode_commands(true, true, nullptr).get(),
                                  {golden{"CTRL1;", "CTRL?;", "Acquiring exclusive control..."},
                                   golden{"VYKEN0;", "VYKEN?;", "Preparing for measurement..."}});
    vyk::test::expect_golden_list(regular().measurement_mode_commands(false, true, nullptr).get(),
                                  {golden{"VYKEN1;", "VYKEN?;", "Turning VYK on..."},
                                   golden{"CTRL0;", "CTRL?;", "Releasing exclusive control..."}});
    vyk::test::expect_golden_list(regular().measurement_mode_commands(false, false, nullptr).get(),
                                  {golden{"CTRL0;", "CTRL?;", "Releasing exclusive control..."}});
    vyk::test::expect_golden_list(regular().erase_commands().get(), {golden{"PRGS11;", "PRGS1?;", "Erasing VYK"}});
    // The regular quick preparation sends Z1POW1 and reads it back. The single unit's list is
    // empty or null, which expect_golden_list treats alike.
    vyk::test::expect_golden_list(regular().pre_quick_measurement_commands().first.get(),
                                  {golden{"Z1POW1;", "Z1POW?;", "power on"}});
    vyk::test::expect_golden_list(single().pre_quick_measurement_commands().first.get(), {});
    // The power-on and calibration lists are null; the poke list compares as empty.
    EXPECT_EQ(regular().power_on_commands(), nullptr);
    EXPECT_EQ(regular().calibration_sweep_commands(), nullptr);
    vyk::test::expect_golden_list(regular().poke_commands().get(), {});
}

TEST(HxBase, the_correction_switch_accepts_only_its_own_state) {
    auto enter = regular().measurement_mode_commands(true, true, nullptr);
    // Skips the control command to reach the correction-off command.
    enter->next();
    auto& off = enter->next();
    using VGR = vyk::command::VGR;
    EXPECT_EQ(off.verify_getter("VYK0"), VGR::verified);
    EXPECT_EQ(off.verify_getter("VYKEN0"), VGR::verified);
    // The right mnemonic with the wrong state asks for the query again, but the short form with
    // the wrong state is not_mine.
    EXPECT_EQ(off.verify_getter("VYKEN1"), VGR::query_again);
    EXPECT_EQ(off.verify_getter("VYK1"), VGR::not_mine);
}

TEST(HxBase, pre_measurement_queries_fill_the_context_returned_with_them) {
    auto [g, context] = regular().pre_measurement_commands();
    // Both commands only query (empty setter), so the golden timeout comes from the getter.
    vyk::test::expect_golden_list(g.get(), {golden{"", "SUB?;", "check if subwoofer is connected"},
                                            golden{"", "LSR?;", "check switch position"}});
    g->rewind();
    // SUB1 and LSR1 go into the context returned with the list: subwoofer present, left side only.
    ASSERT_EQ(g->next().verify_getter("SUB1"), vyk::command::VGR::verified);
    ASSERT_EQ(g->next().verify_getter("LSR1"), vyk::command::VGR::verified);
    const auto& hx = dynamic_cast<const vyk::hx::hx_measurement_context&>(*context);
    EXPECT_TRUE(hx.has_subwoofer);
    EXPECT_TRUE(hx.left);
    EXPECT_FALSE(hx.right);

    // The single unit asks nothing, since its context already has the subwoofer, no sides and 5
    // positions.
    auto [none, single_context] = single().pre_measurement_commands();
    vyk::test::expect_golden_list(none.get(), {});
    const auto& tower = dynamic_cast<const vyk::hx::hx_measurement_context&>(*single_context);
    EXPECT_TRUE(tower.has_subwoofer);
    EXPECT_FALSE(tower.left || tower.right);
    EXPECT_EQ(tower.positions(), 5u);
}

TEST(HxBase, contexts_are_stored_and_read_back) {
    auto [g, context] = regular().pre_measurement_commands();
    nlohmann::json j;
    // Writing and then reading through the profile gives an equal context, and the stored form
    // carries version 1.
    regular().write_measurement_context(j, *context);
    EXPECT_EQ(j.at("version"), 1);
    EXPECT_TRUE(regular().read_measurement_context(j)->equals(*context));
}

TEST(HxBase, properties_agree_with_their_names) {
    // Names come in this order and each lookup's key equals its name. An unknown name gives null,
    // and supports_vyk_mobile reads true without any query being run.
    EXPECT_EQ(regular().property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
    for (const auto& name : regular().property_names()) {
        const auto p = regular().lookup_property(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->key(), name);
    }
    EXPECT_EQ(regular().lookup_property("foo"), nullptr);
    EXPECT_TRUE(std::get<bool>(*regular().lookup_property("supports_vyk_mobile")->value()));
    // Each lookup builds a new property object, so two lookups of the same name differ.
    EXPECT_NE(regular().lookup_property("vyk_eq"), regular().lookup_property("vyk_eq")) << "a new one per lookup";
}

// One digit is accepted, 0 as off and 1 to 9 as on. An empty, two-digit, signed, non-digit or
// blank value is refused and leaves no bool in the value. set_value returns null, so nothing
// writes it.
TEST(HxBase, the_correction_value_is_one_digit_read_as_a_flag) {
    const struct {
        const char* reply;
        bool accepted;
        bool on;
    } rows[] = {
        {"VYKVAL0", true, false}, {"VYKVAL1", true, true},   {"VYKVAL9", true, true},  {"VYKVAL", false, false},
        {"VYKVAL10", false, false}, {"VYKVALx", false, false}, {"VYKVAL-1", false, false}, {"VYKVAL ", false, false},
    };
    for (const auto& r : rows) {
        const auto p = regular().lookup_property("vyk_val");
        auto check = p->check_value();
        auto& query = check->next();
        EXPECT_EQ(query.getter().text, "VYKVAL?;");
        EXPECT_EQ(query.verify_getter(r.reply) == vyk::command::VGR::verified, r.accepted) << r.reply;
        const auto* on = std::get_if<bool>(p->value());
        if (r.accepted) {
            ASSERT_NE(on, nullptr) << r.reply;
            EXPECT_EQ(*on, r.on) << r.reply;
        } else {
            EXPECT_EQ(on, nullptr) << r.reply << " must leave the value unread";
        }
        EXPECT_EQ(p->set_value(true), nullptr) << "the device reports it, nothing sets it";
    }
}

// Only three dot-separated numbers are accepted. Two or four parts, a part that is not a number,
// or nothing after IDS is refused and leaves no version in the value.
TEST(HxBase, the_firmware_version_is_read_as_x_y_z) {
    const struct {
        const char* reply;
        bool accepted;
        vyk::version_t version;
    } rows[] = {
        {"IDS1.6.6894", true, {1, 6, 6894}}, {"IDS0.1.9532", true, {0, 1, 9532}}, {"IDS1.6", false, {}},
        {"IDS1.x.3", false, {}},             {"IDS", false, {}},                 {"IDS1.2.3.4", false, {}},
    };
    for (const auto& r : rows) {
        const auto p = regular().lookup_property("firmware_version");
        auto check = p->check_value();
        auto& query = check->next();
        EXPECT_EQ(query.getter().text, "IDS?;");
        EXPECT_EQ(query.verify_getter(r.reply) == vyk::command::VGR::verified, r.accepted) << r.reply;
        const auto* version = std::get_if<vyk::version_t>(p->value());
        if (r.accepted) {
            ASSERT_NE(version, nullptr) << r.reply;
            EXPECT_EQ(*version, r.version) << r.reply;
        } else {
            EXPECT_EQ(version, nullptr) << r.reply << " must leave the value unread";
        }
    }
}
