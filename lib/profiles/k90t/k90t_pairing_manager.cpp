/*
 * Implements the speaker pair's pairing manager. It has queries that read the pairing flag,
 * channel letter and name into a k90t_pairing_manager_context, accessors over that context, an
 * identification tone on the connected speaker, and the steps that set the side, rename the
 * speaker and force a re-pair. Every accessor casts the generic context through `own`, so it needs
 * a context of this family, normally one made by query_commands. The last rename step writes the
 * new state back into the caller's context, which must therefore outlive the steps.
 */
#include "profiles/k90t/k90t_pairing_manager.h"

#include <fmt/format.h>

#include <cstdint>

#include "device/command_builders.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "profiles/k90t/k90t_builders.h"

namespace vyk::keelsons_90t_detail {
namespace {

// Given only to the power-on command of the tone list; the other commands keep the default
// timeout.
constexpr std::int64_t power_on_timeout_ms = 30000;
constexpr std::int64_t tone_length_ms = 1500;
constexpr std::int64_t re_pair_wait_ms = 3000;

// A context of another family is a caller's mistake; the reference cast
// raises std::bad_cast, which the procedures report like any failure to make
// commands.
const k90t_pairing_manager_context& own(const pairing_manager_context& context) {
    // Every accessor goes through this cast, so a foreign context fails on its first use.
    return dynamic_cast<const k90t_pairing_manager_context&>(context);
}

k90t_pairing_manager_context& own(pairing_manager_context& context) {
    return dynamic_cast<k90t_pairing_manager_context&>(context);
}

// Each setter is wrapped in a list of its own so it can be a separate pairing step; its text is
// sent as given, with reply mode 3.
std::unique_ptr<basic_pcommand_generator> raw_setter_step(const char* name, std::string text) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<basic_command>(raw_setter, 3, name, std::move(text)));
    return generator;
}

}  // namespace

std::string pad_left(std::string name, std::size_t width) {
    // For example, "Den" at width 14 gets 11 blanks in front; a 20-byte name comes back unchanged.
    // Sizes are in bytes, so each byte of a multibyte character counts.
    if (name.size() < width) name.insert(0, width - name.size(), ' ');
    return name;
}

k90t_pairing_manager::k90t_pairing_manager(std::vector<std::string> position_names)
    : position_names_(std::move(position_names)) {}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<pairing_manager_context>>
k90t_pairing_manager::query_commands() const {
    auto context = std::make_unique<k90t_pairing_manager_context>();
    auto generator = std::make_unique<basic_pcommand_generator>();
    // The queries run in this order: pairing, channel, name. Each parser fills the new context,
    // which is returned alongside the list.
    add_pairing_check(*generator, context->paired);
    add_channel_check(*generator, context->channel);
    add_friendly_name_check(*generator, context->name);
    return {std::move(generator), std::move(context)};
}

std::vector<SPEAKER_ID> k90t_pairing_manager::type_options(std::size_t type_index) const {
    // Index 1 is right, matching the left-then-right order of the position names.
    return {type_index == 1 ? SPEAKER_ID::FRONT_RIGHT : SPEAKER_ID::FRONT_LEFT};
}

bool k90t_pairing_manager::is_right(const pairing_manager_context& context) const {
    // Any letter other than 'R' counts as left.
    return own(context).channel == 'R';
}

std::string k90t_pairing_manager::display_name(const pairing_manager_context& context) const {
    const std::string& name = own(context).name;
    // Only leading ' ' is removed; trailing blanks and other whitespace stay, and an empty or
    // all-blank name gives "".
    const auto first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

int k90t_pairing_manager::max_name_length(const pairing_manager_context& context) const {
    return own(context).max_name_length;
}

bool k90t_pairing_manager::is_paired(const pairing_manager_context& context) const {
    return own(context).paired;
}

std::unique_ptr<command_generator> k90t_pairing_manager::play_id_tone_commands(
    const pairing_manager_context& context) const {
    // The prefix addresses the connected speaker by its side.
    const char* prefix = own(context).channel == 'L' ? "l" : "r";
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(
        std::make_unique<basic_command>(0, "power on", fmt::format("{}Z1POW", prefix), "1", power_on_timeout_ms));
    generator->add(std::make_unique<basic_command>(1, "Start Tone", fmt::format("{}TSS", prefix), "1"));
    generator->add(std::make_unique<sleep_command>(1, "Play tone for 1.5s", "IDS", tone_length_ms));
    generator->add(std::make_unique<basic_command>(1, "Stop Tone", fmt::format("{}TSS", prefix), "0"));
    return generator;
}

std::vector<pairing_step> k90t_pairing_manager::set_name_and_type_commands(pairing_manager_context& context,
                                                                           const std::string& name, bool right) const {
    auto& state = own(context);
    // The name comes from the user: a ";" in it would end the setter and send
    // the rest as a command of its own, and a "?" or a control character would
    // garble it. Its blanks stay, and it is not cut: the device lays it out.
    const std::string field = pad_left(drop_command_breaks(name));

    auto re_pair = std::make_unique<basic_pcommand_generator>();
    re_pair->add(std::make_unique<sleep_command>(1, "Waiting for 3s for auto re-pair", "IDS", re_pair_wait_ms));
    // The re-read overwrites `state`, so after the unpair the context holds the live pairing,
    // channel and name rather than the values from before.
    add_pairing_check(*re_pair, state.paired);
    add_channel_check(*re_pair, state.channel);
    add_friendly_name_check(*re_pair, state.name);

    std::vector<pairing_step> steps;
    // Read with the header, each setter step asks for a reconnect after it, and only the unpair
    // step is allowed to fail.
    steps.push_back({raw_setter_step("set l/r", fmt::format("CHAN{}", right ? 'R' : 'L')), true, false});
    steps.push_back({raw_setter_step("set name", fmt::format("IDF{}", field)), true, false});
    steps.push_back({raw_setter_step("force unpair", "BTRST"), true, true});
    // Neither flag is set on the re-pair list: it waits, queries and writes into the context.
    steps.push_back({std::move(re_pair), false, false});
    return steps;
}

}  // namespace vyk::keelsons_90t_detail
