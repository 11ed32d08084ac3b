/*
 * Builds the command lists the q4 family sends to a device: the entry into and exit from
 * measurement mode, the chirp on one speaker, a poke query, the erase sequence, and a strict check
 * of version replies. Each generator holds its commands in the order they are added, and the
 * power-state skip counts positions inside that same generator.
 */
#include "profiles/q4/q4_device_commands.h"

#include <algorithm>
#include <utility>

#include "device/command_builders.h"
#include "device/commands/command_kinds.h"
#include "device/commands/device_text.h"
#include "profiles/q4/q4_builders.h"
#include "profiles/q4/q4_tables.h"

namespace vyk::q4_priv {
namespace {

constexpr int power_on_wait_s = 15;
constexpr int stabilize_wait_s = 5;
constexpr std::int64_t measurement_sweep_start_wait_ms = 1700;
// Power on and its wait, taken off the list when the device is already on.
constexpr std::size_t skipped_when_on = 2;

}  // namespace

std::shared_ptr<basic_command> q4_power_on_command() {
    return std::make_shared<basic_command>(1, "power on", "Z1POW", "1");
}

std::shared_ptr<basic_command> q4_enter_vyk_mode_command() {
    return std::make_shared<basic_command>(1, "enter VYK mode", "CTRL0", "1");
}

std::shared_ptr<basic_command> q4_exit_vyk_mode_command() {
    return std::make_shared<basic_command>(1, "exit VYK mode", "CTRL0", "0");
}

std::unique_ptr<shared_command_generator> q4_measurement_mode_commands(bool enter) {
    auto generator = std::make_unique<shared_command_generator>();
    if (!enter) {
        generator->add(q4_exit_vyk_mode_command());
        return generator;
    }
    append_q4_measurement_mode_entry(*generator);
    return generator;
}

void append_q4_measurement_mode_entry(shared_command_generator& generator) {
    // The skip counts the skipped_when_on commands directly after it, so power on and its power-on
    // wait must follow it at once; anything inserted between would be skipped instead of the wait,
    // and an on device would then sit through the 15 s.
    generator.add(make_power_state_skip(&generator, skipped_when_on));
    generator.add(q4_power_on_command());
    generator.add(make_power_on_wait(power_on_wait_s, 1));
    generator.add(make_stabilize_wait(stabilize_wait_s, 1));
    generator.add(q4_enter_vyk_mode_command());
}

std::unique_ptr<basic_pcommand_generator> q4_sweep_commands(const speaker* spkr, bool stop) {
    // The bits are read before anything is built, so a speaker with no chirp bit throws before a
    // generator exists. Zero bits turn the chirp off, so no start wait is added then, even when
    // stop is false.
    const std::uint32_t bits = q4_chirp_bits_of(spkr);
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add_copy(basic_command(1, "Start/Stop log chirp", "Z1VYKCRP", q4_chirp_bits_text(spkr)));
    if (!stop && bits != 0) {
        generator->add_copy(make_sweep_start_wait(measurement_sweep_start_wait_ms, 1));
    }
    return generator;
}

std::unique_ptr<basic_command_generator> q4_poke_commands() {
    auto generator = make_basic_command_generator();
    generator->add_query(1, "poke", "IDS");
    return generator;
}

std::unique_ptr<shared_command_generator> q4_erase_commands() {
    auto generator = std::make_unique<shared_command_generator>();
    // The three writes come between entering and leaving measurement mode, so the exit is last
    // even though it sends nothing to erase.
    generator->add(q4_enter_vyk_mode_command());
    generator->add(std::make_shared<basic_command>(1, "Marking vyk as invalid...", "Z1VYKVAL", "0"));
    generator->add(std::make_shared<basic_command>(1, "Upload Date", "Z1VYKUPL", ""));
    generator->add(std::make_shared<basic_command>(make_correction_name_command_sanitized("Z1VYKNAM", "")));
    generator->add(q4_exit_vyk_mode_command());
    return generator;
}

std::optional<version_t> q4_try_parse_version(std::string_view text) {
    // The general version reader also takes a trailing "." or NUL; a device
    // reply must be the three numbers and nothing more.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    if (!plain || std::count(text.begin(), text.end(), '.') != 2 || text.ends_with('.')) {
        return std::nullopt;
    }
    return read_device_version(text);
}

}  // namespace vyk::q4_priv
