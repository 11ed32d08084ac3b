/*
 * Builds the command lists for two HID subwoofer models. Every command is a string of hexadecimal
 * byte pairs. The profile has fixed DSP parameters: one speaker profile, one subwoofer and one 48
 * kHz rate. Its measurement context holds only a position count, which is read from and written to
 * JSON. The profile's sweep and the quick context share tone_bytes for starting and stopping the
 * tone. An upload finds the single filter entry, folds the gain into the last section, and sends a
 * remove command followed by one message per section.
 */
#include "profiles/pe_tq_subs/pe_tq_subs.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "device/commands/hex_text.h"
#include "device/models/model_codes.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/shared/positions_json.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace vyk {
namespace {

using namespace pe_tq_subs_detail;

constexpr int brand_pellorwinde = 1;

// Every context this file creates goes through here, so each one is the family's own type and
// equals() can recognise it.
std::unique_ptr<measurement_context> make_context(std::size_t positions) {
    return std::make_unique<measurement_context_implementation>(positions);
}

// The tone commands as the profile slot (owned commands) and the quick slot
// (plain commands) hand them out; null for a speaker that has no tone.
const char* tone_bytes(const speaker* spkr, const char** description) {
    // Speakers are compared by pointer identity, so only the shared objects from speakers:: match.
    // For any other speaker, *description is left as the caller set it.
    if (spkr == speakers::none()) {
        *description = "Stopping test tone";
        return "0606";
    }
    if (spkr == speakers::subwoofer()) {
        *description = "Starting test tone";
        return "0505";
    }
    return nullptr;
}

}  // namespace

namespace pe_tq_subs_detail {

// Every speaker-related list holds only the subwoofer, profile_1 or khz_48. upload_commands and
// the quick context look up exactly those entries.
profile_dsp_parameters make_parameters() {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    p.reference_speakers = {speakers::subwoofer()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 400.0;
    p.filter_count = 8;
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.sampling_frequencies = {sampling_frequencies::khz_48()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = {speakers::subwoofer()};
    p.speaker_combinations = {speaker_combinations::subwoofers()};
    return p;
}

void append_hex_byte(std::string& text, unsigned value) {
    // Only the low byte survives the mask. For example, 300 (0x12C) appends "2C".
    const std::uint8_t byte = static_cast<std::uint8_t>(value & 0xFFu);
    text += hex_text::encode_upper(std::span<const std::uint8_t>(&byte, 1));
}

void append_hex_double(std::string& text, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::array<std::uint8_t, 8> bytes{};
    // Byte i is the 64-bit pattern shifted right by 8·i and truncated. So 1.0, whose bits are
    // 0x3FF0000000000000, appends "000000000000F03F".
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    text += hex_text::encode_upper(bytes);
}

std::string section_message(const biquad_t& section, std::size_t index) {
    std::string text;
    // Four single bytes plus six doubles of 8 bytes make 52 bytes, which is exactly 104 hex
    // characters.
    text.reserve(104);
    append_hex_byte(text, 0x09);
    append_hex_byte(text, 0x09);
    // Only the low byte of the index is sent, and it is sent twice.
    append_hex_byte(text, static_cast<unsigned>(index & 0xFF));
    append_hex_byte(text, static_cast<unsigned>(index & 0xFF));
    append_hex_double(text, section.b0);
    append_hex_double(text, section.b1);
    append_hex_double(text, section.b2);
    append_hex_double(text, section.a1);
    append_hex_double(text, section.a2);
    // The device sums in this order and compares: keep it.
    append_hex_double(text, (((section.b0 + section.b1) + section.b2) + section.a1) + section.a2);
    return text;
}

void add_hex_command(basic_pcommand_generator& generator, std::string hex, std::string description) {
    // The command takes ownership of both strings through the moves.
    generator.add(std::make_unique<basic_command>(raw_setter, 0, std::move(description), std::move(hex)));
}

void add_remove_eq_command(basic_pcommand_generator& generator) {
    add_hex_command(generator, "2929", "Removing old eq");
}

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

// A pointer dynamic_cast yields null instead of throwing, so a context of any other type simply
// compares unequal.
bool measurement_context_implementation::equals(const measurement_context& other) const {
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    return o != nullptr && positions_ == o->positions_;
}

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    return {speakers::subwoofer()};
}

// Returns null for an unknown speaker. The profile's sweep_commands returns an empty generator in
// that case instead.
std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    const char* description = nullptr;
    const char* bytes = tone_bytes(spkr, &description);
    if (bytes == nullptr) return nullptr;
    auto generator = std::make_unique<basic_command_generator>();
    // Added as a raw command, unlike the profile, which goes through add_hex_command.
    generator->add_raw(0, description, bytes);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool /*correction*/, const speaker_profile* /*profile*/) const {
    return std::make_unique<basic_command_generator>();
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool with_correction, const speaker_profile* profile) const {
    // Sends the same bytes as a sweep for speakers::none().
    return sweep_commands(with_correction, profile, speakers::none());
}

}  // namespace pe_tq_subs_detail

// Passes a null first argument and brand 1 to the base, with the fixed parameters.
pe_tq_subs::pe_tq_subs(std::string model_code, std::string model_name)
    : parameter_block_profile(nullptr, brand_pellorwinde, std::move(model_code), std::move(model_name),
                              make_parameters()) {}

std::unique_ptr<measurement_context> pe_tq_subs::read_measurement_context(const nlohmann::json& j) const {
    // read_positions falls back to the shared default position count.
    return make_context(read_positions(j, single_profile_measurement_context::default_positions));
}

void pe_tq_subs::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    const auto& own = dynamic_cast<const measurement_context_implementation&>(context);
    // The JSON value is replaced as a whole, not merged.
    j = positions_json(own.positions());
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
pe_tq_subs::pre_measurement_commands() const {
    // Sends nothing before a measurement. The new context starts with the default position count.
    return {std::make_unique<basic_pcommand_generator>(),
            make_context(single_profile_measurement_context::default_positions)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
pe_tq_subs::pre_quick_measurement_commands() const {
    return {std::make_unique<basic_pcommand_generator>(), std::make_unique<quick_measurement_context_implementation>()};
}

std::unique_ptr<command_generator> pe_tq_subs::sweep_commands(const measurement_context& /*context*/,
                                                              const speaker* spkr, bool /*stop*/) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    const char* description = nullptr;
    // Leaves the generator empty when tone_bytes gives null. The context and stop flag have no
    // effect.
    if (const char* bytes = tone_bytes(spkr, &description)) add_hex_command(*generator, bytes, description);
    return generator;
}

std::unique_ptr<command_generator> pe_tq_subs::measurement_mode_commands(bool /*enter*/, bool /*switch_correction*/,
                                                                         const measurement_context* /*context*/) const {
    // Returns an empty generator rather than null for both entering and leaving.
    return std::make_unique<basic_pcommand_generator>();
}

std::unique_ptr<command_generator> pe_tq_subs::upload_commands(const measurement_context& /*context*/,
                                                               const upload_request& request) const {
    // The lookup runs profile_1, then subwoofer, then khz_48. A missing level at any step leaves
    // filter null.
    const auto* by_speaker = request.filters.find(speaker_profiles::profile_1());
    const auto* by_rate = by_speaker ? by_speaker->find(speakers::subwoofer()) : nullptr;
    const filter_set_t* filter = by_rate ? by_rate->find(sampling_frequencies::khz_48()) : nullptr;
    // Without a section there is nothing to carry the gain; removing the old
    // correction and sending nothing would report an uncorrected device as
    // corrected.
    if (filter == nullptr || filter->sections.empty()) throw std::invalid_argument("bad eq");

    // Works on a copy, so the request's filter is not changed.
    std::vector<biquad_t> sections = filter->sections;
    // Gain scales only the last section's numerator. For example, gain 0.5 and b0 1.0 send 0.5,
    // and the trailing sum in section_message is computed from the scaled values.
    sections.back().b0 *= filter->gain;
    sections.back().b1 *= filter->gain;
    sections.back().b2 *= filter->gain;

    auto generator = std::make_unique<basic_pcommand_generator>();
    add_remove_eq_command(*generator);
    // Sections go in filter order with indices 0 to n−1, all after the remove command.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        add_hex_command(*generator, section_message(sections[i], i), "uploading biquad");
    }
    return generator;
}

std::unique_ptr<command_generator> pe_tq_subs::erase_commands() const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // Erasing sends only the remove command, the same one that begins an upload.
    add_remove_eq_command(*generator);
    return generator;
}

std::vector<std::string> pe_tq_subs::property_names() const {
    // The names match the four branches of lookup_property one for one.
    return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"};
}

std::shared_ptr<target_property> pe_tq_subs::lookup_property(std::string_view name) const {
    if (name == "vyk_eq") return make_static_bool_property("vyk_eq", false, true);
    if (name == "vyk_val") return make_static_bool_property("vyk_val", true, false);
    if (name == "firmware_version") return make_static_property("firmware_version", version_t::parse("0.0.1"), false);
    if (name == "supports_vyk_mobile") return make_static_bool_property("supports_vyk_mobile", false, false);
    // Any other name yields null.
    return nullptr;
}

const std::vector<const target_profile*>& pe_tq_subs_profiles() {
    // Function-local statics are built once, on the first call. The list points into rows, so its
    // pointers stay valid until exit.
    static const pe_tq_subs rows[] = {
        pe_tq_subs(model_codes::ptq10, "TQ 10"),
        pe_tq_subs(model_codes::ptq12, "TQ 12"),
    };
    static const std::vector<const target_profile*> list = {&rows[0], &rows[1]};
    return list;
}

}  // namespace vyk
