/*
 * Builds the electrostatic speakers' sweep and mode commands; a command for the second speaker of
 * a pair is the same command with "F1" before its mnemonic, sent to the primary.
 */
#include "profiles/pe_esl/pe_esl_commands.h"

#include <fmt/format.h>

#include "device/commands/reply_checkers.h"
#include "model/speaker.h"

namespace vyk::pe_esl_detail {

basic_command sweep_command(std::string_view prefix, bool start) {
    return basic_command(0, start ? "Starting the VYK sweep" : "Stopping the VYK sweep",
                         fmt::format("{}VYKCRP", prefix), start ? "1" : "0");
}

basic_command mode_command(std::string_view prefix, bool enter) {
    return basic_command(0, enter ? "Entering VYK mode" : "Exiting VYK mode", fmt::format("{}VYKREQ", prefix),
                         enter ? "1" : "0", prefix_reply_checker);
}

std::unique_ptr<basic_command_generator> sweep_commands(bool pair, const speaker* spkr, bool stop) {
    auto generator = std::make_unique<basic_command_generator>();
    // A stop, null or "None" stops every sweep, the primary first; a start goes only to the chosen
    // speaker, so starting "Right Woofer" leaves the primary's sweep as it is.
    if (stop || spkr == nullptr || spkr == speakers::none()) {
        generator->add(sweep_command("", false));
        if (pair) generator->add(sweep_command(second_speaker_prefix, false));
    } else if (spkr == speakers::right_woofer()) {
        generator->add(sweep_command(second_speaker_prefix, true));
    } else {
        generator->add(sweep_command("", true));
    }
    return generator;
}

std::unique_ptr<basic_command_generator> mode_commands(bool pair, bool enter) {
    auto generator = std::make_unique<basic_command_generator>();
    // Primary first; the quick measurement context sends the same commands in the opposite order.
    generator->add(mode_command("", enter));
    if (pair) generator->add(mode_command(second_speaker_prefix, enter));
    return generator;
}

const crossover_option_set& crossover_options() {
    static const crossover_option_set options(0, {500}, {});
    return options;
}

}  // namespace vyk::pe_esl_detail
