/*
 * Checks the profile for the dqs_subs speaker family against fixed expectations: the 26-model
 * catalog and its firmware handling, the DSP parameters of the plain and extended generations, the
 * command lists for measurement, sweeps, calibration and coefficient upload, the property table
 * and the JSON form of the measurement context. Command lists are compared with golden_command
 * rows through expect_golden_list and read_list. Every profile is fetched by model code from
 * dqs_subs_profiles(), and PWS12 and DQ12X stand for the plain and the extended DSP generation.
 * The upload tests also call dqs_subs_detail::make_image directly to check the coefficient image
 * word by word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "device/command_properties.h"
#include "device/firmware_update.h"
#include "device/fixed_properties.h"
#include "device/models/usb_device_table.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/dqs_subs/dqs_subs.h"
#include "profiles/harness/golden_list.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace {

using vyk::dqs_subs;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::read_list;
namespace s = vyk::speakers;

// Returns the listed profile whose model_code() equals code, downcast to dqs_subs, and throws
// invalid_argument naming the code when no profile matches. A failed dynamic_cast on a reference
// throws bad_cast, so a listed profile of another class also fails loudly.
const dqs_subs& profile(std::string_view code) {
    for (const auto* p : vyk::dqs_subs_profiles()) {
        if (p->model_code() == code) return dynamic_cast<const dqs_subs&>(*p);
    }
    throw std::invalid_argument(std::string(code));
}

// One plain and one extended model.
const dqs_subs& plain() { return profile("PWS12"); }
// The catalog test below shows PWS12 in a plain group and DQ12X in the extended group with the
// touch panel lockout.
const dqs_subs& extended() { return profile("DQ12X"); }

// Expected power-on command shared by most list tests: setter, getter, name and two numeric
// fields. Its last field is 30000, where the plain commands in the engine runner tests carry 5000.
const golden_command power_on{"Z1POW1;", "Z1POW?;", "power on", 0, 30000};

using vyk::test::set;

// Only the measurement context of the preparation pair is kept; its command generator is dropped.
std::unique_ptr<vyk::measurement_context> context_of(const dqs_subs& p) {
    return p.pre_measurement_commands().second;
}

}  // namespace

// Walks the catalog in its listed order, so the group rows must match the order of
// dqs_subs_profiles().
TEST(dqs_subs_catalog, has_26_models_in_the_groups_of_the_two_brands) {
    const auto& list = vyk::dqs_subs_profiles();
    ASSERT_EQ(list.size(), 26u);
    struct group {
        std::size_t rows;
        int brand;
        bool extended;
        bool touch;
        const char* version;
    };
    // The rows of the groups add up to 26 (5+3+4+4+2+4+4), so the walk covers every listed model
    // exactly once. The version "0.0.0" marks groups for which no update is offered.
    const group groups[] = {{5, 2, false, false, "0.2.7268"}, {3, 2, true, true, "1.1.103"},
                            {4, 1, false, false, "0.2.7268"}, {4, 1, true, false, "1.1.378"},
                            {2, 2, true, false, "1.1.378"},   {4, 1, true, false, "0.0.0"},
                            {4, 2, true, false, "0.0.0"}};
    // Runs across all groups and counts up to the index in the flat list.
    std::size_t at = 0;
    for (const auto& g : groups) {
        for (std::size_t i = 0; i < g.rows; ++i, ++at) {
            const auto& p = dynamic_cast<const dqs_subs&>(*list[at]);
            EXPECT_EQ(p.brand(), g.brand) << p.model_code();
            EXPECT_EQ(p.extended_dsp(), g.extended) << p.model_code();
            EXPECT_EQ(p.has_touch_panel_lockout(), g.touch) << p.model_code();
            const auto offer = p.get_firmware_manager()->update_offer(vyk::version_t{0, 0, 0});
            // An offer made against a device at version 0.0.0 carries a flag in its third element
            // and the offered version in its first. Only the "0.0.0" groups get no offer.
            EXPECT_EQ(std::string(g.version) != "0.0.0", std::get<2>(offer)) << p.model_code();
            if (std::get<2>(offer)) {
                EXPECT_EQ(std::get<0>(offer), g.version) << p.model_code();
            }
            // Models with no firmware file are expected to be named with a "Dev: " prefix.
            if (std::string(g.version) == "0.0.0") {
                EXPECT_TRUE(std::string(p.model_name()).starts_with("Dev: ")) << p.model_code();
            }
        }
    }
}

// Some rows build the file name from the model code and others from the model name, in both cases
// followed by " v<version>.upd".
TEST(dqs_subs_catalog, firmware_files_are_named_by_model_name_or_by_code_per_row) {
    const auto file = [](const char* code) {
        return std::string(
            dynamic_cast<const vyk::base_firmware_manager&>(*profile(code).get_firmware_manager()).file_name());
    };
    EXPECT_EQ(file("DQ10"), "DQ10 v0.2.7268.upd");
    EXPECT_EQ(file("DQ12X"), "DQ12X v1.1.103.upd");
    EXPECT_EQ(file("PWS15R"), std::string(profile("PWS15R").model_name()) + " v1.1.378.upd");
    EXPECT_EQ(file("DQ15R"), std::string(profile("DQ15R").model_name()) + " v1.1.378.upd");
    EXPECT_EQ(file("DQDEV1"), "DQDEV1 v0.0.0.upd");
}

// Update setup returns a tuple: an acquire-control and power-on list first, nothing second, and a
// non-null third element.
TEST(dqs_subs_catalog, sets_up_updates_with_control_and_power_on) {
    const auto& manager = *extended().get_firmware_manager();
    auto setup = manager.update_setup();
    expect_golden_list(std::get<0>(setup).get(),
                       {set("CTRL", "1", "Acquiring exclusive control..."), power_on});
    EXPECT_EQ(std::get<1>(setup), nullptr);
    EXPECT_NE(std::get<2>(setup), nullptr);
}

// Every model takes only the file of its own variant (2 plain, 4 extended) and
// its USB identity (vendor id above, product id below), and devices from 0.2.0
// on resume an interrupted update.
TEST(dqs_subs_catalog, firmware_files_match_variant_and_usb_identity_and_resume_from_0_2_0) {
    namespace fs = std::filesystem;
    // The temporary directory carries the process id, so test runs that happen at the same time do
    // not share firmware files.
    const fs::path dir = fs::temp_directory_path() / ("dqs_subs_fw_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Writes a minimal update file as little-endian 32-bit words: variant, 1 and the packed USB
    // id, then for variant 4 a one-entry table of sub payload sizes, then the payload. With
    // variant 2 and id 0x00010002, for example, the file is 2, 1, 0x00010002, 0x1234, 8, which is
    // 20 bytes.
    const auto write_file = [&](const std::string& name, std::uint32_t variant, std::uint32_t id) {
        std::vector<std::uint32_t> words{variant, 1, id};
        // Only the extended variant 4 carries the payload table, here one entry of 8 bytes that
        // matches the payload that follows.
        if (variant == 4) words.insert(words.end(), {1, 8});  // a table of one sub payload of 8 bytes
        words.insert(words.end(), {0x1234, 8});              // the sub payload: first word, own size
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        for (const auto w : words) {
            const unsigned char b[4] = {static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8),
                                        static_cast<unsigned char>(w >> 16), static_cast<unsigned char>(w >> 24)};
            out.write(reinterpret_cast<const char*>(b), 4);
        }
    };
    // Packs the vendor id into the upper 16 bits and the product id into the lower 16 bits, the
    // same form that expected_product_id() is compared with. The lookup throws for a code that is
    // absent from the USB table.
    const auto usb_id = [](std::string_view code) {
        for (const auto& e : vyk::mini_pals::discovery_and_connection::usb_device_table()) {
            if (e.model_code == code) return (std::uint32_t{e.vendor_id} << 16) | e.product_id;
        }
        throw std::invalid_argument(std::string(code));
    };
    for (const auto* listed : vyk::dqs_subs_profiles()) {
        const auto& p = dynamic_cast<const dqs_subs&>(*listed);
        const std::string code(p.model_code());
        const auto& manager = dynamic_cast<const vyk::base_firmware_manager&>(*p.get_firmware_manager());
        // Extended models expect file variant 4 and plain models expect variant 2.
        const std::uint32_t variant = p.extended_dsp() ? 4 : 2;
        const std::uint32_t id = usb_id(code);
        namespace usb = vyk::mini_pals::discovery_and_connection;
        // Brand 2 must map to the strandel vendor id and every other brand to the pellorwinde
        // vendor id.
        EXPECT_EQ(id >> 16, p.brand() == 2 ? usb::strandel_usb_vendor_id : usb::pellorwinde_usb_vendor_id) << code;
        EXPECT_EQ(manager.expected_variant(), variant) << code;
        EXPECT_EQ(manager.expected_product_id(), id) << code;
        const std::string name(manager.file_name());
        vyk::firmware_manager::setup prepared;
        write_file(name, variant, id);
        // The same valid file gives a resumed update for a device at 0.2.0, while 0.1.99, just
        // below it, starts with erasing the application.
        EXPECT_EQ(manager.update_commands(dir.string(), vyk::version_t{0, 2, 0}, prepared)->next().name(),
                  "resumed update")
            << code;
        EXPECT_EQ(manager.update_commands(dir.string(), vyk::version_t{0, 1, 99}, prepared)->next().name(),
                  "Erasing application...")
            << code;
        // 6 - variant swaps 2 and 4, so the file is rewritten with the other generation's variant,
        // which must be refused.
        write_file(name, 6 - variant, id);
        EXPECT_THROW(manager.update_commands(dir.string(), vyk::version_t{0, 2, 0}, prepared), std::invalid_argument)
            << code;
        // A product id that is off by one must also be refused, even though the variant is right.
        write_file(name, variant, id + 1);
        EXPECT_THROW(manager.update_commands(dir.string(), vyk::version_t{0, 2, 0}, prepared), std::invalid_argument)
            << code;
    }
    // Each model overwrote the same file names in this directory, so removing it once at the end
    // clears every file written.
    fs::remove_all(dir);
}

// The extended DSP has 15 filters at 48 kHz; the plain one has 10 filters at 46.875 kHz, a sweep
// that ends at about 498 Hz, and the reserved flag set.
TEST(dqs_subs_parameters, follow_the_dsp_generation) {
    const auto& e = extended().dsp_parameters();
    const auto& p = plain().dsp_parameters();
    EXPECT_EQ(e.filter_count, 15);
    EXPECT_EQ(p.filter_count, 10);
    EXPECT_EQ(e.sampling_frequencies, (std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_48()}));
    EXPECT_EQ(p.sampling_frequencies,
              (std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_46_875()}));
    // Compared exactly, so any rounding in how these frequencies are derived would fail the test.
    EXPECT_EQ(e.sweep_end_hz, 23121.826171875);
    EXPECT_EQ(p.sweep_end_hz, 498.046875);
    EXPECT_EQ(e.sweep_start_hz, 12.451171875);
    EXPECT_FALSE(e.reserved_flag);
    EXPECT_TRUE(p.reserved_flag);
    EXPECT_EQ(e.max_eq_hz, 400.0);
}

// Both generations prepare a full measurement with power on only, 5 positions and no chirp offset.
TEST(dqs_subs_lists, preparations_per_generation) {
    for (const auto* p : {&plain(), &extended()}) {
        auto [generator, context] = p->pre_measurement_commands();
        expect_golden_list(generator.get(), {power_on});
        EXPECT_EQ(context->number_of_positions(nullptr), 5u);
        EXPECT_EQ(context->chirp_level_offset(), 0.0);
    }
    auto plain_quick = plain().pre_quick_measurement_commands();
    expect_golden_list(plain_quick.first.get(), {power_on});
    auto extended_quick = extended().pre_quick_measurement_commands();
    // Only the extended quick preparation reads VYKVAL first; that row has an empty setter, so it
    // sends only the query.
    expect_golden_list(extended_quick.first.get(), {{"", "VYKVAL?;", "vyk valid check"}, power_on});
    EXPECT_FALSE(extended_quick.second->has_level_offset(vyk::speaker_profiles::profile_1()));
}

// Starting or stopping a sweep on the plain DSP first sets the calibration level to 0 dB; the
// extended DSP sends only the VYKCRP command.
TEST(dqs_subs_lists, sweeps_set_level_0_first_only_on_the_plain_dsp) {
    const golden_command level0 = set("VYKCLS", "0", "Setting calibration levle to 0 dB");
    const golden_command start = set("VYKCRP", "1", "Starting the VYK sweep for speaker 'Subwoofer'");
    const golden_command stop = set("VYKCRP", "0", "Starting the VYK sweep for speaker 'None'");
    auto c = context_of(plain());
    expect_golden_list(plain().sweep_commands(*c, s::subwoofer(), false).get(), {level0, start});
    expect_golden_list(plain().sweep_commands(*c, s::none(), false).get(), {level0, stop});
    // With the third argument true, the subwoofer gets the stop command, just as the speaker none
    // does.
    expect_golden_list(plain().sweep_commands(*c, s::subwoofer(), true).get(), {level0, stop});
    expect_golden_list(extended().sweep_commands(*c, s::subwoofer(), false).get(), {start});
    expect_golden_list(extended().sweep_commands(*c, s::none(), false).get(), {stop});
    // A speaker other than the subwoofer or none yields no command list on either generation.
    EXPECT_EQ(extended().sweep_commands(*c, s::front_left(), false), nullptr);
    EXPECT_EQ(plain().sweep_commands(*c, s::front_left(), false), nullptr);
}

TEST(dqs_subs_lists, calibration_sweep_is_the_same_for_both_generations) {
    for (const auto* p : {&plain(), &extended()}) {
        expect_golden_list(p->calibration_sweep_commands().get(),
                           {set("VYKCLS", "-20", "Setting calibration levle to -20 dB"),
                            set("VYKCRP", "1", "Starting the VYK sweep for calibration")});
    }
}

// Entering measurement mode takes exclusive control and powers on; leaving it only releases
// control.
TEST(dqs_subs_lists, measurement_mode) {
    const golden_command take = set("CTRL", "1", "Acquiring exclusive control...");
    const golden_command release = set("CTRL", "0", "Releasing exclusive control...");
    expect_golden_list(plain().measurement_mode_commands(true, false, nullptr).get(), {take, power_on});
    // Only the extended DSP, and only with the second argument true, adds the VYKMEN 0 and VYKPRC
    // 0 preparation steps.
    expect_golden_list(extended().measurement_mode_commands(true, true, nullptr).get(),
                       {take, power_on, set("VYKMEN", "0", "Preparing for measurement..."),
                        set("VYKPRC", "0", "Preparing for measurement...")});
    // On leaving, the second argument makes no difference to the list.
    for (bool switching : {false, true}) {
        expect_golden_list(extended().measurement_mode_commands(false, switching, nullptr).get(), {release});
    }
    expect_golden_list(plain().power_on_commands().get(), {power_on});
    expect_golden_list(plain().erase_commands().get(), {set("PRGS1", "1", "Erasing VYK")});
}

// The plain DSP has no auto level manager; the extended one sets the chirp level with VYKCLS.
TEST(dqs_subs_lists, auto_level_manager_only_with_the_extended_dsp) {
    EXPECT_EQ(plain().make_auto_level_manager(nullptr), nullptr);
    auto manager = extended().make_auto_level_manager(nullptr);
    ASSERT_NE(manager, nullptr);
    // Levels are written in the shortest decimal form: -15.0 becomes "-15" and -12.5 stays
    // "-12.5".
    for (const auto& [level, text] : {std::pair{-15.0, "-15"}, std::pair{-12.5, "-12.5"}, std::pair{-6.0, "-6"}}) {
        double offset = level;
        expect_golden_list(manager->set_chirp_level_commands(offset).get(),
                           {{std::string("VYKCLS") + text + ";", "VYKCLS?;", "Setting chirp level"}});
    }
    double offset = 0;
    // Updating the offset only queries VYKCLS, and that command has no setter.
    expect_golden_list(manager->update_chirp_level_offset(offset).get(), {{"", "VYKCLS?;", "reference level check"}});
}

// ---- upload ------------------------------------------------------------------

namespace {

// Builds the filter sets and profile flags for an upload, keyed by profile, then speaker, then
// sampling frequency.
struct upload_tables {
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    // Profile 1 is enabled by default, so upload_tables{} alone yields an image of default
    // filters.
    upload_tables() { enables.insert_or_assign(vyk::speaker_profiles::profile_1(), true); }
    // Stores f for profile 1 and the subwoofer under the first sampling frequency of p; that is 48
    // kHz for the extended profile and 46.875 kHz for the plain one.
    void set(const dqs_subs& p, vyk::filter_set_t f) {
        filters.find_or_insert(vyk::speaker_profiles::profile_1())
            .find_or_insert(s::subwoofer())
            .insert_or_assign(p.dsp_parameters().sampling_frequencies.front(), std::move(f));
    }
};

// The context is built for p itself, so the upload sees the generation's own measurement context.
std::unique_ptr<vyk::command_generator> upload(const dqs_subs& p, const upload_tables& t) {
    auto c = context_of(p);
    // Only the name "A", a 1, the filter sets and the enable flags are filled in; every other
    // field of the upload request is default-constructed.
    return p.upload_commands(*c, {"A", {}, 1, {}, {}, {}, t.filters, t.enables, {}});
}

// Reads the image as little-endian signed 32-bit words; up to three trailing bytes that do not
// make a full word are dropped.
std::vector<std::int32_t> words_of(const std::vector<std::uint8_t>& image) {
    std::vector<std::int32_t> words(image.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The top byte is widened to uint32 before the 24-bit shift, because an int-promoted byte
        // of 0x80 or more would overflow a signed shift.
        const std::uint32_t w = image[4 * i] | (image[4 * i + 1] << 8) | (image[4 * i + 2] << 16) |
                                (static_cast<std::uint32_t>(image[4 * i + 3]) << 24);
        words[i] = static_cast<std::int32_t>(w);
    }
    return words;
}

// A set of n default biquad sections with the given overall gain.
vyk::filter_set_t pass_through(std::size_t n, double gain) {
    vyk::filter_set_t f;
    f.gain = gain;
    f.sections.assign(n, vyk::biquad_t{});
    return f;
}

}  // namespace

// The upload list is: erase, a 12-byte header at address 0, the coefficient blocks, then the
// startup information. Each block head is "PRGB1", an 8-hex-digit address and a 4-hex-digit
// length. Extended blocks of 0x80, 0x80 and 0x2C bytes at 0x0C, 0x8C and 0x10C add up to its
// 300-byte image, and plain blocks of 0x80 and 0x48 add up to 200 bytes.
TEST(dqs_subs_upload, frames_3_or_2_blocks_behind_a_12_byte_header_of_312_or_212) {
    struct row {
        const dqs_subs* p;
        std::vector<std::string> block_heads;
        std::string header_length_word;
        std::size_t image_size;
    } rows[] = {{&extended(), {"PRGB10000000C0080", "PRGB10000008C0080", "PRGB10000010C002C"}, "38010000", 300},
                {&plain(), {"PRGB10000000C0080", "PRGB10000008C0048"}, "D4000000", 200}};
    for (const auto& r : rows) {
        // The tables are default, so this is the image of default filters under enabled profile 1.
        const auto list = read_list(*upload(*r.p, upload_tables{}));
        // Three extra entries are expected besides the blocks: erase, header and finish.
        ASSERT_EQ(list.size(), r.block_heads.size() + 3) << r.p->model_code();
        EXPECT_EQ(list[0], set("PRGS1", "1", "Erasing old coefficients..."));
        // Header: address 0, 12 bytes: image CRC, total length, 2.
        EXPECT_TRUE(list[1].setter.starts_with("PRGB100000000000C")) << list[1].setter;
        // Skips the 17-character head and the 8 hex digits of the CRC. The total length follows as
        // little-endian hex, for example 300 + 12 = 312 = 0x138, written "38010000", followed by
        // the word 2.
        EXPECT_EQ(list[1].setter.substr(17 + 8, 16), r.header_length_word + "02000000");
        EXPECT_EQ(list[1].name, "");
        for (std::size_t i = 0; i < r.block_heads.size(); ++i) {
            // Blocks are named "Programming block 1", "Programming block 2" and so on, while the
            // header has an empty name.
            EXPECT_TRUE(list[2 + i].setter.starts_with(r.block_heads[i])) << list[2 + i].setter;
            EXPECT_EQ(list[2 + i].name, "Programming block " + std::to_string(i + 1));
        }
        const auto& finish = list.back();
        // The finish command carries the total length as big-endian hex: 0x138 = 312 for the
        // extended image and 0xD4 = 212 for the plain one.
        EXPECT_TRUE(finish.setter.starts_with(std::string("PRGF11") + (r.image_size == 300 ? "00000138" : "000000D4")));
        EXPECT_EQ(finish.name, "Setting startup information...");
        // Image size is filter_count × 5 words × 4 bytes: 15 × 20 = 300 for the extended DSP and
        // 10 × 20 = 200 for the plain one.
        EXPECT_EQ(vyk::dqs_subs_detail::make_image(r.p->dsp_parameters(), r.p->extended_dsp(), {}, upload_tables{}.enables)
                      .size(),
                  r.image_size);
    }
}

// The overall gain multiplies only b0 of the first section. On the plain DSP, 2.0 gives 16777214,
// twice the 8388607 that the other sections carry. On the extended DSP it is capped at 1.995 times
// 536870911.75.
TEST(dqs_subs_upload, gain_2_goes_into_the_first_numerator_at_either_scale) {
    struct row {
        const dqs_subs* p;
        std::int32_t first_b0;
        std::int32_t other_b0;
    } rows[] = {{&plain(), 16777214, 8388607},
                // 1.995 is the most one section takes; the remaining 1.0025 is dropped.
                {&extended(), static_cast<std::int32_t>(std::lround(1.995 * 536870911.75)), 536870912}};
    for (const auto& r : rows) {
        upload_tables t;
        // Exactly filter_count sections are supplied, since another count is refused (see the next
        // test).
        const auto n = static_cast<std::size_t>(r.p->dsp_parameters().filter_count);
        t.set(*r.p, pass_through(n, 2.0));
        const auto words =
            words_of(vyk::dqs_subs_detail::make_image(r.p->dsp_parameters(), r.p->extended_dsp(), t.filters, t.enables));
        // Five words per section, so the image holds n × 5 words in all.
        ASSERT_EQ(words.size(), n * 5);
        // Word 0 is b0 of the first section, and words 5i are b0 of section i; every other word of
        // a default section must be 0.
        EXPECT_EQ(words[0], r.first_b0) << r.p->model_code();
        for (std::size_t i = 1; i < n; ++i) EXPECT_EQ(words[5 * i], r.other_b0) << i;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(words[5 * i + k], 0);
        }
    }
}

// An extended filter with 14 sections instead of 15 fails with runtime_error; with no enabled
// profile the upload fails with out_of_range.
TEST(dqs_subs_upload, refuses_a_filter_of_the_wrong_section_count_and_a_missing_profile) {
    upload_tables t;
    t.set(extended(), pass_through(14, 1.0));
    // Throws while building the list, before any command is read.
    EXPECT_THROW(upload(extended(), t), std::runtime_error);
    upload_tables none;
    none.enables = {};
    // Only the enable flags are cleared; the filters are empty as well.
    EXPECT_THROW(upload(plain(), none), std::out_of_range);
}

// ---- properties --------------------------------------------------------------

TEST(dqs_subs_properties, names_in_order_with_vyk_eq_twice) {
    // The list has 23 names and vyk_eq appears twice, at index 0 and index 5.
    const auto names = plain().property_names();
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[0], "vyk_eq");
    EXPECT_EQ(names[5], "vyk_eq");
    EXPECT_EQ(names[16], "check_passcode");
    EXPECT_EQ(names[22], "uses_percent_volume");
}

// Checks each property row on both generations: its class, its query, a reply it must refuse and a
// reply it must store.
TEST(dqs_subs_properties, the_table_as_data) {
    // `text` is a command property with the guard against ";", control
    // characters and a trailing "?".
    enum kind { command, text, read_only, fixed };
    // Each value kind stores its own alternative for `reply` and refuses
    // `refused`; "7" tells a flag (bool) from a number (int) from a text.
    struct value_kind {
        const char* reply;
        vyk::property_value stored;
        const char* refused;
    };
    // The reply "7" is taken as true, as -12 kept as a number would not be, and as "7" kept as a
    // single character would not be either. Each kind also has a reply it refuses: "12" for a
    // flag, "x1" for a number, "" for free text, "1.2" for a version and "10" for a single
    // character.
    const value_kind flag{"7", true, "12"};
    const value_kind number{"-12", -12, "x1"};
    const value_kind free_text{"Den 2", std::string("Den 2"), ""};
    const value_kind version{"1.2.3", vyk::version_t{1, 2, 3}, "1.2"};
    const value_kind one_character{"7", std::string("7"), "10"};
    struct row {
        const char* name;
        kind k;
        const char* mnemonic;
        const value_kind* value;
    } rows[] = {{"vyk_eq", command, "VYKEN", &flag},
                {"vyk_val", read_only, "VYKVAL", &flag},
                {"firmware_version", command, "IDS", &version},
                {"master_volume", command, "VOL", &number},
                {"tone_sweep_state", command, "TSS", &number},
                {"tone_sweep_frequency", command, "TSF", &number},
                {"listening_mode", command, "LMD", &number},
                {"low_pass_state", command, "LPS", &number},
                {"low_pass_frequency", command, "LPF", &number},
                {"low_pass_order", command, "LPO", &number},
                {"phase", command, "PHA", &number},
                {"polarity", command, "POL", &number},
                {"lowbass", command, "LBS", &number},
                {"friendly_name", text, "IDF", &free_text},
                {"check_passcode", text, "CPC", &one_character},
                {"passcode", text, "SPC", &free_text},
                {"factory_defaults", command, "FAC", &flag},
                {"programmed_serial_number", text, "IDN", &free_text},
                {"uses_percent_volume", fixed, "", nullptr},
                {"supports_vyk_mobile", fixed, "", nullptr}};
    // Each property is looked up fresh from the profile, and its value changes only through the
    // messages sent here.
    for (const auto* p : {&plain(), &extended()}) {
        for (const auto& r : rows) {
            auto property = p->lookup_property(r.name);
            ASSERT_NE(property, nullptr) << r.name;
            EXPECT_EQ(property->key(), r.name);
            // Fixed properties are static, have no check command and do not take messages, so the
            // loop skips the rest for them.
            if (r.k == fixed) {
                EXPECT_NE(dynamic_cast<vyk::static_property_impl*>(property.get()), nullptr) << r.name;
                EXPECT_EQ(property->check_value(), nullptr) << r.name;
                continue;
            }
            // The class must match the kind exactly: read-only only for read-only rows, and the
            // text guard only for text rows.
            EXPECT_EQ(dynamic_cast<vyk::readonly_property_impl*>(property.get()) != nullptr, r.k == read_only)
                << r.name;
            EXPECT_EQ(dynamic_cast<vyk::text_property_impl*>(property.get()) != nullptr, r.k == text) << r.name;
            const auto read = read_list(*property->check_value());
            ASSERT_EQ(read.size(), 1u) << r.name;
            EXPECT_EQ(read[0].getter, std::string(r.mnemonic) + "?;");
            // Setting a read-only property yields no command list.
            if (r.k == read_only) {
                EXPECT_EQ(property->set_value(true), nullptr) << r.name;
            }
            // The refused reply is sent first, so the check also holds for a property that has
            // just been looked up.
            property->handle_message(std::string(r.mnemonic) + r.value->refused);
            EXPECT_TRUE(std::holds_alternative<vyk::invalid_property>(*property->value()))
                << r.name << " took " << r.value->refused;
            // A reply is the mnemonic followed directly by the value text, with no separator and
            // no ";".
            property->handle_message(std::string(r.mnemonic) + r.value->reply);
            EXPECT_TRUE(vyk::property_value_equals(*property->value(), r.value->stored))
                << r.name << " " << vyk::property_value_to_string(*property->value());
        }
        EXPECT_EQ(p->lookup_property("serial_number"), nullptr);
        // Opposite for every model.
        EXPECT_EQ(std::get<bool>(*p->lookup_property("uses_percent_volume")->value()), p->extended_dsp());
        EXPECT_EQ(std::get<bool>(*p->lookup_property("supports_vyk_mobile")->value()), !p->extended_dsp());
    }
    // Setting a number writes the mnemonic, the value and ";".
    const auto polarity = read_list(*plain().lookup_property("polarity")->set_value(1));
    ASSERT_EQ(polarity.size(), 1u);
    EXPECT_EQ(polarity[0].setter, "POL1;");
}

// Only models with the touch panel flag (the DQ12X group) have the lockout property, which is read
// with SLO?, and the version property 1.1.102.
TEST(dqs_subs_properties, touch_panel_rows_only_with_the_flag) {
    EXPECT_EQ(extended().lookup_property("touch_panel_lockout")->key(), "touch_panel_lockout");
    EXPECT_EQ(read_list(*extended().lookup_property("touch_panel_lockout")->check_value())[0].getter, "SLO?;");
    EXPECT_EQ(std::get<vyk::version_t>(*extended().lookup_property("supports_touch_panel_lockout_as_of_version")->value()),
              (vyk::version_t{1, 1, 102}));
    // A plain model, an extended model of each other brand group and a development model all lack
    // both properties.
    for (const char* code : {"PWS12", "PWS15R", "DQ12R", "DQDEV1"}) {
        EXPECT_EQ(profile(code).lookup_property("touch_panel_lockout"), nullptr) << code;
        EXPECT_EQ(profile(code).lookup_property("supports_touch_panel_lockout_as_of_version"), nullptr) << code;
    }
}

// A CPC reply must carry exactly one character after the mnemonic; none, or two, is refused.
TEST(dqs_subs_properties, passcode_state_takes_exactly_one_character) {
    auto state = plain().lookup_property("check_passcode");
    for (const auto& [reply, taken] : {std::pair{"CPC1", true}, std::pair{"CPC10", false}, std::pair{"CPC", false}}) {
        auto fresh = plain().lookup_property("check_passcode");
        fresh->handle_message(reply);
        EXPECT_EQ(std::holds_alternative<std::string>(*fresh->value()), taken) << reply;
    }
    // A refused reply later leaves the stored "0" in place rather than clearing it.
    state->handle_message("CPC0");
    EXPECT_EQ(std::get<std::string>(*state->value()), "0");
    state->handle_message("CPC10");
    EXPECT_EQ(std::get<std::string>(*state->value()), "0");
}

// Both reading and writing passcodes mark the command as carrying a secret; the friendly name is
// not marked.
TEST(dqs_subs_properties, passcode_commands_are_secret) {
    for (const char* name : {"passcode", "check_passcode"}) {
        auto property = plain().lookup_property(name);
        auto read = property->check_value();
        EXPECT_TRUE(read->next().carries_secret()) << name;
        auto write = property->set_value(std::string("1234"));
        EXPECT_TRUE(write->next().carries_secret()) << name;
    }
    EXPECT_FALSE(plain().lookup_property("friendly_name")->check_value()->next().carries_secret());
}

// ---- JSON ---------------------------------------------------------------------

TEST(dqs_subs_json, writes_version_positions_and_level_and_reads_defaults) {
    // The measurement context is written as version 1, the number of positions and the chirp
    // level, and reads back equal.
    auto c = context_of(extended());
    c->set_chirp_level_offset(-7.5);
    nlohmann::json j;
    extended().write_measurement_context(j, *c);
    EXPECT_EQ(j, (nlohmann::json{{"version", 1}, {"num_pos", 5}, {"level", -7.5}}));
    EXPECT_TRUE(extended().read_measurement_context(j)->equals(*c));

    // Missing keys fall back to 5 positions and a 0 dB level.
    const auto empty = extended().read_measurement_context(nlohmann::json::object());
    EXPECT_EQ(empty->number_of_positions(nullptr), 5u);
    EXPECT_EQ(empty->chirp_level_offset(), 0.0);
    // The version key is absent here, and the remaining keys are still read.
    const auto read = plain().read_measurement_context(nlohmann::json{{"num_pos", 7}, {"level", -3.0}});
    EXPECT_EQ(read->number_of_positions(nullptr), 7u);
    // The plain DSP reports no offset, yet keeps and writes the stored one.
    EXPECT_EQ(read->chirp_level_offset(), 0.0);
    nlohmann::json back;
    plain().write_measurement_context(back, *read);
    EXPECT_EQ(back.at("level"), -3.0);
}

// Text properties refuse ";", a control character or a trailing "?", any of which would let the
// value end the command or turn it into a query.
TEST(dqs_subs_properties, text_settings_refuse_what_would_break_the_command) {
    // "check_passcode" is written with "1" and the passcode the user typed.
    for (const char* name : {"friendly_name", "passcode", "programmed_serial_number", "check_passcode"}) {
        // The refusal is an invalid_argument thrown from set_value, before any command exists.
        for (const char* text : {"Den;RST1", "Den\n", "Den?", "112;FAC1"}) {
            auto property = plain().lookup_property(name);
            EXPECT_THROW(property->set_value(std::string(text)), std::invalid_argument) << name << " " << text;
        }
        // A "?" that is not the last character is accepted.
        EXPECT_NO_THROW(plain().lookup_property(name)->set_value(std::string("Den 2?x")));
    }
}
