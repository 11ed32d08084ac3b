/*
 * Builds the device command lists for one zone family. add_check and add_zone_checks queue zone
 * setting queries, and each query writes its verified reply into a field of a zone_t.
 * measure_impl, sweep_commands and measurement_mode_commands build the sweep, power and
 * exclusive-control commands. Each of these takes a zone number that is zone_index + 1.
 * action_command lets a step run code once its reply has been verified.
 */
#include "profiles/rzn/rzn_commands.h"

#include <chrono>

#include <fmt/format.h>

#include "device/commands/reply_wait.h"
#include "model/speaker.h"
#include "profiles/rzn/rzn_measurement_context.h"

namespace vyk::rzn_internal {
namespace {

// How long the code-0 step of measure_impl blocks after its reply is verified.
constexpr auto tone_stop_time = std::chrono::seconds(2);

// The mnemonic is "Z", then the zone number, then `rest`: zone_index 2 with "BRG" gives "Z3BRG".
// The command holds a reference to `target`, so the zone must stay alive until the generator has
// run.
template <class T, class V>
void add_check(basic_pcommand_generator& generator, std::uint64_t n, std::string_view what, std::string_view rest,
               T& target, V validator) {
    generator.add(std::make_unique<rzn_value_checker_command<T, V>>(
        fmt::format("zone {}: checking {} setting", n, what), fmt::format("Z{}{}", n, rest), target,
        std::move(validator)));
}

}  // namespace

// Letters are matched exactly, so "S" or "stereo" is rejected.
enum_validator<audio_mode_t> audio_mode_validator() {
    return {{{"s", audio_mode_t::stereo}, {"m", audio_mode_t::mono}, {"l", audio_mode_t::left},
             {"r", audio_mode_t::right}}};
}

action_command::action_command(std::string name, action act)
    : basic_command(pure_query, 0, std::move(name), "IDS"), action_(std::move(act)) {}

// The base class checks the reply first. A reply it does not verify never reaches the action.
command::VGR action_command::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    if (verdict != VGR::verified) return verdict;
    // The action gets the reply's value text. If it returns false, the reply is rejected even
    // though it was well formed.
    return action_(result()) ? VGR::verified : VGR::rejected;
}

void add_zone_checks(basic_pcommand_generator& generator, zone_t& zone) {
    const std::uint64_t n = zone.zone_index + 1;
    add_check(generator, n, "bridge", "BRG", zone.bridged, basic_validator<bool>{});
    // Index 0 gets "Z1BSUB" and index 1 gets none, so an odd zone queues five queries instead of
    // six.
    if (zone.zone_index % 2 == 0) {
        add_check(generator, n, "sub bridge", "BSUB", zone.bridged_sub, basic_validator<bool>{});
    }
    add_check(generator, n, "input mode", "IPM", zone.mode, audio_mode_validator());
    add_check(generator, n, "sub", "SUB", zone.sub, basic_validator<bool>{});
    add_check(generator, n, "name", "NAM", zone.name, basic_validator<std::string>{});
    add_check(generator, n, "chirp level", "COFF", zone.chirp_level_offset, basic_validator<double>{});
}

std::unique_ptr<basic_pcommand_generator> measure_impl(std::uint64_t zone_number, unsigned channel_code,
                                                       std::string_view speaker_name) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    // The channel code goes out in upper-case hexadecimal, so 10 is sent as "A".
    generator->add(std::make_unique<basic_command>(0, fmt::format("Starting the VYK sweep for speaker '{}'", speaker_name),
                                                   fmt::format("Z{}VYKCRP", zone_number),
                                                   fmt::format("{:X}", channel_code)));
    // Code 0 stops the sweep. The extra step calls reply_wait with tone_stop_time once the "IDS"
    // reply is verified, so later commands start only after the tone has ended.
    if (channel_code == 0) {
        generator->add(std::make_unique<action_command>("Waiting for tone to stop", [](std::string_view) {
            reply_wait(tone_stop_time);
            return true;
        }));
    }
    return generator;
}

std::unique_ptr<basic_command_generator> sweep_commands(const measurement_context_implementation& context,
                                                        const speaker* spkr) {
    // The values 0, 1, 2 and 4 are fixed per speaker. The zone comes from the context's measured
    // zone number.
    const char* value = nullptr;
    if (spkr == speakers::none()) {
        value = "0";
    } else if (spkr == speakers::left()) {
        value = "1";
    } else if (spkr == speakers::right()) {
        value = "2";
    } else if (spkr == speakers::subwoofer()) {
        value = "4";
    } else {
        // Any other speaker gives null, so callers must handle a missing generator.
        return nullptr;
    }
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()),
                   fmt::format("Z{}VYKCRP", context.measured_zone_number()), value);
    return generator;
}

std::unique_ptr<basic_command_generator> measurement_mode_commands(
    bool enter, bool switch_correction, const measurement_context_implementation* context) {
    // With no context, n is 0. Leaving then sends "CTRL0" "0", and entering powers all zones.
    const std::uint64_t n = context ? context->measured_zone_number() : 0;
    auto generator = std::make_unique<basic_command_generator>();
    if (!enter) {
        generator->add(0, "Releasing exclusive control...", fmt::format("CTRL{}", n), "0");
        return generator;
    }
    if (n != 0) {
        generator->add(0, "Powering on the zone ...", fmt::format("Z{}POW", n), "1");
    } else {
        // Added as a raw string "Z0POW1", not through add with a separate value as the numbered
        // case is.
        generator->add_raw(0, "Powering on all zones ...", "Z0POW1");
    }
    generator->add(0, "Acquiring exclusive control...", fmt::format("CTRL{}", n), "1");
    // Correction and processing are switched off only for a known zone. With n of 0 they are left
    // as they are.
    if (switch_correction && n != 0) {
        generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKMEN", n), "0");
        generator->add(0, "Preparing for measurement...", fmt::format("Z{}VYKPRC", n), "0");
    }
    return generator;
}

}  // namespace vyk::rzn_internal
