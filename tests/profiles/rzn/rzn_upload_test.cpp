// The multi-zone upload into one zone, the erase of every zone and the
// property table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "device/command_properties.h"
#include "device/property_value.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/rzn/reference/zone_upload_reference.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_upload.h"
#include "profiles/rzn/rzn_test_support.h"

namespace {

namespace s = vyk::speakers;
namespace sf = vyk::sampling_frequencies;
using namespace vyk::rzn_internal;
using vyk::biquad_t;
using vyk::test::golden_command;

// The only speaker profile these tests use; every map in tables is keyed by it, and the upload and
// image builders look their entries up under it.
const vyk::speaker_profile* p1() { return vyk::speaker_profiles::profile_1(); }
using rzn_test::eight;
using rzn_test::four;

// Holds the four per-profile maps an upload reads. Tests change the fields directly and then call
// upload for the command list or view for make_image.
struct tables {
    vyk::profile_levels levels;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;

    // Seeds profile 1 with default levels and customizations and enables it, but leaves filters
    // empty so a test adds only the speakers it needs. The last test shows that an empty enable
    // map makes make_image throw out_of_range.
    tables() {
        levels.insert_or_assign(p1(), vyk::levels_t{});
        customizations.insert_or_assign(p1(), vyk::customization_info{});
        enables.insert_or_assign(p1(), true);
    }
    // Packs the maps into the upload_request that make_image takes, which yields the coefficient
    // image without the commands around it.
    vyk::upload_request view() const {
        return {.levels = levels, .customizations = customizations, .filters = filters, .profile_enables = enables};
    }
    // find_or_insert creates the profile and speaker entries on first use, so a repeated call
    // replaces only that speaker's 48 kHz filter set.
    void set_filter(const vyk::speaker* spkr, vyk::filter_set_t f) {
        filters.find_or_insert(p1()).find_or_insert(spkr).insert_or_assign(sf::khz_48(), std::move(f));
    }
    // Uses at, so it depends on the constructor's levels entry for profile 1; 75.0 goes into the
    // first field of level_t and db into the second.
    void set_level(const vyk::speaker* spkr, double db) {
        levels.at(p1()).speaker_level.insert_or_assign(spkr, vyk::level_t{75.0, db});
    }
    // The measured zone index is zero-based, so the default 2 yields commands for zone 3 (the Z3
    // and PRGS3 prefixes). read_list flattens the generator into setter, getter and name triples.
    std::vector<golden_command> upload(std::uint64_t measured = 2) const {
        measurement_context_implementation context(false);
        context.measured_zone_index = measured;
        auto list = four().upload_commands(context,
            {"Lounge", levels, 1, {}, {}, customizations, filters, enables, {}});
        return vyk::test::read_list(*list);
    }
};

// Ten sections, as many as the family's filter_count; nine make make_image throw runtime_error.
// The first coefficient runs from 0.90 to 0.99, so each section is distinct.
vyk::filter_set_t filter(double gain) {
    vyk::filter_set_t f;
    f.gain = gain;
    for (int i = 0; i < 10; ++i) f.sections.push_back(biquad_t{0.9 + 0.01 * i, -1.1, 0.3, -1.2, 0.4});
    return f;
}

// Returns an empty string when no setter has the prefix, so a missing command fails the comparison
// instead of reading past the list.
std::string setter_of(const std::vector<golden_command>& list, const std::string& prefix) {
    for (const auto& c : list) {
        if (c.setter.starts_with(prefix)) return c.setter;
    }
    return {};
}

}  // namespace

// Expects 17 commands: the erase, a PRGB header, six program blocks, PRGF, four zone settings and
// four VYK zone commands. None of them takes or releases control with CTRL.
TEST(rzn_upload, the_upload_into_zone_3_frames_the_image_and_sets_the_zone) {
    tables t;
    const auto list = t.upload();
    ASSERT_EQ(list.size(), 1u + 1u + 6u + 1u + 4u + 4u);
    EXPECT_EQ(list[0], (golden_command{"PRGS31;", "PRGS3?;", "Erasing old coefficients..."}));
    EXPECT_TRUE(list[1].setter.starts_with("PRGB300000000000C")) << list[1].setter;
    EXPECT_EQ(list[1].name, "");
    for (std::size_t k = 1; k <= 6; ++k) {
        const auto& block = list[1 + k];
        EXPECT_EQ(block.name, "Programming block " + std::to_string(k));
        EXPECT_EQ(block.getter, "");
        // Blocks start at byte 12, after the 12-byte header, and advance by 128: block 1 is at
        // 0x0C and block 6 at 652 with 80 bytes. That gives 5 × 128 + 80 = 720 image bytes.
        const std::uint32_t address = 12 + 128 * static_cast<std::uint32_t>(k - 1);
        char head[32];
        std::snprintf(head, sizeof head, "PRGB3%08X%04X", address, k < 6 ? 128u : 80u);
        EXPECT_TRUE(block.setter.starts_with(head)) << block.setter;
        // Length of each block setter: 5 for PRGB3, 8 hex digits of address, 4 of length, two hex
        // digits per byte, 8 more characters and the closing semicolon.
        EXPECT_EQ(block.setter.size(), 5 + 8 + 4 + 2 * (k < 6 ? 128 : 80) + 8 + 1u);
    }
    EXPECT_TRUE(list[8].setter.starts_with("PRGF31000002DC")) << list[8].setter;  // 720 + 12 bytes
    EXPECT_EQ(list[8].name, "Setting startup information...");
    // Commands 9 to 12 are the crossover and the three channel levels, in that order.
    const std::vector<golden_command> settings(list.begin() + 9, list.begin() + 13);
    EXPECT_EQ(settings, (std::vector<golden_command>{
                            {"Z3XOV0;", "Z3XOV?;", "Setting the crossover to 0 Hz"},
                            {"Z3SLO30.0;", "Z3SLO3?;", "Setting the level for the Left to 0.0 dB"},
                            {"Z3SLO20.0;", "Z3SLO2?;", "Setting the level for the Right to 0.0 dB"},
                            {"Z3SLO00.0;", "Z3SLO0?;", "Setting the level for the Subwoofer to 0.0 dB"}}));
    EXPECT_TRUE(list[13].setter.starts_with("Z3VYKUPL")) << list[13].setter;
    EXPECT_EQ(list[14], (golden_command{"Z3VYKNAMLounge;", "Z3VYKNAM?;", "Setting the VYK name to Lounge"}));
    EXPECT_EQ(list[15], (golden_command{"Z3POW1;", "Z3POW?;", "Check if VYK has been uploaded"}));
    EXPECT_EQ(list[16], (golden_command{"Z3VYKEN1;", "Z3VYKEN?;", "Enabling VYK for zone 3"}));
    for (const auto& c : list) EXPECT_FALSE(c.setter.starts_with("CTRL")) << c.setter;
}

// Left and right get distinct filters, so their coefficients land in different blocks. list[1 + i]
// skips the erase, so the header and the program blocks are compared with the reference in order.
TEST(rzn_upload, the_program_blocks_match_the_independent_reference) {
    tables t;
    t.set_filter(s::left(), filter(1.0));
    t.set_filter(s::right(), filter(2.0));
    const auto list = t.upload();
    const auto& expected = vyk::test::zone_upload_reference::program_commands;
    ASSERT_GE(list.size(), 1u + std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(list[1 + i].setter, expected[i]) << "command " << 1 + i;
    }
}

TEST(rzn_upload, levels_are_clamped_and_sent_in_half_decibels) {
    const struct {
        const vyk::speaker* spkr;
        double level;
        double room_gain;
        std::string setter;
    } cases[] = {
        {s::left(), -13.4, 0.0, "Z3SLO3-12.0;"}, {s::left(), 0.26, 0.0, "Z3SLO30.5;"},
        {s::left(), -0.25, 0.0, "Z3SLO3-0.5;"},  {s::left(), 12.75, 0.0, "Z3SLO312.0;"},
        {s::right(), 0.74, 5.0, "Z3SLO20.5;"},   {s::subwoofer(), -3.0, 5.0, "Z3SLO02.0;"},
    };
    for (const auto& c : cases) {
        tables t;
        t.set_level(c.spkr, c.level);
        t.customizations.at(p1()).room_curve.room_gain_level = c.room_gain;
        // The first six characters, such as Z3SLO3, pick out one speaker's level command.
        const auto channel = c.setter.substr(0, 6);
        EXPECT_EQ(setter_of(t.upload(), channel), c.setter) << c.level;
    }
    EXPECT_EQ(set_level_command(1, s::left(), 2.0).name(), "Setting the level for the Left to 2.0 dB");
    // The centre speaker has no level channel code, so the builder refuses it.
    EXPECT_THROW(set_level_command(1, s::center(), 0.0), std::invalid_argument);
}

TEST(rzn_upload, a_level_that_is_not_a_number_refuses_the_upload) {
    // A NaN would pass the clamp and be sent as whatever rounding makes of it.
    for (const double level : {std::nan(""), HUGE_VAL}) {
        tables t;
        t.set_level(s::right(), level);
        // HUGE_VAL is refused as well, so the check rejects infinity too, not only NaN.
        EXPECT_THROW(t.upload(), std::out_of_range) << level;
    }
    tables room;
    room.customizations.at(p1()).room_curve.room_gain_level = std::nan("");
    // The room gain is checked separately because it feeds the subwoofer level.
    EXPECT_THROW(room.upload(), std::out_of_range) << "the subwoofer's room gain";
}

// Without fronts info the crossover is 0. Setting fx to 90 sends 90, and then setting
// high_pass_order_ordinal to 1 brings back 0.
TEST(rzn_upload, the_crossover_is_the_fronts_frequency_unless_fronts_run_full_range) {
    tables t;
    EXPECT_EQ(setter_of(t.upload(), "Z3XOV"), "Z3XOV0;");
    vyk::speaker_info_t fronts;
    fronts.fx = 90;
    t.customizations.at(p1()).speaker_combination_infos.insert_or_assign(vyk::speaker_combinations::fronts(), fronts);
    EXPECT_EQ(setter_of(t.upload(), "Z3XOV"), "Z3XOV90;");
    fronts.high_pass_order_ordinal = vyk::speaker_info_t::order_t{1};
    t.customizations.at(p1()).speaker_combination_infos.insert_or_assign(vyk::speaker_combinations::fronts(), fronts);
    EXPECT_EQ(setter_of(t.upload(), "Z3XOV"), "Z3XOV0;");
}

TEST(rzn_upload, only_the_filter_gain_up_to_one_and_a_half_scales_the_last_numerator) {
    // Scales only the last section's numerator by folded, so the equalities below show how
    // make_image folds the filter gain into that section.
    const auto image = [](double gain, double level, double folded) {
        tables t;
        auto f = filter(gain);
        f.sections.back().b0 *= folded;
        f.sections.back().b1 *= folded;
        f.sections.back().b2 *= folded;
        t.set_filter(s::right(), f);
        t.set_level(s::right(), level);
        return make_image(four().dsp_parameters(), t.view());
    };
    // A gain of 2.0 gives the same image as 1.5 folded by hand, so the gain is capped at 1.5. A
    // gain of 0.8 folds in as it is.
    EXPECT_EQ(image(2.0, 0.0, 1.0), image(1.0, 0.0, 1.5));
    EXPECT_EQ(image(0.8, 0.0, 1.0), image(1.0, 0.0, 0.8));
    EXPECT_EQ(image(1.0, 6.0, 1.0), image(1.0, 0.0, 1.0));  // levels are sent, not folded
    EXPECT_NE(image(1.0, 0.0, 1.0), image(1.0, 0.0, 0.8));
    // 720 bytes, the same count the six program blocks carry.
    EXPECT_EQ(image(1.0, 0.0, 1.0).size(), 720u);

    tables t;
    auto short_filter = filter(1.0);
    short_filter.sections.pop_back();
    t.set_filter(s::subwoofer(), short_filter);
    EXPECT_THROW(make_image(four().dsp_parameters(), t.view()), std::runtime_error);
    tables missing;
    missing.enables = {};
    EXPECT_THROW(make_image(four().dsp_parameters(), missing.view()), std::out_of_range);
}

// Three commands per zone (take control, erase, release): 8 × 3 = 24 for the eight-zone model and
// 12 for the four-zone model.
TEST(rzn_upload, the_erase_takes_and_releases_control_around_every_zone) {
    const auto list = vyk::test::read_list(*eight().erase_commands());
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list[0], (golden_command{"CTRL11;", "CTRL1?;", "Acquiring exclusive control..."}));
    EXPECT_EQ(list[1], (golden_command{"PRGS11;", "PRGS1?;", "Erasing coefficients for zone 1"}));
    EXPECT_EQ(list[2], (golden_command{"CTRL10;", "CTRL1?;", "Releasing exclusive control..."}));
    EXPECT_EQ(list[22], (golden_command{"PRGS81;", "PRGS8?;", "Erasing coefficients for zone 8"}));
    EXPECT_EQ(list[23], (golden_command{"CTRL80;", "CTRL8?;", "Releasing exclusive control..."}));
    EXPECT_EQ(vyk::test::read_list(*four().erase_commands()).size(), 12u);
}

TEST(rzn_upload, the_property_table_offers_four_keys) {
    EXPECT_EQ(four().property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
    // Each command-backed key: its mnemonic, whether a value can be written,
    // and what its parser makes of a good and of a bad reply.
    const struct {
        const char* key;
        const char* mnemonic;
        bool writable;
        const char* good;
        vyk::property_value read;
        const char* bad;
    } rows[] = {
        {"vyk_eq", "VYKEN", true, "1", true, "x"},
        {"vyk_val", "VYKVAL", false, "0", false, "10"},
        {"firmware_version", "IDS", true, "1.2.3", vyk::version_t{1, 2, 3}, "1.2"},
    };
    // The loop checks only the three command-backed keys; supports_vyk_mobile is tested after it.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        // A key that is not a basic_property_impl casts to null, and the ASSERT stops that row.
        const auto property = std::dynamic_pointer_cast<vyk::basic_property_impl>(four().lookup_property(r.key));
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->key(), r.key);
        EXPECT_EQ(property->mnemonic(), r.mnemonic);
        const auto query = vyk::test::read_list(*property->check_value());
        ASSERT_EQ(query.size(), 1u);
        EXPECT_EQ(query[0].getter, std::string(r.mnemonic) + "?;");
        // set_value returns a command list only for writable keys; for vyk_val it returns null.
        EXPECT_EQ(property->set_value(r.read) != nullptr, r.writable);
        // Resetting to invalid first means only the reply below can make the value match, not a
        // value left over from before.
        property->store_value(vyk::invalid_property{});
        EXPECT_TRUE(property->handle_message(std::string(r.mnemonic) + r.good));
        EXPECT_TRUE(vyk::property_value_equals(*property->value(), r.read));
        property->store_value(vyk::invalid_property{});
        // The bad replies are "x" for a flag, "10" for vyk_val and a version with two parts
        // instead of three.
        property->handle_message(std::string(r.mnemonic) + r.bad);
        EXPECT_TRUE(std::holds_alternative<vyk::invalid_property>(*property->value())) << "a bad reply is not taken";
    }
    // This key is not command-backed: it has a fixed false value, no query list, and ignores
    // set_value.
    const auto mobile = four().lookup_property("supports_vyk_mobile");
    ASSERT_NE(mobile->value(), nullptr);
    EXPECT_EQ(std::get<bool>(*mobile->value()), false);
    EXPECT_EQ(mobile->check_value(), nullptr);
    mobile->set_value(true);  // not settable: the value stays
    EXPECT_EQ(std::get<bool>(*mobile->value()), false);
    // Lookup matches the whole key only; a trailing space or a prefix finds nothing.
    EXPECT_EQ(four().lookup_property("vyk_eq "), nullptr);
    EXPECT_EQ(four().lookup_property("vyk"), nullptr);
}
