/*
 * Turns a customization table into phase-alignment steps for the procedure, and one trial of those
 * steps into the device commands that apply a trial phase and start the chirp. measurements pairs
 * each configured subwoofer of a profile with the front left and right speakers, at the Fronts
 * crossover. For each trial, measurement_commands turns EQ and processing off with "0". It then
 * writes the subwoofer count, crossover, phase and polarity for that profile and subwoofer, turns
 * EQ and processing back on with the profile number, and starts the sweep with a fixed wait.
 * check_uploaded_commands reads a hexadecimal flag into the caller's bool.
 */
#include "profiles/q4/q4_auto_phase_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_builders.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

// Given as the step of every alignment step that measurements builds.
constexpr double finest_phase_step = 1.0;
// The device takes a bass-management crossover only within these limits.
constexpr freq_t lowest_crossover = 40;
constexpr freq_t highest_crossover = 120;
// The wait that follows the sweep start: 3000 ms, that is 3 s.
constexpr std::int64_t phase_sweep_start_wait_ms = 3000;

// Built once on first use, so every caller gets the same four pointers in Subwoofer 1 to 4 order;
// subwoofer_number and measurements both index by that order.
const std::array<const speaker*, 4>& subwoofers() {
    static const std::array<const speaker*, 4> list{speakers::subwoofer_1(), speakers::subwoofer_2(),
                                                    speakers::subwoofer_3(), speakers::subwoofer_4()};
    return list;
}

// A profile without a Fronts entry gives 0, which measurements takes as no crossover and skips.
freq_t fronts_crossover(const customization_info& customization) {
    const auto* fronts = customization.speaker_combination_infos.find(speaker_combinations::fronts());
    return fronts != nullptr ? fronts->fx : 0;
}

// 1 to 4 for Subwoofers 1 to 4, `otherwise` for any other speaker.
std::size_t subwoofer_number(const speaker* subwoofer, std::size_t otherwise) {
    const auto& list = subwoofers();
    const auto it = std::find(list.begin(), list.end(), subwoofer);
    // Example: Subwoofer 3 is found at index 2 and gives 3; a front speaker is not found and gives
    // `otherwise`.
    return it != list.end() ? static_cast<std::size_t>(it - list.begin()) + 1 : otherwise;
}

// Every setter gets the same first argument, 1; the name is the label shown for the step and may
// be empty.
basic_command setter(std::string name, std::string mnemonic, std::string value) {
    return basic_command(1, std::move(name), std::move(mnemonic), std::move(value));
}

}  // namespace

// Example: a profile with three subwoofer entries and a Fronts crossover of 80 gives three steps,
// for Subwoofers 1, 2 and 3, each with step 1.0 and frequency 80.0. Six entries still give only
// four steps.
std::vector<auto_phase::alignment_step> kvr_q4_auto_phase_manager::measurements(
    const measurement_context& /*context*/,
    const dictionary<const speaker_profile*, customization_info>& customizations) const {
    std::vector<auto_phase::alignment_step> steps;
    for (const auto& [profile, customization] : customizations) {
        const freq_t crossover = fronts_crossover(customization);
        const std::size_t n = customization.subwoofer_combination_infos.size();
        if (n == 0 || crossover == 0) continue;
        for (std::size_t i = 0; i < std::min(n, subwoofers().size()); ++i) {
            steps.push_back({profile,
                             {speakers::front_left(), speakers::front_right()},
                             subwoofers()[i],
                             finest_phase_step,
                             static_cast<double>(crossover)});
        }
    }
    return steps;
}

std::unique_ptr<command_generator> kvr_q4_auto_phase_manager::measurement_commands(
    const auto_phase::measurement& trial) const {
    // Subwoofer 1 plays along with the fronts whatever its bit says, so only
    // the other subwoofers need theirs.
    std::uint32_t channels = 0;
    // The channel mask is the union of the chirp bits of every speaker in the trial.
    for (const auto* spkr : trial.speakers) channels |= q4_chirp_bits_of(spkr);
    if (trial.subwoofer != speakers::subwoofer_1()) channels |= q4_chirp_bits_of(trial.subwoofer);

    auto g = std::make_unique<basic_pcommand_generator>();
    // An empty mask sends only an all-zero Z1VYKCRP and returns early, so that case needs no
    // customization table.
    if (channels == 0) {
        g->add_copy(setter("", "Z1VYKCRP", "00000000"));
        return g;
    }
    if (trial.customizations == nullptr) {
        throw std::invalid_argument("auto phase trial without a customization table");
    }
    const customization_info& customization = trial.customizations->at(trial.profile);
    const int p = q4_profile_number(trial.profile);
    const char c = q4_channel_code(trial.subwoofer);
    const std::size_t n = customization.subwoofer_combination_infos.size();
    // The crossover is held within 40 to 120: a Fronts crossover of 150 goes out as 120, and a
    // missing Fronts entry (0) as 40.
    const freq_t crossover = std::clamp(fronts_crossover(customization), lowest_crossover, highest_crossover);

    g->add_copy(setter("Enable/Disable EQ", "Z1VYKMEN", "0"));
    g->add_copy(setter("Enable/Disable Processing", "Z1VYKPRC", "0"));
    if (n > 1) {
        // Only the subwoofers up to the one measured play during the trial.
        const std::size_t k = subwoofer_number(trial.subwoofer, n);
        // Example: with n = 3 and Subwoofer 2 measured, k = 2 and the step reads "Temp Setting num
        // subs to 2". Measuring Subwoofer 3 writes 3 without "Temp", and so does a speaker that is
        // not a subwoofer, because it counts as n.
        g->add_copy(setter(fmt::format("{}Setting num subs to {}", k != n ? "Temp " : "", k),
                           fmt::format("SSSP{}1", p), fmt::format("{}", k)));
    }
    // Each BMSP mnemonic takes the profile number and the subwoofer's channel code, then 0, 1 or 2
    // for frequency, phase and polarity. Polarity is always written as 0.
    g->add_copy(setter(fmt::format("Setting frequency to {}", crossover), fmt::format("BMSP{}{}0", p, c),
                       fmt::format("{}", crossover)));
    g->add_copy(setter(fmt::format("Setting phase to {}", trial.phase), fmt::format("BMSP{}{}1", p, c),
                       fmt::format("{}", trial.phase)));
    g->add_copy(setter(fmt::format("Setting polarity to {}", 0), fmt::format("BMSP{}{}2", p, c), "0"));
    g->add_copy(setter("Enable/Disable EQ", "Z1VYKMEN", fmt::format("{}", p)));
    g->add_copy(setter("Enable/Disable Processing", "Z1VYKPRC", fmt::format("{}", p)));
    // The sweep label names the first trial speaker, or an empty name when the list is empty.
    const speaker* first = trial.speakers.empty() ? nullptr : trial.speakers.front();
    const std::string sweep_name = fmt::format("Starting the VYK sweep for '{}', speaker '{}'", trial.profile->name(),
                                               first != nullptr ? first->name() : std::string_view());
    // The mask goes out as eight upper-case hexadecimal digits; for example, 0x1A is sent as
    // 0000001A.
    g->add_copy(setter(sweep_name, "Z1VYKCRP", fmt::format("{:08X}", channels)));
    g->add_copy(make_sweep_start_wait(phase_sweep_start_wait_ms, 1));
    return g;
}

std::unique_ptr<command_generator> kvr_q4_auto_phase_manager::check_uploaded_commands(
    const measurement_context& /*context*/, bool& uploaded) const {
    auto g = std::make_unique<basic_pcommand_generator>();
    // The lambda captures `uploaded` by reference, so the caller's bool must outlive the run of
    // this generator. A non-zero value sets it to true and zero sets it to false.
    g->add(std::make_unique<command_parser_impl>(
        [&uploaded](std::string_view text) {
            const auto number = read_hex_reply(text);
            if (number) uploaded = number->magnitude != 0;
            return number.has_value();
        },
        0, "Check if VYK has been uploaded", "Z1VYKVAL"));
    return g;
}

}  // namespace vyk::q4_priv
