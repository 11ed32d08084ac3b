/*
 * Implements the electrostatic speakers' measurement contexts and the firmware manager for one
 * speaker or a pair. The contexts take the pair flag from the profile and emit the sweep and mode
 * commands of pe_esl_commands, the quick context sending the second speaker's first. The firmware
 * manager holds two base managers over the same file and version, one for the primary and one
 * addressed through it with "F1", and for a pair builds the second speaker's stream before the
 * primary's and merges them.
 */
#include "profiles/pe_esl/pe_esl_contexts.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/pe_esl/pe_esl_commands.h"
#include "profiles/shared/positions_json.h"

namespace vyk {
namespace pe_esl_detail {

// The primary is always measured; the second speaker only in a pair.
std::vector<const speaker*> measured_speakers(bool pair) {
    if (pair) return {speakers::left_woofer(), speakers::right_woofer()};
    return {speakers::left_woofer()};
}

// ---- measurement context ----------------------------------------------------

measurement_context_implementation::measurement_context_implementation(std::size_t positions, bool pair)
    : speaker_pair_measurement_context({speakers::left_woofer(), speakers::left_woofer(), speakers::right_woofer()},
                                       pe_esl_detail::crossover_options()) {
    // Set after the base is built, as the base constructor call takes only the speakers and the
    // crossover options.
    positions_ = positions;
    this->pair = pair;
}

std::unique_ptr<measurement_context_implementation> measurement_context_implementation::from_json(
    const nlohmann::json& j, bool pair) {
    // A missing "num_pos" gives default_positions; the pair flag is the caller's, never the
    // JSON's.
    return std::make_unique<measurement_context_implementation>(read_positions(j, default_positions), pair);
}

nlohmann::json measurement_context_implementation::to_json() const { return positions_json(positions_); }

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

// ---- quick measurement context ----------------------------------------------

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    return measured_speakers(pair_);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    // Never a stop request: a sweep ends only through "None", a null speaker or cleanup_commands.
    return pe_esl_detail::sweep_commands(pair_, spkr, false);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool /*correction*/, const speaker_profile* /*profile*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    // Second speaker first, the reverse of mode_commands, which measurement_mode_commands and the
    // firmware setup use.
    if (pair_) generator->add(mode_command(second_speaker_prefix, true));
    generator->add(mode_command("", true));
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    // Both sweeps stop before either speaker leaves the mode; for a pair: F1VYKCRP 0, VYKCRP 0,
    // F1VYKREQ 0, VYKREQ 0.
    if (pair_) generator->add(sweep_command(second_speaker_prefix, false));
    generator->add(sweep_command("", false));
    if (pair_) generator->add(mode_command(second_speaker_prefix, false));
    generator->add(mode_command("", false));
    return generator;
}

}  // namespace pe_esl_detail

// ---- synced firmware manager ------------------------------------------------

namespace {

constexpr std::uint32_t product_variant = 2;
constexpr int primary_block_size = 128;
// The second speaker is reached through the primary's relay, which takes
// shorter blocks.
constexpr int second_speaker_block_size = 64;
// No device version reaches it: the speakers are always updated from the start.
constexpr std::string_view resume_minimum = "99.99.99";

// For a firmware name "X" and a version of major 1, minor 2, build 3 this gives "X v1.2.3.upd".
std::string file_name_of(const std::string& firmware_name, const version_t& v) {
    return fmt::format("{} v{}.{}.{}.upd", firmware_name, v.major, v.minor, v.build);
}

}  // namespace

// Both managers read the same file and version and differ only in prefix and block size; each
// builds its initial setup from the pair flag captured here.
pe_esl_synced_firmware_manager::pe_esl_synced_firmware_manager(bool pair, const std::string& firmware_name,
                                                               std::string_view version, std::uint32_t product_id)
    : pair_(pair),
      primary_(version_t::parse(resume_minimum), file_name_of(firmware_name, version_t::parse(version)),
               version_t::parse(version), product_variant, product_id, primary_block_size,
               [pair] { return get_initial_setup(pair); }, batching_options{}),
      second_(std::string(pe_esl_detail::second_speaker_prefix), version_t::parse(resume_minimum),
              file_name_of(firmware_name, version_t::parse(version)), version_t::parse(version), product_variant,
              product_id, second_speaker_block_size, [pair] { return get_initial_setup(pair); },
              batching_options{}) {}

// Only the primary's manager judges the device version, for the second speaker as well.
firmware_manager::offer pe_esl_synced_firmware_manager::update_offer(const property_value& device_version) const {
    return primary_.update_offer(device_version);
}

bool pe_esl_synced_firmware_manager::is_current(const property_value& device_version) const {
    return primary_.is_current(device_version);
}

firmware_manager::setup pe_esl_synced_firmware_manager::update_setup() const { return get_initial_setup(pair_); }

std::unique_ptr<command_generator> pe_esl_synced_firmware_manager::update_commands(
    std::string_view folder, const property_value& device_version, setup& prepared) const {
    // Both managers share the folder, device version and prepared setup; the second speaker's
    // generator is built first, so an exception from it stops the update before the primary's is
    // built.
    if (!pair_) return primary_.update_commands(folder, device_version, prepared);
    auto second = second_.update_commands(folder, device_version, prepared);
    auto first = primary_.update_commands(folder, device_version, prepared);
    return std::make_unique<merged_command_generator>(std::move(first), std::move(second));
}

std::unique_ptr<command_generator> pe_esl_synced_firmware_manager::resume_update_commands(
    std::string_view file_path, const property_value& device_version, std::uint32_t& build_number) const {
    if (!pair_) return primary_.resume_update_commands(file_path, device_version, build_number);
    // Both calls may write build_number; when both set it, the primary's value, written last, is
    // the one the caller sees.
    auto second = second_.resume_update_commands(file_path, device_version, build_number);
    auto first = primary_.resume_update_commands(file_path, device_version, build_number);
    return std::make_unique<merged_command_generator>(std::move(first), std::move(second));
}

firmware_manager::setup pe_esl_synced_firmware_manager::get_initial_setup(bool pair) {
    return {pe_esl_detail::mode_commands(pair, true), nullptr, std::make_unique<firmware_update_context>()};
}

}  // namespace vyk
