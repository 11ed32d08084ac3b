/*
 * Tests the subwoofer profiles reached over HID. Checks that the catalog matches the model codes
 * the HID finder accepts, and how each biquad section is written as a hex message with a repeated
 * index byte and six little-endian doubles. The upload is checked against a reference, for the
 * gain folded into the last section, and end to end through a fake HID API, where each message
 * becomes one 64-byte report. The remaining tests cover the tone commands, the quick context, the
 * four fixed properties and the measurement context's JSON form and equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/property_value.h"
#include "device/target_property.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/dqs_subs/dqs_subs_contexts.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"
#include "profiles/pe_tq_subs/reference/hid_messages_reference.h"
#include "profiles/usb_subs/usb_subs_commands.h"
#include "transport/usb/fake_hid_api.h"
#include "transport/usb/hid_device_connection.h"
#include "transport/usb/hid_device_finder.h"

namespace {

using namespace vyk::pe_tq_subs_detail;
using vyk::pe_tq_subs;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::read_list;
namespace s = vyk::speakers;

// The first profile in the catalog stands for the family in every test below.
const pe_tq_subs& sub() { return dynamic_cast<const pe_tq_subs&>(*vyk::pe_tq_subs_profiles().front()); }

// A hex message closed by ";" with no getter.
golden_command raw(std::string hex, std::string name) { return {std::move(hex) + ";", "", std::move(name), 0, 5000}; }

// The filter is stored under profile_1 for the subwoofer at the given rate. Any rate other than 48
// kHz leaves the 48 kHz entry missing.
vyk::profile_filter_sets filters_of(const vyk::filter_set_t& filter,
                                    const vyk::sampling_frequency* rate = vyk::sampling_frequencies::khz_48()) {
    vyk::profile_filter_sets filters;
    filters.find_or_insert(vyk::speaker_profiles::profile_1())
        .find_or_insert(s::subwoofer())
        .find_or_insert(rate) = filter;
    return filters;
}

vyk::filter_set_t filter_of(std::vector<vyk::biquad_t> sections, double gain = 1.0) {
    vyk::filter_set_t f;
    f.gain = gain;
    f.sections = std::move(sections);
    return f;
}

// Each call builds a fresh context and returns the generator unread, so the caller decides how to
// consume it.
std::unique_ptr<vyk::command_generator> upload(const vyk::profile_filter_sets& filters) {
    const auto context = sub().pre_measurement_commands().second;
    return sub().upload_commands(*context, {"", {}, 1, {}, {}, {}, filters, {}, {}});
}

// Eight bytes as hex, here the IEEE-754 double 0.0.
const std::string zero = "0000000000000000";
// The double 1.0, whose bits 0x3FF0000000000000 are written low byte first.
const std::string one = "000000000000F03F";
const golden_command remove_eq = raw("2929", "Removing old eq");

}  // namespace

TEST(pe_tq_subs_catalog, has_the_two_models_the_hid_finder_accepts) {
    const auto& list = vyk::pe_tq_subs_profiles();
    ASSERT_EQ(list.size(), 2u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->model_code(), vyk::mini_pals::discovery_and_connection::hid_subwoofer_model_codes[i]);
        EXPECT_EQ(list[i]->brand(), 1);
        EXPECT_EQ(list[i]->brand_name(), "Pellorwinde");
        EXPECT_FALSE(list[i]->model_name().empty());
        EXPECT_EQ(list[i]->get_firmware_manager(), nullptr);
        EXPECT_EQ(list[i]->get_pairing_manager(), nullptr);
    }
    const auto& p = sub().dsp_parameters();
    EXPECT_EQ(p.filter_count, 8);
    EXPECT_EQ(p.sweep_start_hz, 12.451171875);
    EXPECT_EQ(p.sweep_end_hz, 23121.826171875);
    EXPECT_TRUE(p.supports_correction);
    EXPECT_FALSE(p.reserved_flag);
    EXPECT_FALSE(p.supports_phase_filter);
    EXPECT_EQ(p.sampling_frequencies, std::vector<const vyk::sampling_frequency*>{vyk::sampling_frequencies::khz_48()});
}

TEST(pe_tq_subs_messages, pass_through_section_at_index_0) {
    // "0909", the index byte twice, then six doubles. For a pass-through section the first and the
    // sixth are 1.0.
    EXPECT_EQ(section_message({1, 0, 0, 0, 0}, 0), "09090000" + one + zero + zero + zero + zero + one);
}

TEST(pe_tq_subs_messages, index_keeps_its_low_8_bits) {
    // The index is cut to its low 8 bits and written twice: 256 gives 00 00, 257 gives 01 01, 255
    // gives FF FF.
    EXPECT_TRUE(section_message({}, 256).starts_with("09090000"));
    EXPECT_TRUE(section_message({}, 257).starts_with("09090101"));
    EXPECT_TRUE(section_message({}, 255).starts_with("0909FFFF"));
    std::string text;
    // Only the low byte of 0x1AB is written, as two uppercase hex digits.
    append_hex_byte(text, 0x1AB);
    EXPECT_EQ(text, "AB");
}

TEST(pe_tq_subs_upload, matches_the_independent_reference) {
    namespace ref = vyk::test::hid_messages_reference;
    std::vector<vyk::biquad_t> sections;
    for (const auto& c : ref::sections) sections.push_back({c[0], c[1], c[2], c[3], c[4]});
    const auto list = read_list(*upload(filters_of(filter_of(sections, ref::gain))));
    // One command to remove the old eq, then one message per section.
    ASSERT_EQ(list.size(), 1 + std::size(ref::messages));
    EXPECT_EQ(list[0], remove_eq);
    for (std::size_t i = 0; i < std::size(ref::messages); ++i) {
        // Every section message carries the same name and the same two trailing fields.
        EXPECT_EQ(list[i + 1], (golden_command{ref::messages[i], "", "uploading biquad", 0, 5000})) << i;
    }
}

TEST(pe_tq_subs_upload, gain_doubles_the_last_numerator_before_the_check_value) {
    const auto list = read_list(*upload(filters_of(filter_of({{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, 2.0))));
    // The double 2.0, 0x4000000000000000, written low byte first.
    const std::string two = "0000000000000040";
    expect_golden_list(upload(filters_of(filter_of({{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, 2.0))).get(),
                       {remove_eq, raw("09090000" + one + zero + zero + zero + zero + one, "uploading biquad"),
                        raw("09090101" + two + zero + zero + zero + zero + two, "uploading biquad")});
    EXPECT_EQ(list.size(), 3u);
}

TEST(pe_tq_subs_upload, sends_every_section_whatever_the_filter_count) {
    // Ten sections, although filter_count is 8.
    const auto list = read_list(*upload(filters_of(filter_of(std::vector<vyk::biquad_t>(10)))));
    ASSERT_EQ(list.size(), 11u);
    // The tenth section has index 9, so its message starts "09090909".
    EXPECT_TRUE(list[10].setter.starts_with("09090909"));
}

TEST(pe_tq_subs_upload, missing_or_empty_entry_is_a_bad_eq_before_any_command) {
    // No entry at all, an entry only at 3 kHz, and an entry with no sections.
    const vyk::profile_filter_sets cases[] = {
        {},
        filters_of(filter_of({{}}), vyk::sampling_frequencies::khz_3()),
        filters_of(filter_of({})),
    };
    for (const auto& filters : cases) {
        try {
            // upload_commands itself must throw, so no command list is ever returned.
            upload(filters);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "bad eq");
        }
    }
}

TEST(pe_tq_subs_upload, erase_removes_the_old_eq) {
    expect_golden_list(sub().erase_commands().get(), {remove_eq});
    // Entering measurement mode needs no command here: the list is empty.
    expect_golden_list(sub().measurement_mode_commands(true, true, nullptr).get(), {});
}

TEST(pe_tq_subs_upload, goes_out_as_one_report_per_section_through_the_hid_connection) {
    auto api = std::make_shared<vyk_test::fake_hid_api>();
    // One fake subwoofer at "/dev/hidraw1", which the connection below opens by path.
    auto device = api->add("/dev/hidraw1", L"S1", 0, "Den", "PTQ10");
    auto list = upload(filters_of(filter_of(std::vector<vyk::biquad_t>(3, vyk::biquad_t{0.5, 0.25, 0.125, -0.5, 0.25}))));
    // the subwoofer echoes each report's payload
    for (const auto& c : read_list(*list)) {
        std::vector<std::uint8_t> payload;
        // Hex pairs become bytes; the trailing ";" is skipped because a lone last character fails
        // i + 1 < size.
        for (std::size_t i = 0; i + 1 < c.setter.size(); i += 2) {
            payload.push_back(static_cast<std::uint8_t>(std::stoul(c.setter.substr(i, 2), nullptr, 16)));
        }
        // Each queued reply echoes a command's own payload.
        device->replies.push_back(vyk_test::reply_report(payload));
    }
    ::hdevice_descriptor_t descriptor;
    descriptor.address = "/dev/hidraw1";
    auto connection =
        std::make_shared<vyk::mini_pals::discovery_and_connection::hid_device_connection>(descriptor, api);
    vyk::test::recorded_reply_waits waits;
    vyk::connection_helper engine(connection);
    // Runs the whole upload list through the connection.
    EXPECT_TRUE(engine.execute_internal(list.get()));
    // One report to remove the eq, then one per section.
    ASSERT_EQ(device->written.size(), 4u);
    EXPECT_EQ(device->written[0].size(), 64u);
    // Byte 1 is the payload length: 2 bytes for "2929".
    EXPECT_EQ(device->written[0][1], 2);
    for (std::size_t i = 1; i < 4; ++i) {
        const auto& report = device->written[i];
        ASSERT_EQ(report.size(), 64u);
        EXPECT_EQ(report[0], 1);
        // 52 bytes = the 4 header bytes + 6 doubles × 8.
        EXPECT_EQ(report[1], 52) << i;
        EXPECT_EQ(report[2], 0x09);
        // Bytes 4 and 5 are the repeated section index, 0 to 2.
        EXPECT_EQ(report[4], i - 1);
        EXPECT_EQ(report[5], i - 1);
    }
}

TEST(pe_tq_subs_sweeps, tone_on_and_off) {
    const auto context = sub().pre_measurement_commands().second;
    // Only the subwoofer has a tone: "0505" starts it and "0606" stops it.
    expect_golden_list(sub().sweep_commands(*context, s::subwoofer(), false).get(),
                       {raw("0505", "Starting test tone")});
    expect_golden_list(sub().sweep_commands(*context, s::none(), true).get(), {raw("0606", "Stopping test tone")});
    const auto other = sub().sweep_commands(*context, s::front_left(), false);
    ASSERT_NE(other, nullptr);
    // A speaker the profile lacks gets an empty list rather than null.
    EXPECT_EQ(other->size(), 0u);
    EXPECT_EQ(sub().calibration_sweep_commands(), nullptr);
    EXPECT_EQ(sub().power_on_commands(), nullptr);
    EXPECT_EQ(sub().optional_commands(), nullptr);
    EXPECT_EQ(sub().poke_commands()->size(), 0u);
}

TEST(pe_tq_subs_sweeps, quick_context) {
    auto [pre, quick] = sub().pre_quick_measurement_commands();
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->size(), 0u);
    EXPECT_EQ(quick->speakers(nullptr), std::vector<const vyk::speaker*>{s::subwoofer()});
    EXPECT_FALSE(quick->has_level_offset(vyk::speaker_profiles::profile_1()));
    expect_golden_list(quick->sweep_commands(false, vyk::speaker_profiles::profile_1(), s::subwoofer()).get(), {raw("0505", "Starting test tone")});
    // The quick context returns null for another speaker, unlike sweep_commands on the profile,
    // which returns an empty list.
    EXPECT_EQ(quick->sweep_commands(false, vyk::speaker_profiles::profile_1(), s::front_left()), nullptr);
    // Cleanup only stops the tone.
    expect_golden_list(quick->cleanup_commands(false, vyk::speaker_profiles::profile_1()).get(), {raw("0606", "Stopping test tone")});
    const auto prepare = quick->prepare_commands(true, vyk::speaker_profiles::profile_1());
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->size(), 0u);
}

TEST(pe_tq_subs, four_static_properties) {
    struct row {
        const char* name;
        vyk::property_value value;
    };
    const row rows[] = {{"vyk_eq", false},
                        {"vyk_val", true},
                        {"firmware_version", vyk::version_t::parse("0.0.1")},
                        {"supports_vyk_mobile", false}};
    for (const auto& r : rows) {
        const auto property = sub().lookup_property(r.name);
        ASSERT_NE(property, nullptr) << r.name;
        // The values are fixed and come from the profile without any device exchange; the firmware
        // version is always 0.0.1.
        EXPECT_TRUE(vyk::property_value_equals(*property->value(), r.value)) << r.name;
    }
    EXPECT_EQ(sub().lookup_property("master_volume"), nullptr);
    EXPECT_EQ(sub().property_names(),
              (std::vector<std::string>{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
}

TEST(pe_tq_subs, stored_context_is_the_number_of_positions) {
    // An empty object falls back to 5 positions.
    EXPECT_EQ(sub().read_measurement_context(nlohmann::json::object())->number_of_positions(nullptr), 5u);
    nlohmann::json j;
    sub().write_measurement_context(j, *sub().read_measurement_context(nlohmann::json{{"num_pos", 9}}));
    // Writing adds version 1 next to the position count.
    EXPECT_EQ(j, (nlohmann::json{{"version", 1}, {"num_pos", 9}}));
}

TEST(pe_tq_subs, measurement_context_equals_only_its_own_family_with_the_same_positions) {
    const auto context = sub().pre_measurement_commands().second;
    const auto same = sub().read_measurement_context(nlohmann::json{{"num_pos", 5}});
    same->set_chirp_level_offset(-4.0);  // dropped, so it cannot make them differ
    // The chirp level offset is dropped, so it always reads back 0.0.
    EXPECT_EQ(same->chirp_level_offset(), 0.0);
    EXPECT_TRUE(context->equals(*same));
    EXPECT_TRUE(same->clone()->equals(*context));
    // 5 against 6 positions is enough to make contexts unequal.
    EXPECT_FALSE(context->equals(*sub().read_measurement_context(nlohmann::json{{"num_pos", 6}})));

    // Contexts from the other subwoofer families, each with the same 5 positions.
    const vyk::dqs_subs_detail::measurement_context_implementation powered(5, false, 0.0);
    const auto usb = vyk::usb_subs_detail::make_measurement_context(5);
    const std::vector<const vyk::measurement_context*> others{&powered, usb.get()};
    for (const auto* other : others) {
        EXPECT_FALSE(context->equals(*other));
        EXPECT_FALSE(other->equals(*context));
        nlohmann::json j;
        // Writing another family's context fails the cast inside write_measurement_context with
        // std::bad_cast.
        EXPECT_THROW(sub().write_measurement_context(j, *other), std::bad_cast);
    }
}
