#include "profiles/shared/subwoofer_contexts.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/command_builders.h"
#include "device/measurement_bindings.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/shared/positions_json.h"
#include "profiles/shared/reply_parsers.h"
#include "runtime/json_number.h"

namespace vyk::dqs_subs_detail {
namespace {

constexpr int power_on_seconds = 30;

}  // namespace

std::unique_ptr<basic_command> make_power_on_command() { return vyk::make_power_on_command(0, power_on_seconds); }

std::unique_ptr<basic_command_generator> make_power_on_generator() {
    auto generator = std::make_unique<basic_command_generator>();
    vyk::make_power_on_generator(*generator, 0, power_on_seconds);
    return generator;
}

const crossover_option_set& subwoofer_crossover_options() {
    static const crossover_option_set options(0, make_stepped_int_range(120, 300, 5, {}), {});
    return options;
}

// ---- measurement context ----------------------------------------------------

measurement_context_implementation::measurement_context_implementation(std::size_t positions, bool extended_dsp,
                                                                       double offset_db)
    : extended_dsp_(extended_dsp), offset_db_(offset_db) {
    positions_ = positions;
}

std::unique_ptr<measurement_context_implementation> measurement_context_implementation::from_json(
    const nlohmann::json& j, bool extended_dsp) {
    // The count keeps the rule every stored context keeps (positions_json.h).
    const std::size_t positions = read_positions(j, default_positions);
    const double level = j.contains("level") ? json_number<double>(j.at("level")) : 0.0;
    return std::make_unique<measurement_context_implementation>(positions, extended_dsp, level);
}

nlohmann::json measurement_context_implementation::to_json() const {
    return nlohmann::json{{"version", 1}, {"num_pos", positions_}, {"level", offset_db_}};
}

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

region_of_room subwoofer_measurement_context::region_of(const speaker_profile* /*profile*/,
                                                        const speaker* /*spkr*/) const {
    return region_of_room::AUDIO_DEVICE;
}

const crossover_option_set& subwoofer_measurement_context::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* /*combination*/) const {
    return subwoofer_crossover_options();
}

dictionary<const speaker_profile*, std::vector<const speaker*>> subwoofer_measurement_context::speakers() const {
    return {{speaker_profiles::profile_1(), {speakers::subwoofer()}}};
}

std::vector<measurement_info> subwoofer_measurement_context::measurements() const {
    return single_profile_plan({speakers::subwoofer()}, positions_);
}

SPEAKER_ID subwoofer_measurement_context::speaker_id(const speaker* spkr,
                                                     const speaker_profile* /*profile*/) const {
    return spkr == speakers::subwoofer() ? SPEAKER_ID::SUBWOOFER_LEFT : SPEAKER_ID::NONE;
}

bool measurement_context_implementation::equals(const measurement_context& other) const {
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    return o != nullptr && positions_ == o->positions_ && extended_dsp_ == o->extended_dsp_ &&
           std::fabs(offset_db_ - o->offset_db_) < std::numeric_limits<double>::epsilon();
}

measurement_context::customize_results subwoofer_measurement_context::customize() {
    customize_results results;
    clear(results);
    results.device_speakers = std::make_unique<speaker_list>(std::vector<const speaker*>{speakers::subwoofer()});
    results.general.push_back(make_number_of_positions_binding(positions_, true));
    return results;
}

// ---- quick measurement context ----------------------------------------------

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    return {speakers::subwoofer()};
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool stop, const speaker* spkr) const {
    if (stop || spkr == nullptr) spkr = speakers::none();
    const char* value = nullptr;
    if (spkr == speakers::none()) {
        value = "0";
    } else if (spkr == speakers::subwoofer()) {
        value = "1";
    } else {
        return nullptr;
    }
    const double level = sweep_level_db();
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, fmt::format("Setting calibration levle to {} dB", level), "VYKCLS", fmt::format("{}", level));
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()), "VYKCRP", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* /*profile*/) const {
    const char* value = correction ? "1" : "0";
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "exclusive control", "CTRL", "1");
    generator->add(0, "Preparing for measurement...", "VYKMEN", value);
    generator->add(0, "Preparing for measurement...", "VYKPRC", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(bool /*flag*/) const {
    auto stop = sweep_commands(true, speakers::none());
    auto& generator = static_cast<basic_command_generator&>(*stop);
    generator.add(0, "release exclusive control", "CTRL", "0");
    return stop;
}

// ---- level -------------------------------------------------------------------

basic_pcommand_generator& add_correction_check(basic_pcommand_generator& generator, bool& correction_valid) {
    return make_valid_check_parser_command(generator, make_bool_reply_parser(correction_valid), 0);
}

std::unique_ptr<command_generator> make_level_read_back(double& offset_db) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(make_reference_level_check_command(make_number_reply_parser(offset_db), 0));
    return generator;
}

std::unique_ptr<command_generator> dvl_subs_auto_level_manager::set_chirp_level_commands(double& offset_db) const {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "Setting chirp level", "VYKCLS", fmt::format("{}", offset_db));
    return generator;
}

std::unique_ptr<command_generator> dvl_subs_auto_level_manager::update_chirp_level_offset(double& offset_db) const {
    return make_level_read_back(offset_db);
}

}  // namespace vyk::dqs_subs_detail
