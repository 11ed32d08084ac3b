/*
 * Implements the powered subwoofers' per-use objects. The measurement context keeps a position
 * count and a level offset and round-trips them through JSON. The quick measurement context builds
 * subwoofer-only sweep, prepare and cleanup command lists at a level set by the DSP generation.
 * The level manager sets the sweep level and hands its read-back to a shared helper.
 */
#include "profiles/dqs_subs/dqs_subs_contexts.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/shared/positions_json.h"
#include "runtime/json_number.h"

namespace vyk::dqs_subs_detail {

// ---- measurement context ----------------------------------------------------

measurement_context_implementation::measurement_context_implementation(std::size_t positions, bool extended_dsp,
                                                                       double offset_db)
    : extended_dsp_(extended_dsp), offset_db_(offset_db) {
    // positions_ belongs to the base class, so it is set in the body rather than in the
    // initializer list.
    positions_ = positions;
}

std::unique_ptr<measurement_context_implementation> measurement_context_implementation::from_json(
    const nlohmann::json& j, bool extended_dsp) {
    // The count keeps the rule every stored context keeps (positions_json.h).
    const std::size_t positions = read_positions(j, default_positions);
    // A missing "level" gives 0 dB. Any "version" field is not read.
    const double level = j.contains("level") ? json_number<double>(j.at("level")) : 0.0;
    return std::make_unique<measurement_context_implementation>(positions, extended_dsp, level);
}

nlohmann::json measurement_context_implementation::to_json() const {
    // The stored offset is written even for the plain DSP, whose chirp_level_offset reports 0.
    return nlohmann::json{{"version", 1}, {"num_pos", positions_}, {"level", offset_db_}};
}

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

bool measurement_context_implementation::equals(const measurement_context& other) const {
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    // The epsilon is absolute, so 0.5 and 0.5 + 1e-17 count as equal. The stored offsets are
    // compared, so two plain DSP contexts that both report 0 can still differ.
    return o != nullptr && positions_ == o->positions_ && extended_dsp_ == o->extended_dsp_ &&
           std::fabs(offset_db_ - o->offset_db_) < std::numeric_limits<double>::epsilon();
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
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    if (spkr == nullptr) spkr = speakers::none();
    const char* value = nullptr;
    if (spkr == speakers::none()) {
        value = "0";
    } else if (spkr == speakers::subwoofer()) {
        value = "1";
    } else {
        return nullptr;
    }
    // The level is −6 for the extended DSP and 0 for the plain, so VYKCLS gets "-6" or "0".
    const double level = sweep_level_db();
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, fmt::format("Setting calibration levle to {} dB", level), "VYKCLS", fmt::format("{}", level));
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()), "VYKCRP", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* /*profile*/) const {
    // The same value goes to both VYKMEN and VYKPRC, so correction and processing are switched on
    // or off together.
    const char* value = correction ? "1" : "0";
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, "exclusive control", "CTRL", "1");
    generator->add(0, "Preparing for measurement...", "VYKMEN", value);
    generator->add(0, "Preparing for measurement...", "VYKPRC", value);
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool with_correction, const speaker_profile* profile) const {
    // Cleanup reuses the "None" sweep (level, then VYKCRP "0") and adds the release. The
    // static_cast holds because sweep_commands builds a basic_command_generator for "None".
    auto stop = sweep_commands(with_correction, profile, speakers::none());
    auto& generator = static_cast<basic_command_generator&>(*stop);
    generator.add(0, "release exclusive control", "CTRL", "0");
    return stop;
}

// ---- level -------------------------------------------------------------------

std::unique_ptr<command_generator> dvl_subs_auto_level_manager::set_chirp_level_commands(double& offset_db) const {
    auto generator = std::make_unique<basic_command_generator>();
    // "{}" gives the shortest decimal form, so −6.0 is sent as "-6" and −6.5 as "-6.5". The offset
    // is only read here.
    generator->add(0, "Setting chirp level", "VYKCLS", fmt::format("{}", offset_db));
    return generator;
}

std::unique_ptr<command_generator> dvl_subs_auto_level_manager::update_chirp_level_offset(double& offset_db) const {
    // The caller's offset is passed by reference to the shared read-back list.
    return make_level_read_back(offset_db);
}

}  // namespace vyk::dqs_subs_detail
