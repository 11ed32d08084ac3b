/*
 * Implements the electrostatic speaker profile: the woofer coefficient images, the order of upload
 * and erase commands across a pair, the property mnemonics and the table of eight profiles.
 * build_image walks every profile and sampling rate, picks the speaker's filter or default
 * sections, folds each filter's gain into its sections and appends them to an image framed with
 * the speaker's prefix. upload_commands builds every image before any command exists, then
 * interleaves their command lists so that each speaker's final command is held back to the end.
 */
#include "profiles/pe_esl/pe_esl.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/command_properties.h"
#include "device/filter_conversions.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/pe_esl/pe_esl_commands.h"
#include "profiles/pe_esl/pe_esl_contexts.h"
#include "profiles/shared/program_blocks.h"

namespace vyk {
namespace {

using namespace pe_esl_detail;

// Sections per filter for every speaker, profile and rate; make_parameters announces it and
// build_image throws for a filter of any other size.
constexpr std::size_t filter_count = 10;

// Both speakers' images share this framing except for the prefix: empty for the primary, "F1" for
// the second speaker reached through it.
program_block_framing framing(std::string_view prefix) {
    program_block_framing f;
    f.prefix = std::string(prefix);
    f.header_length = 8;
    f.encoding = section_encoding::b(coefficient_scale);
    return f;
}

coefficient_image build_image(const profile_dsp_parameters& parameters, const speaker* spkr, std::string_view prefix,
                              const profile_filter_sets& filters, const profile_flags& profile_enables) {
    const auto f = framing(prefix);
    // One slot of 10 sections per profile and rate; with make_parameters' one profile and one 48
    // kHz rate that is 1 × 1 × 10 sections of section_bytes() each.
    coefficient_image image(f, parameters.speaker_profiles.size() * parameters.sampling_frequencies.size() *
                                   filter_count * f.encoding.section_bytes());
    for (const auto* listed : parameters.speaker_profiles) {
        const speaker_profile* profile = listed;
        // A disabled profile takes the first listed profile's filters, so every profile keeps its
        // slot and the image size stays fixed; at() throws std::out_of_range for a profile the
        // enables lack.
        if (!profile_enables.at(profile)) profile = parameters.speaker_profiles.front();
        for (const auto* rate : parameters.sampling_frequencies) {
            const auto* by_rate = find_nested(filters, profile, spkr);
            const filter_set_t* found = by_rate ? by_rate->find(rate) : nullptr;
            filter_set_t filter;
            // A profile, speaker or rate without a stored filter gets 10 default-constructed
            // sections, so missing data never shrinks the image or trips the size check below.
            if (found) {
                filter = *found;
            } else {
                filter.sections.assign(filter_count, biquad_t{});
            }
            // Only a stored filter can fail here, for example one of 8 sections, and it fails
            // before any command is built.
            if (filter.sections.size() != filter_count) {
                throw std::runtime_error("Critical internal error, EQ capability mismatch");
            }
            for (const auto& section : distribute_gain_over_biquads(filter)) image.append(section);
        }
    }
    return image;
}

// Function-local statics, so the returned reference stays valid for the program's life; a single
// speaker uploads only the primary.
const std::vector<const speaker*>& upload_order(bool pair) {
    // The second speaker is written first: its relay runs through the primary,
    // which must not restart before it.
    static const std::vector<const speaker*> single{speakers::left_woofer()};
    static const std::vector<const speaker*> both{speakers::right_woofer(), speakers::left_woofer()};
    return pair ? both : single;
}

// Only "Right Woofer" is reached through the primary with "F1"; any other pointer, null included,
// gets the empty prefix and addresses the primary directly.
std::string_view prefix_of(const speaker* spkr) {
    return spkr == speakers::right_woofer() ? second_speaker_prefix : std::string_view();
}

}  // namespace

namespace pe_esl_detail {

profile_dsp_parameters make_parameters(bool pair) {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    // Both limits are bins of a 65536-sample sweep at 48 kHz: 17 × 48000 / 65536 ≈ 12.45 Hz and
    // 31569 × 48000 / 65536 ≈ 23121.8 Hz.
    p.sweep_start_hz = 17.0 * 48000.0 / 65536.0;
    p.sweep_end_hz = 31569.0 * 48000.0 / 65536.0;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    // Both woofers are reference speakers even for a single speaker; only the measured speakers
    // follow the pair flag.
    p.reference_speakers = {speakers::left_woofer(), speakers::right_woofer()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 400.0;
    p.filter_count = static_cast<std::int32_t>(filter_count);
    p.supports_correction = true;
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.sampling_frequencies = {sampling_frequencies::khz_48()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = measured_speakers(pair);
    p.speaker_combinations = {speaker_combinations::subwoofers()};
    return p;
}

std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, const speaker* spkr,
                                     const profile_filter_sets& filters, const profile_flags& profile_enables) {
    return build_image(parameters, spkr, prefix_of(spkr), filters, profile_enables).take();
}

}  // namespace pe_esl_detail

pe_esl::pe_esl(int model_index, std::string_view firmware_version, std::string model_code, std::string firmware_name,
               std::string model_name, bool pair)
    : parameter_block_profile(std::make_unique<pe_esl_synced_firmware_manager>(
                                  pair, firmware_name, firmware_version, static_cast<std::uint32_t>(model_index)),
                              1, std::move(model_code), std::move(model_name), make_parameters(pair)),
      model_index_(model_index),
      firmware_name_(std::move(firmware_name)),
      pair_(pair) {}

std::unique_ptr<measurement_context> pe_esl::read_measurement_context(const nlohmann::json& j) const {
    // The JSON holds only the position count; the pair flag comes from this profile, as to_json
    // never writes it.
    return measurement_context_implementation::from_json(j, pair_);
}

void pe_esl::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    j = dynamic_cast<const measurement_context_implementation&>(context).to_json();
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pe_esl::pre_measurement_commands()
    const {
    return {std::make_unique<basic_pcommand_generator>(),
            std::make_unique<measurement_context_implementation>(
                single_profile_measurement_context::default_positions, pair_)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
pe_esl::pre_quick_measurement_commands() const {
    return {std::make_unique<basic_pcommand_generator>(),
            std::make_unique<quick_measurement_context_implementation>(pair_)};
}

std::unique_ptr<command_generator> pe_esl::sweep_commands(const measurement_context& /*context*/, const speaker* spkr,
                                                          bool stop) const {
    return pe_esl_detail::sweep_commands(pair_, spkr, stop);
}

std::unique_ptr<command_generator> pe_esl::measurement_mode_commands(bool enter, bool /*switch_correction*/,
                                                                     const measurement_context* /*context*/) const {
    return mode_commands(pair_, enter);
}

std::unique_ptr<command_generator> pe_esl::upload_commands(const measurement_context& /*context*/,
                                                           const upload_request& request) const {
    // Every image is built before the first command exists, so a bad filter of
    // the primary fails the whole upload rather than half of it.
    std::vector<std::unique_ptr<basic_command_generator>> per_speaker;
    for (const auto* spkr : upload_order(pair_)) {
        per_speaker.push_back(
            build_image(dsp_parameters(), spkr, prefix_of(spkr), request.filters, request.profile_enables).commands());
    }
    auto generator = std::make_unique<basic_command_generator>();
    std::vector<basic_command> finishes;
    for (const auto& speaker_commands : per_speaker) {
        const std::size_t count = speaker_commands->size();
        for (std::size_t i = 0; i < count; ++i) {
            // Each next() hands out the following command, so each list is read exactly once; the
            // static_cast relies on every command being a basic_command.
            const auto& c = static_cast<const basic_command&>(speaker_commands->next());
            // All but the last command go out at once; the last is kept back. For a pair with
            // lists R1..Rn and L1..Lm the order is R1..Rn−1, L1..Lm−1, Rn, Lm. An empty list adds
            // nothing.
            if (i + 1 < count) {
                generator->add(c);
            } else {
                finishes.push_back(c);
            }
        }
    }
    for (const auto& finish : finishes) generator->add(finish);
    return generator;
}

std::unique_ptr<command_generator> pe_esl::erase_commands() const {
    auto generator = std::make_unique<basic_command_generator>();
    // Both erases precede either reset, and the second speaker resets before the primary that
    // carries its relay; the erases send the value "1", the resets are raw and carry none.
    if (pair_) generator->add(0, "Erasing VYK", fmt::format("{}PRGS1", second_speaker_prefix), "1");
    generator->add(0, "Erasing VYK", "PRGS1", "1");
    if (pair_) generator->add_raw(0, "Resetting speaker", fmt::format("{}RST", second_speaker_prefix));
    generator->add_raw(0, "Resetting speaker", "RST");
    return generator;
}

std::vector<std::string> pe_esl::property_names() const {
    return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"};
}

// Returns nullptr for any name outside property_names(). In a pair the firmware version is read
// from both speakers, "F1IDS" then "IDS".
std::shared_ptr<target_property> pe_esl::lookup_property(std::string_view name) const {
    if (name == "vyk_eq") return make_flag_property("vyk_eq", "VYKEN");
    if (name == "vyk_val") return make_readonly_property("vyk_val", "VYKVAL", base_basic_property_impl::parse_bool);
    if (name == "firmware_version") {
        if (pair_) {
            return std::make_shared<synced_version_t_property_impl>(
                "firmware_version", std::vector<std::string>{fmt::format("{}IDS", second_speaker_prefix), "IDS"});
        }
        return std::make_shared<basic_property_impl>("firmware_version", "IDS", base_basic_property_impl::parse_version,
                                                     basic_property_impl::shared_commands{},
                                                     basic_property_impl::shared_commands{});
    }
    if (name == "supports_vyk_mobile") return make_static_bool_property("supports_vyk_mobile", false, false);
    return nullptr;
}

namespace {

// Linear search of the USB table by model code; a missing row throws std::invalid_argument, which
// escapes the first call of pe_esl_profiles.
std::string display_name_of(const char* code) {
    for (const auto& entry : mini_pals::discovery_and_connection::usb_device_table()) {
        if (entry.model_code == code) return entry.display_name;
    }
    throw std::invalid_argument(fmt::format("no USB device table row for {}", code));
}

}  // namespace

const std::vector<const target_profile*>& pe_esl_profiles() {
    namespace codes = model_codes;
    constexpr std::string_view version = "0.1.9434";
    // Both variants of a model show the single's name and take its firmware.
    const auto row = [&](int index, const char* single, const char* pair_code, bool pair) {
        return pe_esl(index, version, pair ? pair_code : single, single, display_name_of(single), pair);
    };
    // Built once on the first call, concurrent first calls included, as C++ guarantees for
    // function-local statics; the list below points into this array.
    static const pe_esl rows[] = {
        row(1, codes::esl9, codes::esl9x2, false),   row(1, codes::esl9, codes::esl9x2, true),
        row(2, codes::esl11, codes::esl11x2, false), row(2, codes::esl11, codes::esl11x2, true),
        row(3, codes::esl13, codes::esl13x2, false), row(3, codes::esl13, codes::esl13x2, true),
        row(4, codes::esl15, codes::esl15x2, false), row(4, codes::esl15, codes::esl15x2, true),
    };
    static const std::vector<const target_profile*> list = [] {
        std::vector<const target_profile*> out;
        for (const auto& profile : rows) out.push_back(&profile);
        return out;
    }();
    return list;
}

}  // namespace vyk
