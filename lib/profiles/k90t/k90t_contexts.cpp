/*
 * Builds the speaker pair's measurement contexts and the sweep command lists they hand out. The
 * full measurement context stores its position count and pairing flag as JSON and copies itself
 * whole on clone. The quick context reads its `pair` flag to choose which speakers are measured
 * and how each list is addressed. Every sweep list comes from sweep_commands, which chains
 * add_speaker_sweep once per mnemonic prefix: "" for a lone speaker, "l" and "r" for a pair.
 */
#include "profiles/k90t/k90t_contexts.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/k90t/k90t_builders.h"
#include "profiles/shared/positions_json.h"

namespace vyk::keelsons_90t_detail {

const crossover_option_set& crossover_options() {
    // Built on the first call and shared after that; the stepped range runs 120, 125, ..., 300,
    // which is 37 choices.
    static const crossover_option_set options(0, make_stepped_int_range(120, 300, 5, {}), {});
    return options;
}

std::vector<const speaker*> measured_speakers(bool paired) {
    // Left always comes before right, so code that walks this list meets the left speaker first.
    if (paired) return {speakers::keelson_90t_left(), speakers::keelson_90t_right()};
    return {speakers::keelson_90t()};
}

// ---- measurement context ----------------------------------------------------

k90t_measurement_context_implementation::k90t_measurement_context_implementation()
    : speaker_pair_measurement_context(
          {speakers::keelson_90t(), speakers::keelson_90t_left(), speakers::keelson_90t_right()},
          keelsons_90t_detail::crossover_options()) {}

// Delegating first puts the three speakers and the crossover options in place, so the JSON only
// overrides the positions and the flag.
k90t_measurement_context_implementation::k90t_measurement_context_implementation(const nlohmann::json& j)
    : k90t_measurement_context_implementation() {
    // The count keeps the rule every stored context keeps (positions_json.h).
    positions_ = read_positions(j, default_positions);
    // A missing key reads as unpaired; "version" is not checked here.
    pair = j.contains("pair") ? j.at("pair").get<bool>() : false;
}

nlohmann::json k90t_measurement_context_implementation::to_json() const {
    // The version written is fixed at 1; the position count is written as stored, with no check.
    return nlohmann::json{{"version", 1}, {"num_pos", positions_}, {"pair", pair}};
}

std::unique_ptr<measurement_context> k90t_measurement_context_implementation::clone() const {
    // The copy keeps the position count and the pairing flag.
    return std::make_unique<k90t_measurement_context_implementation>(*this);
}

// ---- quick measurement context ----------------------------------------------

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    // Only `pair` decides: two speakers when paired, one otherwise, whatever the profile.
    return measured_speakers(pair);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    return keelsons_90t_detail::sweep_commands(pair, spkr);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* /*profile*/) const {
    // Both mnemonics get the same value, so turning correction on sends "1" to each of them.
    const char* value = correction ? "1" : "0";
    auto generator = std::make_unique<basic_command_generator>();
    // Paired, the order is lVYKMEN, rVYKMEN, then lVYKPRC, rVYKPRC: every speaker gets the first
    // mnemonic before any gets the second.
    add_for_each_speaker(*generator, pair, "Preparing for measurement...", "VYKMEN", value);
    add_for_each_speaker(*generator, pair, "Preparing for measurement...", "VYKPRC", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/) const {
    // Passing "None" starts nothing: paired, both speakers only stop; unpaired, the lone speaker
    // gets the stop form.
    return keelsons_90t_detail::sweep_commands(pair, speakers::none());
}

// ---- sweeps ------------------------------------------------------------------

basic_command_generator& add_speaker_sweep(basic_command_generator& generator, const char* prefix, bool start) {
    // Stopping comes before the level and starting after it, so in both cases the level is sent
    // while that speaker's sweep is off.
    if (!start) {
        generator.add(0, "Starting/Stopping the VYK sweep", fmt::format("{}VYKCRP", prefix), "0");
    }
    generator.add(0, fmt::format("Setting calibration levle to {} dB", 0), fmt::format("{}VYKCLS", prefix), "0");
    if (start) {
        generator.add(0, "Starting/Stopping the VYK sweep", fmt::format("{}VYKCRP", prefix), "1");
    }
    return generator;
}

std::unique_ptr<basic_command_generator> sweep_commands(bool paired, const speaker* spkr) {
    // Mapping null to "None" lets the comparisons below work without null checks.
    if (spkr == nullptr) spkr = speakers::none();
    auto generator = std::make_unique<basic_command_generator>();
    if (!paired) {
        // For example, "None" unpaired gives VYKCRP "0" then VYKCLS "0"; any other speaker gives
        // VYKCLS "0" then VYKCRP "1".
        add_speaker_sweep(*generator, "", spkr != speakers::none());
        return generator;
    }
    // Both speakers stop whatever `spkr` is, so at most one sweeps afterwards; the right speaker,
    // for example, yields six commands: lVYKCRP 0, lVYKCLS 0, rVYKCRP 0, rVYKCLS 0, rVYKCLS 0,
    // rVYKCRP 1.
    add_speaker_sweep(*generator, "l", false);
    add_speaker_sweep(*generator, "r", false);
    if (spkr == speakers::keelson_90t_left()) {
        add_speaker_sweep(*generator, "l", true);
    } else if (spkr == speakers::keelson_90t_right()) {
        add_speaker_sweep(*generator, "r", true);
    }
    return generator;
}

}  // namespace vyk::keelsons_90t_detail
