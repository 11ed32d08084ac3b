#include "profiles/k90t/k90t_contexts.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/measurement_bindings.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/k90t/k90t_builders.h"
#include "profiles/shared/positions_json.h"

namespace vyk::keelsons_90t_detail {

const crossover_option_set& crossover_options() {
    static const crossover_option_set options(0, make_stepped_int_range(120, 300, 5, {}), {});
    return options;
}

std::vector<const speaker*> measured_speakers(bool paired) {
    if (paired) return {speakers::keelson_90t_left(), speakers::keelson_90t_right()};
    return {speakers::keelson_90t()};
}

// ---- measurement context ----------------------------------------------------

k90t_measurement_context_implementation::k90t_measurement_context_implementation(const nlohmann::json& j) {
    // The count keeps the rule every stored context keeps (positions_json.h).
    positions_ = read_positions(j, default_positions);
    pair = j.contains("pair") ? j.at("pair").get<bool>() : false;
}

nlohmann::json k90t_measurement_context_implementation::to_json() const {
    return nlohmann::json{{"version", 1}, {"num_pos", positions_}, {"pair", pair}};
}

std::unique_ptr<measurement_context> k90t_measurement_context_implementation::clone() const {
    return std::make_unique<k90t_measurement_context_implementation>(*this);
}

region_of_room k90t_measurement_context_implementation::region_of(const speaker_profile* /*profile*/,
                                                                  const speaker* /*spkr*/) const {
    return region_of_room::AUDIO_DEVICE;
}

const crossover_option_set& k90t_measurement_context_implementation::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* /*combination*/) const {
    return keelsons_90t_detail::crossover_options();
}

dictionary<const speaker_profile*, std::vector<const speaker*>> k90t_measurement_context_implementation::speakers()
    const {
    return {{speaker_profiles::profile_1(), measured_speakers(pair)}};
}

std::vector<measurement_info> k90t_measurement_context_implementation::measurements() const {
    return single_profile_plan(measured_speakers(pair), positions_);
}

SPEAKER_ID k90t_measurement_context_implementation::speaker_id(const speaker* spkr,
                                                               const speaker_profile* /*profile*/) const {
    if (spkr == speakers::keelson_90t() || spkr == speakers::keelson_90t_left()) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == speakers::keelson_90t_right()) return SPEAKER_ID::FRONT_RIGHT;
    return SPEAKER_ID::NONE;
}

bool k90t_measurement_context_implementation::equals(const measurement_context& other) const {
    const auto* o = dynamic_cast<const k90t_measurement_context_implementation*>(&other);
    return o != nullptr && positions_ == o->positions_ && pair == o->pair;
}

measurement_context::customize_results k90t_measurement_context_implementation::customize() {
    customize_results results;
    clear(results);
    results.device_speakers = std::make_unique<speaker_list>(measured_speakers(pair));
    results.general.push_back(make_number_of_positions_binding(positions_, true));
    return results;
}

// ---- quick measurement context ----------------------------------------------

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    return measured_speakers(pair);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool stop, const speaker* spkr) const {
    return keelsons_90t_detail::sweep_commands(pair, stop ? speakers::none() : spkr);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* /*profile*/) const {
    const char* value = correction ? "1" : "0";
    auto generator = std::make_unique<basic_command_generator>();
    add_for_each_speaker(*generator, pair, "Preparing for measurement...", "VYKMEN", value);
    add_for_each_speaker(*generator, pair, "Preparing for measurement...", "VYKPRC", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(bool /*flag*/) const {
    return keelsons_90t_detail::sweep_commands(pair, speakers::none());
}

// ---- sweeps ------------------------------------------------------------------

basic_command_generator& add_speaker_sweep(basic_command_generator& generator, const char* prefix, bool start) {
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
    if (spkr == nullptr) spkr = speakers::none();
    auto generator = std::make_unique<basic_command_generator>();
    if (!paired) {
        add_speaker_sweep(*generator, "", spkr != speakers::none());
        return generator;
    }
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
