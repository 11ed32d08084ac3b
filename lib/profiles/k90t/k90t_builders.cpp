/*
 * Small builders that append the speaker pair's commands to a generator and return it for
 * chaining. The checks query a mnemonic and parse the reply into a caller's variable. The skips
 * query "BTPAIR" while the list runs. The others send fixed mnemonic and value pairs, either to
 * one speaker or, when paired, to the "l" and "r" speakers.
 */
#include "profiles/k90t/k90t_builders.h"

#include <memory>

#include <fmt/format.h>

#include "device/commands/command_kinds.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::keelsons_90t_detail {
namespace {

// Each check is a command_parser_impl holding the parser, so the caller's variable is written by
// that parser when the reply is handled.
basic_pcommand_generator& add_check(basic_pcommand_generator& generator, reply_parser parse, const char* name,
                                    const char* mnemonic) {
    return generator.add(std::make_unique<command_parser_impl>(std::move(parse), 0, name, mnemonic));
}

}  // namespace

basic_pcommand_generator& add_pairing_check(basic_pcommand_generator& generator, bool& paired) {
    return add_check(generator, make_bool_reply_parser(paired), "pairing check", "BTPAIR");
}

basic_pcommand_generator& add_channel_check(basic_pcommand_generator& generator, char& channel) {
    return add_check(generator, make_char_reply_parser(channel), "primary l/r check", "CHAN");
}

basic_pcommand_generator& add_friendly_name_check(basic_pcommand_generator& generator, std::string& name) {
    return add_check(generator, make_text_reply_parser(name), "friendly name check", "IDF");
}

// The skip command is given the generator it is added to, together with `count` and the "BTPAIR"
// answer `expected`.
basic_pcommand_generator& add_pairing_skip(basic_pcommand_generator& generator, const char* expected,
                                           std::size_t count) {
    return generator.add(std::make_unique<conditional_skip_x_command>(1, "ex skip check command", "BTPAIR", expected,
                                                                      &generator, count));
}

// Example: prefix "l" with `take` gives "lCTRL" set to "1"; with an empty prefix and no `take`,
// "CTRL" set to "0".
basic_pcommand_generator& add_exclusive_control(basic_pcommand_generator& generator, const char* prefix, bool take) {
    return generator.add(std::make_unique<basic_command>(
        0, take ? "Acquiring exclusive control..." : "Releasing exclusive control...", fmt::format("{}CTRL", prefix),
        take ? "1" : "0"));
}

basic_pcommand_generator& add_power_on(basic_pcommand_generator& generator, const char* mnemonic) {
    return generator.add(std::make_unique<basic_command>(0, "power on...", mnemonic, "1"));
}

basic_pcommand_generator& add_for_each_speaker(basic_pcommand_generator& generator, bool paired, const char* name,
                                               const char* mnemonic, const char* value,
                                               std::optional<std::int64_t> timeout_ms) {
    // Paired, the same name, value and timeout go to "l<mnemonic>" and then "r<mnemonic>";
    // unpaired, one unprefixed command is added.
    const auto add = [&](const char* prefix) {
        generator.add(std::make_unique<basic_command>(0, name, fmt::format("{}{}", prefix, mnemonic), value,
                                                      timeout_ms));
    };
    if (paired) {
        add("l");
        add("r");
    } else {
        add("");
    }
    return generator;
}

// Same fan-out as above for a basic_command_generator, but without a timeout.
basic_command_generator& add_for_each_speaker(basic_command_generator& generator, bool paired, const char* name,
                                              const char* mnemonic, const char* value) {
    if (paired) {
        generator.add(0, name, fmt::format("l{}", mnemonic), value);
        generator.add(0, name, fmt::format("r{}", mnemonic), value);
    } else {
        generator.add(0, name, mnemonic, value);
    }
    return generator;
}

}  // namespace vyk::keelsons_90t_detail
