/*
 * Builds what the subwoofer and text-protocol families share: a power-on command with a 30 s wait
 * and a generator holding only it, the 120 to 300 Hz crossover set built once, a context that
 * measures only the subwoofer in Profile 1, and helpers that attach reply parsers for the
 * correction check and the level read-back. Those parsers write through references, so the bool or
 * double handed in must stay alive until the generators have run.
 */
#include "profiles/shared/subwoofer_contexts.h"

#include <utility>

#include "device/command_builders.h"
#include "device/measurement_bindings.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk {
namespace {

// The reply wait, in seconds, handed to the shared power-on builders.
constexpr int power_on_seconds = 30;

}  // namespace

// Calls the two-argument builder with reply mode 0 and the 30 s wait.
std::unique_ptr<basic_command> make_power_on_command() { return vyk::make_power_on_command(0, power_on_seconds); }

std::unique_ptr<basic_command_generator> make_power_on_generator() {
    auto generator = std::make_unique<basic_command_generator>();
    // The builder fills the generator in place; the returned list holds that one power-on command.
    vyk::make_power_on_generator(*generator, 0, power_on_seconds);
    return generator;
}

const crossover_option_set& subwoofer_crossover_options() {
    // Built on the first call and kept until exit, so every caller gets the same object; the
    // stepped range 120 to 300 by 5 holds 37 values.
    static const crossover_option_set options(0, make_stepped_int_range(120, 300, 5, {}), {});
    return options;
}

// ---- measurement context ----------------------------------------------------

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
    // Only the one subwoofer maps to a device channel; any other speaker, null included, gives
    // NONE.
    return spkr == speakers::subwoofer() ? SPEAKER_ID::SUBWOOFER_LEFT : SPEAKER_ID::NONE;
}

measurement_context::customize_results subwoofer_measurement_context::customize() {
    customize_results results;
    // The bundle is fresh here, but clear keeps the same start as every other single-profile
    // context.
    clear(results);
    // The room has just the subwoofer, and the only general row is the position count taken from
    // positions_.
    results.device_speakers = std::make_unique<speaker_list>(std::vector<const speaker*>{speakers::subwoofer()});
    results.general.push_back(make_number_of_positions_binding(positions_, true));
    return results;
}

// ---- level -------------------------------------------------------------------

basic_pcommand_generator& add_correction_check(basic_pcommand_generator& generator, bool& correction_valid) {
    // Reply mode 0; a hexadecimal reply that is not 0 sets correction_valid to true, and a reply
    // that does not read leaves it unchanged and fails the command.
    return make_valid_check_parser_command(generator, make_bool_reply_parser(correction_valid), 0);
}

std::unique_ptr<command_generator> make_level_read_back(double& offset_db) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // The reply must be a bare decimal number, so "-7.5" is stored while "-7.5dB" fails and leaves
    // offset_db unchanged.
    generator->add(make_reference_level_check_command(make_number_reply_parser(offset_db), 0));
    return generator;
}

}  // namespace vyk
