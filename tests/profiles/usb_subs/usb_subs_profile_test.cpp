/*
 * Checks the usb_subs family without a device: the catalog against the USB device table, the fixed
 * DSP parameters, the measurement contexts and their JSON form, and the static properties. It also
 * checks the byte image that make_image builds from a filter set, and the golden command lists for
 * sweeps, measurement mode, upload and erase. Image tests read words back with u16_at at fixed
 * offsets, while list tests compare read_list output with golden_command rows built from helper
 * and connection_check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <typeinfo>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/commands/crc32_mpeg2.h"
#include "device/models/usb_device_table.h"
#include "device/property_value.h"
#include "device/target_property.h"
#include "model/speaker_combination.h"
#include "model/version.h"
#include "profiles/dqs_subs/dqs_subs_contexts.h"
#include "profiles/usb_subs/reference/usb_subs_image_reference.h"
#include "profiles/usb_subs/usb_subs_support.h"

namespace {

using namespace vyk::usb_subs_detail;
using vyk::usb_subs;
using vyk::test::connection_check;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::helper;
using vyk::test::layout_a_sub;
using vyk::test::layout_b_sub;
using vyk::test::pass_through_filter;
using vyk::test::read_list;
using vyk::test::subwoofer_filters;
namespace s = vyk::speakers;

// Reads a little-endian 16-bit word, so bytes 0x00 then 0x40 give 16384.
std::uint16_t u16_at(const std::vector<std::uint8_t>& image, std::size_t at) {
    return static_cast<std::uint16_t>(image[at] | (image[at + 1] << 8));
}

std::vector<std::uint8_t> image_of(const usb_subs_memory_layout& layout, std::vector<vyk::biquad_t> sections,
                                   double gain = 1.0) {
    vyk::filter_set_t f;
    f.gain = gain;
    f.sections = std::move(sections);
    return make_image(layout, f);
}

}  // namespace

TEST(usb_subs_catalog, has_22_models_of_the_usb_device_table_on_two_layouts) {
    const auto& list = vyk::usb_subs_profiles();
    ASSERT_EQ(list.size(), 22u);
    std::map<std::string, std::string> table_names;
    for (const auto& e : vyk::mini_pals::discovery_and_connection::usb_device_table()) {
        // Only entries with a release number of zero or more count, and each is keyed by model
        // code.
        if (e.release_number >= 0) table_names[e.model_code] = e.display_name;
    }
    int brand_1 = 0;
    int on_a = 0;
    int on_b = 0;
    std::set<std::string> identities;
    for (const auto* p : list) {
        const auto& sub = dynamic_cast<const usb_subs&>(*p);
        ASSERT_TRUE(table_names.contains(std::string(sub.model_code()))) << sub.model_code();
        EXPECT_EQ(sub.model_name(), table_names[std::string(sub.model_code())]);
        brand_1 += sub.brand() == 1;
        EXPECT_TRUE(sub.brand() == 1 || sub.brand() == 2);
        // Layouts are compared by address, so a profile counts only when it refers to the shared
        // layout_a or layout_b object itself.
        on_a += &sub.layout() == &layout_a;
        on_b += &sub.layout() == &layout_b;
        EXPECT_NE(sub.firmware_identity(), sub.boot_loader_identity());
        identities.insert(sub.firmware_identity());
        identities.insert(sub.boot_loader_identity());
        EXPECT_EQ(sub.get_firmware_manager(), nullptr);
        EXPECT_EQ(sub.get_pairing_manager(), nullptr);
        EXPECT_EQ(sub.make_auto_level_manager(nullptr), nullptr);
    }
    EXPECT_EQ(table_names.size(), 22u);
    EXPECT_EQ(brand_1, 1);
    EXPECT_EQ(on_a, 14);
    EXPECT_EQ(on_b, 8);
    // 44 distinct identities from 22 profiles means no identity is shared, either within a model
    // or across models.
    EXPECT_EQ(identities.size(), 44u);
}

TEST(usb_subs, parameter_block) {
    const auto& p = layout_a_sub().dsp_parameters();
    EXPECT_EQ(p.sweep_length, 65536u);
    EXPECT_EQ(p.sweep_rate, 48000u);
    // Both sweep edges are whole multiples of 48000 / 65536 = 0.732421875 Hz (17 and 31569 of
    // them). Such values are exact in binary, so exact equality on doubles holds.
    EXPECT_EQ(p.sweep_start_hz, 12.451171875);
    EXPECT_EQ(p.sweep_end_hz, 23121.826171875);
    EXPECT_EQ(p.level_range, 24.0);
    EXPECT_EQ(p.level_reserve, 6.0);
    EXPECT_EQ(p.nominal_reference_level, 75.0);
    EXPECT_EQ(p.level_steps_per_db, 1.0);
    EXPECT_EQ(p.min_eq_hz, 15.0);
    EXPECT_EQ(p.max_eq_hz, 400.0);
    EXPECT_EQ(p.filter_count, 10);
    EXPECT_FALSE(p.reserved_flag);
    EXPECT_FALSE(p.supports_phase_filter);
    EXPECT_EQ(p.sampling_frequencies, std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_3()});
    EXPECT_EQ(p.speakers, std::vector<const vyk::speaker*>{s::subwoofer()});
    EXPECT_EQ(p.reference_speakers, std::vector<const vyk::speaker*>{s::subwoofer()});
    EXPECT_EQ(p.speaker_combinations,
              std::vector<const vyk::speaker_combination*>{vyk::speaker_combinations::subwoofers()});
}

TEST(usb_subs, measurement_contexts_and_their_stored_form) {
    const auto& p = layout_a_sub();
    // The pre-measurement list is empty. Its context defaults to 5 positions and keeps no chirp
    // level offset: setting -4 leaves it at 0.
    auto [pre, context] = p.pre_measurement_commands();
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->size(), 0u);
    EXPECT_EQ(context->number_of_positions(nullptr), 5u);
    EXPECT_EQ(context->chirp_level_offset(), 0.0);
    context->set_chirp_level_offset(-4.0);
    EXPECT_EQ(context->chirp_level_offset(), 0.0);
    EXPECT_EQ(context->speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::SUBWOOFER_LEFT);

    nlohmann::json j;
    // Reading keeps num_pos and drops the unknown "level" key, and writing adds "version": 1, so
    // the round trip yields just these two keys.
    p.write_measurement_context(j, *p.read_measurement_context(nlohmann::json{{"num_pos", 7}, {"level", "x"}}));
    EXPECT_EQ(j, (nlohmann::json{{"version", 1}, {"num_pos", 7}}));
    EXPECT_EQ(p.read_measurement_context(nlohmann::json::object())->number_of_positions(nullptr), 5u);

    auto [quick_pre, quick] = p.pre_quick_measurement_commands();
    ASSERT_NE(quick_pre, nullptr);
    EXPECT_EQ(quick_pre->size(), 0u);
    EXPECT_EQ(quick->speakers(nullptr).size(), 2u);
}

// Equality looks only at the family and the position count. The dropped offset changes nothing, a
// clone compares equal, and 6 positions differ from 5.
TEST(usb_subs, measurement_context_equals_only_its_own_family_with_the_same_positions) {
    const auto& p = layout_a_sub();
    const auto context = p.pre_measurement_commands().second;
    const auto same = p.read_measurement_context(nlohmann::json{{"num_pos", 5}});
    same->set_chirp_level_offset(-4.0);  // dropped, so it cannot make them differ
    EXPECT_TRUE(context->equals(*same));
    EXPECT_TRUE(same->clone()->equals(*context));
    EXPECT_FALSE(context->equals(*p.read_measurement_context(nlohmann::json{{"num_pos", 6}})));

    // A dqs_subs context with the same 5 positions is unequal in both directions, and writing it
    // through this profile throws std::bad_cast.
    const vyk::dqs_subs_detail::measurement_context_implementation powered(5, false, 0.0);
    EXPECT_FALSE(context->equals(powered));
    EXPECT_FALSE(powered.equals(*context));
    nlohmann::json j;
    EXPECT_THROW(p.write_measurement_context(j, powered), std::bad_cast);
}

// Only none, subwoofer and usb_subs_hacked_asic_speaker get a sweep, mapped to "t4;", "t3;" and
// "t2;". Any other speaker gets null, and so do the calibration, power-on and optional lists.
TEST(usb_subs, sweeps_by_speaker) {
    const auto& p = layout_b_sub();
    const auto context = p.pre_measurement_commands().second;
    expect_golden_list(p.sweep_commands(*context, s::none(), true).get(), {helper("t4;", "<GET>", "Muting")});
    expect_golden_list(p.sweep_commands(*context, s::subwoofer(), false).get(),
                       {helper("t3;", "<GET>", "Starting the VYK chirp")});
    expect_golden_list(p.sweep_commands(*context, usb_subs_hacked_asic_speaker(), false).get(),
                       {helper("t2;", "<GET>", "Starting the VYK chirp with EQ")});
    EXPECT_EQ(p.sweep_commands(*context, s::front_left(), false), nullptr);
    EXPECT_EQ(p.calibration_sweep_commands(), nullptr);
    EXPECT_EQ(p.power_on_commands(), nullptr);
    EXPECT_EQ(p.optional_commands(), nullptr);
}

TEST(usb_subs, measurement_mode_returns_to_normal_operation_both_ways) {
    const auto& p = layout_a_sub();
    const golden_command leave = helper("B;", "<GET_IGNORE_FAILURE_BUT_READ_500ms>", "Switching to normal operation");
    // Both argument pairs check the connection and send "B;", ignoring failure but reading for 500
    // ms. One pair then mutes with "t4;"; the other verifies with "t1;" and then "t0;".
    expect_golden_list(p.measurement_mode_commands(true, true, nullptr).get(),
                       {connection_check, leave, helper("t4;", "<GET>", "Muting")});
    expect_golden_list(p.measurement_mode_commands(false, false, nullptr).get(),
                       {connection_check, leave, helper("t1;", "<GET>", "Verifying state (step 1)"),
                        helper("t0;", "<GET_IGNORE_FAILURE>", "Verifying state (step 2)")});
}

TEST(usb_subs, static_properties) {
    const auto& p = layout_a_sub();
    EXPECT_EQ(p.property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
    struct row {
        const char* name;
        vyk::property_value value;
    };
    const row rows[] = {{"vyk_eq", false}, {"vyk_val", true}, {"firmware_version", vyk::version_t::parse("0.0.1")}};
    for (const auto& r : rows) {
        const auto property = p.lookup_property(r.name);
        ASSERT_NE(property, nullptr) << r.name;
        EXPECT_EQ(property->key(), r.name);
        EXPECT_TRUE(vyk::property_value_equals(*property->value(), r.value)) << r.name;
        EXPECT_EQ(property->check_value(), nullptr) << r.name;
    }
    // only the correction flag takes a value, and keeps it locally
    const auto eq = p.lookup_property("vyk_eq");
    // vyk_eq accepts a value, reports no error and reads the value back, whereas vyk_val ignores
    // set_value and still reads true.
    EXPECT_EQ(eq->set_value(true), nullptr);
    EXPECT_TRUE(vyk::property_value_equals(*eq->value(), true));
    const auto val = p.lookup_property("vyk_val");
    val->set_value(false);
    EXPECT_TRUE(vyk::property_value_equals(*val->value(), true));
    EXPECT_EQ(p.lookup_property("supports_vyk_mobile"), nullptr);
    EXPECT_EQ(p.lookup_property("master_volume"), nullptr);
}

// Each 16-byte section holds the words b2, b1, b0 and shift at offsets 0, 2, 4 and 6, followed by
// eight zero bytes. Every row agrees with word = coefficient × 16384 × 2^shift, with 32768
// appearing as 32767. For example, b0 = 3 with shift 0xFFFF (−1) gives 24576, which appears as
// 24575, and 0.25 with shift 3 gives 32768, which appears as 32767.
TEST(usb_subs_image, section_cases) {
    struct row {
        const char* what;
        vyk::biquad_t section;
        double gain;
        std::uint16_t b2, b1, b0, shift;
    };
    const row rows[] = {
        {"pass-through", {1, 0, 0, 0, 0}, 1.0, 0, 0, 16384, 0},
        {"b0 = 3", {3, 0, 0, 0, 0}, 1.0, 0, 0, 24575, 0xFFFF},
        {"gain 2", {1, 0, 0, 0, 0}, 2.0, 0, 0, 32767, 0},
        {"small numerator", {0.25, -0.125, 0, 0, 0}, 1.0, 0, static_cast<std::uint16_t>(-16384), 32767, 3},
    };
    for (const auto& r : rows) {
        const auto image = image_of(layout_a, {r.section}, r.gain);
        EXPECT_EQ(u16_at(image, 0), r.b2) << r.what;
        EXPECT_EQ(u16_at(image, 2), r.b1) << r.what;
        EXPECT_EQ(u16_at(image, 4), r.b0) << r.what;
        EXPECT_EQ(u16_at(image, 6), r.shift) << r.what;
        for (std::size_t i = 8; i < 16; ++i) EXPECT_EQ(image[i], 0) << r.what;
    }
}

// With gain 2 over two pass-through sections, section 0's b0 at offset 4 stays 16384. Section 1's
// b0, at offset 16 + 4 = 20, carries the gain as 32767.
TEST(usb_subs_image, gain_goes_on_the_last_section_only) {
    const auto image = image_of(layout_a, {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, 2.0);
    EXPECT_EQ(u16_at(image, 4), 16384);
    EXPECT_EQ(u16_at(image, 20), 32767);
}

// Value-initialised sections give the pass-through word 16384, as the last one (offset 9 × 16 + 4)
// shows. The ten sections end at byte 160, bytes 160 to 507 are 0xFF, and the last four bytes hold
// the CRC of the first 508, read in host byte order.
TEST(usb_subs_image, ten_sections_then_fill_then_crc_in_the_last_four_bytes) {
    const auto image = image_of(layout_a, std::vector<vyk::biquad_t>(10));
    ASSERT_EQ(image.size(), 512u);
    EXPECT_EQ(u16_at(image, 9 * 16 + 4), 16384);
    for (std::size_t i = 160; i < 508; ++i) ASSERT_EQ(image[i], 0xFF) << i;
    const std::uint32_t crc = vyk::crc32_msb_first(std::span(image.data(), 508));
    std::uint32_t stored = 0;
    std::memcpy(&stored, image.data() + 508, 4);
    EXPECT_EQ(stored, crc);
}

TEST(usb_subs_image, matches_the_independent_reference) {
    namespace ref = vyk::test::usb_subs_image_reference;
    std::vector<vyk::biquad_t> sections;
    for (const auto& c : ref::sections) sections.push_back({c[0], c[1], c[2], c[3], c[4]});
    const auto image = image_of(layout_b, sections, ref::gain);
    EXPECT_EQ(image, std::vector<std::uint8_t>(std::begin(ref::image), std::end(ref::image)));
}

// The limits match sections fitting before the 4-byte CRC. On the 512-byte layout, 31 × 16 = 496
// fits in 508 bytes but 32 × 16 = 512 does not; on the 224-byte layout, 13 × 16 = 208 fits in 220
// but 14 × 16 = 224 does not. An empty list is refused too, leaving no section to carry the gain.
TEST(usb_subs_image, refuses_what_would_not_fit_or_carry_the_gain) {
    EXPECT_NO_THROW(image_of(layout_a, std::vector<vyk::biquad_t>(31)));
    EXPECT_THROW(image_of(layout_a, std::vector<vyk::biquad_t>(32)), std::out_of_range);
    EXPECT_NO_THROW(image_of(layout_b, std::vector<vyk::biquad_t>(13)));
    EXPECT_THROW(image_of(layout_b, std::vector<vyk::biquad_t>(14)), std::out_of_range);
    EXPECT_THROW(image_of(layout_b, {}), std::out_of_range);
}

TEST(usb_subs_upload, sends_the_image_through_programming_mode) {
    const auto& p = layout_b_sub();
    const auto filter = pass_through_filter(10);
    const auto list = read_list(*vyk::test::upload(p, subwoofer_filters(filter)));
    const golden_command enter = helper("b;", "<GET>", "Switching to programming mode");
    const auto image = make_image(layout_b, filter);
    // The list holds two check-and-switch pairs, and the engine tests show that a "b;" goes out
    // only when the check before it finds normal operation. Then come the layout setters with
    // their read-backs, "M;", the count sent with a fake line feed, the raw block, "m;", and the
    // return to normal operation.
    const std::vector<golden_command> expected = {
        connection_check,
        enter,
        connection_check,
        enter,
        helper("h0;", "H;", ""),
        helper("s1e;", "S;", ""),
        helper("a80;", "A;", ""),
        helper("M;", "<GET>", ""),
        helper("<SEND_WITH_FAKE_RX_LF>u70;", "", ""),
        helper(raw_send_text(image), "<GET>", "Sending block"),
        helper("m;", "<GET>", "Programming coefficients"),
        connection_check,
        helper("B;", "<GET_IGNORE_FAILURE_BUT_READ_500ms>", "Switching to normal operation"),
        helper("t0;", "<GET>", "Verifying state"),
    };
    EXPECT_EQ(list, expected);
}

// The raw text is "<RAW_SEND>" (10 characters), a 4-digit hex byte count, two upper-case hex
// digits per byte and a closing ";". The counts work out as 0x0204 = 516 = 512 + 4 and 0x00E4 =
// 228 = 224 + 4.
TEST(usb_subs_upload, raw_block_is_the_image_and_its_crc_in_hex) {
    struct row {
        const vyk::usb_subs& profile;
        const char* count;
        std::size_t bytes;
    };
    const row rows[] = {{layout_a_sub(), "0204", 516}, {layout_b_sub(), "00E4", 228}};
    for (const auto& r : rows) {
        const auto image = make_image(r.profile.layout(), pass_through_filter(10));
        const std::string text = raw_send_text(image);
        ASSERT_TRUE(text.starts_with(std::string("<RAW_SEND>") + r.count)) << text.substr(0, 20);
        EXPECT_EQ(text.size(), 10 + 4 + 2 * r.bytes + 1);
        EXPECT_TRUE(text.ends_with(";"));
        std::vector<std::uint8_t> block = image;
        const std::uint32_t crc = vyk::crc32_msb_first(image);
        // The appended CRC covers the whole image, which already ends in its own CRC, and is sent
        // least significant byte first.
        for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        std::string hex;
        for (const auto b : block) hex += fmt::format("{:02X}", b);
        EXPECT_EQ(text.substr(14, hex.size()), hex);
    }
}

// Erasing sends an all-0xFF image (448 'F' digits for 224 bytes, 1024 for 512) followed by a fixed
// reference CRC. It then verifies with "t1;" where an upload uses "t0;".
TEST(usb_subs_upload, erase_sends_an_all_ff_image_and_asks_for_the_erased_state) {
    const auto list = read_list(*layout_b_sub().erase_commands());
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[8], helper("<SEND_WITH_FAKE_RX_LF>u70;", "", ""));
    namespace ref = vyk::test::usb_subs_image_reference;
    EXPECT_EQ(list[9], helper("<RAW_SEND>00E4" + std::string(448, 'F') + ref::erase_crc_hex_224 + ";", "<GET>",
                              "Sending block"));
    EXPECT_EQ(list[13], helper("t1;", "<GET>", "Verifying state"));
    const auto a = read_list(*layout_a_sub().erase_commands());
    // With no "M;", the layout_a list is one command shorter and each later command sits one index
    // earlier.
    ASSERT_EQ(a.size(), 13u);  // no "M;"
    EXPECT_EQ(a[7], helper("<SEND_WITH_FAKE_RX_LF>u100;", "", ""));
    EXPECT_EQ(a[8], helper("<RAW_SEND>0204" + std::string(1024, 'F') + ref::erase_crc_hex_512 + ";", "<GET>",
                           "Sending block"));
}

// upload throws std::out_of_range while building the list when there is no filter for profile 1,
// the subwoofer and the khz_3 rate: an empty set, a khz_48 entry or a front_left entry. It also
// throws for 0 or 32 sections, while 31 sections are accepted.
TEST(usb_subs_upload, refuses_before_any_command_when_the_filter_is_missing_or_does_not_fit) {
    const auto& p = layout_a_sub();
    const auto filter = pass_through_filter(10);
    EXPECT_THROW(vyk::test::upload(p, {}), std::out_of_range);
    EXPECT_THROW(vyk::test::upload(p, subwoofer_filters(filter, vyk::sampling_frequencies::khz_48())),
                 std::out_of_range);
    vyk::profile_filter_sets other_speaker;
    other_speaker.find_or_insert(vyk::speaker_profiles::profile_1())
        .find_or_insert(s::front_left())
        .find_or_insert(vyk::sampling_frequencies::khz_3()) = filter;
    EXPECT_THROW(vyk::test::upload(p, other_speaker), std::out_of_range);
    try {
        vyk::test::upload(p, {});
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "container does not have an element with the specified key");
    }
    EXPECT_THROW(vyk::test::upload(p, subwoofer_filters(pass_through_filter(32))), std::out_of_range);
    EXPECT_THROW(vyk::test::upload(p, subwoofer_filters(pass_through_filter(0))), std::out_of_range);
    EXPECT_NO_THROW(vyk::test::upload(p, subwoofer_filters(pass_through_filter(31))));
}
