/*
 * Implements the powered speaker pair's device profile: its DSP parameters, the command lists for
 * measuring, quick measuring, mode changes, upload and erase, and its one static instance. The
 * pairing flag that a "BTPAIR" query writes into the measurement context decides between commands
 * for the connected speaker, which are unprefixed, and commands for both speakers, prefixed "l"
 * and "r". Uploads use only profile 1 at 48 kHz. Each speaker's 15-section filter is encoded with
 * encoding B into its own image and framed into commands. The profile is built on first use from
 * the USB device table's "KLS90T" row.
 */
#include "profiles/k90t/k90t.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/filter_conversions.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "device/pairing_manager.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/k90t/k90t_builders.h"
#include "profiles/k90t/k90t_contexts.h"
#include "profiles/k90t/k90t_firmware_manager.h"
#include "profiles/k90t/k90t_pairing_manager.h"
#include "profiles/shared/powered_speaker_properties.h"
#include "profiles/shared/program_blocks.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace vyk {
namespace keelsons_90t_detail {
namespace {

constexpr std::size_t filter_count = 15;

// `prefix` goes in front of every mnemonic of the upload, so "l" or "r" sends a speaker's image to
// that side of the pair.
program_block_framing framing(const char* prefix) {
    program_block_framing f;
    f.prefix = prefix;
    f.header_length = 12;
    // The image is complete before the commands are made, so the header goes
    // straight into its place.
    f.placeholder = false;
    f.encoding = section_encoding::b(coefficient_scale);
    return f;
}

// Reads only the speaker's filter for profile 1 at 48 kHz. A missing filter becomes 15 default
// sections, and any other section count throws before encoding. The sections returned by
// distribute_gain_over_biquads_limited are appended in order.
coefficient_image build_image(const profile_filter_sets& filters, const speaker* spkr, const char* prefix) {
    const auto f = framing(prefix);
    coefficient_image image(f, filter_count * f.encoding.section_bytes());
    const auto* by_rate = find_nested(filters, static_cast<const speaker_profile*>(speaker_profiles::profile_1()), spkr);
    const filter_set_t* found =
        by_rate ? by_rate->find(static_cast<const sampling_frequency*>(sampling_frequencies::khz_48())) : nullptr;
    filter_set_t filter;
    if (found) {
        filter = *found;
    } else {
        filter.sections.assign(filter_count, biquad_t{});
    }
    if (filter.sections.size() != filter_count) {
        throw std::runtime_error("Critical internal error, EQ capability mismatch");
    }
    for (const auto& section : distribute_gain_over_biquads_limited(filter)) {
        image.append(section);
    }
    return image;
}

}  // namespace

profile_dsp_parameters make_parameters() {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    // The sweep limits are whole multiples of 48000/65536 = 0.732421875 Hz: 17 of them give
    // 12.451171875 Hz, and 31569 give 23121.826171875 Hz.
    p.sweep_start_hz = 17.0 * 48000.0 / 65536.0;
    p.sweep_end_hz = 31569.0 * 48000.0 / 65536.0;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    // Both lists hold the whole pair and its left and right speakers, in that order.
    p.reference_speakers = {speakers::keelson_90t(), speakers::keelson_90t_left(), speakers::keelson_90t_right()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 150.0;
    p.filter_count = static_cast<std::int32_t>(filter_count);
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.sampling_frequencies = {sampling_frequencies::khz_48()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = {speakers::keelson_90t(), speakers::keelson_90t_left(), speakers::keelson_90t_right()};
    p.speaker_combinations = {speaker_combinations::keelsons_90t()};
    return p;
}

// Builds with an empty prefix and keeps only the bytes.
std::vector<std::uint8_t> make_coefficient_image(const profile_filter_sets& filters, const speaker* spkr) {
    return build_image(filters, spkr, "").take();
}

// Copies each command of the framed image into the caller's generator, so the caller can chain
// several speakers' uploads in one list. The static_cast requires each yielded command to be a
// basic_command.
basic_command_generator& add_coefficient_upload(basic_command_generator& generator, const profile_filter_sets& filters,
                                                const speaker* spkr, const char* prefix) {
    auto commands = build_image(filters, spkr, prefix).commands();
    while (commands->has_next()) {
        generator.add(static_cast<const basic_command&>(commands->next()));
    }
    return generator;
}

}  // namespace keelsons_90t_detail

using namespace keelsons_90t_detail;

keelsons_90t::keelsons_90t(std::string model_code, std::string model_name, std::uint32_t product_id)
    : base_target_profile(make_synced_firmware_manager(model_code, product_id),
                          std::make_unique<k90t_pairing_manager>(std::vector<std::string>{"Left", "Right"}), 2,
                          model_code, std::move(model_name)),
      parameters_(make_parameters()) {}

keelsons_90t::~keelsons_90t() = default;

const speaker_combination* keelsons_90t::lookup_speaker_combination(std::string_view name) const {
    if (name == "Subwoofers") return speaker_combinations::keelsons_90t();
    return base_target_profile::lookup_speaker_combination(name);
}

std::unique_ptr<measurement_context> keelsons_90t::read_measurement_context(const nlohmann::json& j) const {
    return std::make_unique<k90t_measurement_context_implementation>(j);
}

void keelsons_90t::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    j = dynamic_cast<const k90t_measurement_context_implementation&>(context).to_json();
}

// The generator and the context travel together. The pairing query writes into `context->pair` by
// reference, and moving the unique_ptr does not move the object, so that reference stays valid
// when the generator later runs.
std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
keelsons_90t::pre_measurement_commands() const {
    auto context = std::make_unique<k90t_measurement_context_implementation>();
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(make_power_on_command());
    add_pairing_check(*generator, context->pair);
    return {std::move(generator), std::move(context)};
}

// Each skip's count matches the commands it stands before: 1 for an unprefixed mnemonic, 2 for the
// "l"/"r" pair. Exclusive control is taken before power-on on either path.
std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
keelsons_90t::pre_quick_measurement_commands() const {
    auto context = std::make_unique<quick_measurement_context_implementation>();
    auto generator = std::make_unique<basic_pcommand_generator>();
    add_correction_check(*generator, context->correction_valid);
    add_pairing_check(*generator, context->pair);
    // Each skip asks "BTPAIR" again where it stands, so what goes out follows
    // the device's answer at that moment, not the flag read above.
    add_pairing_skip(*generator, "1", 1);
    add_exclusive_control(*generator, "", true);
    add_pairing_skip(*generator, "0", 2);
    add_exclusive_control(*generator, "l", true);
    add_exclusive_control(*generator, "r", true);
    add_pairing_skip(*generator, "1", 1);
    add_power_on(*generator, "Z1POW");
    add_pairing_skip(*generator, "0", 2);
    add_power_on(*generator, "lZ1POW");
    add_power_on(*generator, "rZ1POW");
    return {std::move(generator), std::move(context)};
}

std::unique_ptr<command_generator> keelsons_90t::sweep_commands(const measurement_context& context,
                                                                const speaker* spkr, bool stop) const {
    // A context of another type throws std::bad_cast. Stopping replaces the speaker with
    // speakers::none(), so the same sweep builder makes the stop command.
    const bool paired = dynamic_cast<const k90t_measurement_context_implementation&>(context).pair;
    return keelsons_90t_detail::sweep_commands(paired, stop ? speakers::none() : spkr);
}

std::unique_ptr<command_generator> keelsons_90t::power_on_commands() const {
    return make_power_on_generator();
}

std::unique_ptr<command_generator> keelsons_90t::measurement_mode_commands(bool enter, bool switch_correction,
                                                                          const measurement_context* context) const {
    // The pointer dynamic_cast gives null for a context of another type, so such a context gets
    // the same list as no context at all.
    return mode_commands(enter, switch_correction,
                         dynamic_cast<const k90t_measurement_context_implementation*>(context));
}

std::unique_ptr<command_generator> keelsons_90t::mode_commands(
    bool enter, bool switch_correction, const k90t_measurement_context_implementation* context) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // Without a context, entering sends nothing. Leaving asks "BTPAIR" at run time to choose
    // between releasing the connected speaker and releasing both.
    if (context == nullptr) {
        if (!enter) {
            add_pairing_skip(*generator, "1", 1);
            add_exclusive_control(*generator, "", false);
            add_pairing_skip(*generator, "0", 2);
            add_exclusive_control(*generator, "l", false);
            add_exclusive_control(*generator, "r", false);
        }
        return generator;
    }
    const bool paired = context->pair;
    // Leaving only releases control, whether or not correction was switched.
    if (!enter) {
        add_for_each_speaker(*generator, paired, "Releasing exclusive control...", "CTRL", "0");
        return generator;
    }
    // Control is acquired before power-on, and power-on waits up to 30000 ms. The "VYKMEN" and
    // "VYKPRC" commands then set both of those settings to "0" on each speaker.
    add_for_each_speaker(*generator, paired, "Acquiring exclusive control...", "CTRL", "1");
    if (switch_correction) {
        add_for_each_speaker(*generator, paired, "power on", "Z1POW", "1", 30000);
        add_for_each_speaker(*generator, paired, "Preparing for measurement...", "VYKMEN", "0");
        add_for_each_speaker(*generator, paired, "Preparing for measurement...", "VYKPRC", "0");
    }
    return generator;
}

std::unique_ptr<command_generator> keelsons_90t::upload_commands(const measurement_context& context,
                                                                 const upload_request& request) const {
    const bool paired = dynamic_cast<const k90t_measurement_context_implementation&>(context).pair;
    auto generator = std::make_unique<basic_command_generator>();
    // Paired, the left image goes before the right one, each under its own prefix; unpaired, the
    // whole speaker's filter goes out unprefixed. Only request.filters is read.
    if (paired) {
        add_coefficient_upload(*generator, request.filters, speakers::keelson_90t_left(), "l");
        add_coefficient_upload(*generator, request.filters, speakers::keelson_90t_right(), "r");
    } else {
        add_coefficient_upload(*generator, request.filters, speakers::keelson_90t(), "");
    }
    return generator;
}

std::unique_ptr<command_generator> keelsons_90t::erase_commands() const {
    return make_prgs1_erase_commands("Erasing VYK");
}

std::vector<std::string> keelsons_90t::property_names() const {
    return {"vyk_eq",         "vyk_val",        "supports_vyk_mobile",  "firmware_version", "master_volume",
            "vyk_eq",         "tone_sweep_state", "tone_sweep_frequency", "listening_mode", "low_pass_state",
            "low_pass_frequency", "low_pass_order", "phase",            "polarity",         "lowbass",
            "friendly_name",  "passcode",       "factory_defaults",     "programmed_serial_number"};
}

std::shared_ptr<target_property> keelsons_90t::lookup_property(std::string_view name) const {
    return make_powered_speaker_property(name, false);
}

std::string keelsons_90t_detail::model_name_from(
    const std::vector<mini_pals::discovery_and_connection::usb_device_entry>& table) {
    for (const auto& entry : table) {
        if (entry.model_code == model_codes::kls90t) return entry.display_name;
    }
    throw std::invalid_argument(fmt::format("no USB device table row for {}", model_codes::kls90t));
}

// Example: vendor id 0x1234 and product id 0x5678 give 0x12345678. The first matching row wins.
std::uint32_t keelsons_90t_detail::product_id_from(
    const std::vector<mini_pals::discovery_and_connection::usb_device_entry>& table) {
    for (const auto& entry : table) {
        if (entry.model_code == model_codes::kls90t) {
            return (static_cast<std::uint32_t>(entry.vendor_id) << 16) | entry.product_id;
        }
    }
    throw std::invalid_argument(fmt::format("no USB device table row for {}", model_codes::kls90t));
}

// Both statics are built once, on the first call; the table is fetched on every call but read only
// then. If the lookup throws, the static stays unbuilt and the next call tries again.
const std::vector<const target_profile*>& k90t_profiles() {
    const auto& table = mini_pals::discovery_and_connection::usb_device_table();
    static const keelsons_90t pair(model_codes::kls90t, keelsons_90t_detail::model_name_from(table),
                                   keelsons_90t_detail::product_id_from(table));
    static const std::vector<const target_profile*> list{&pair};
    return list;
}

}  // namespace vyk
