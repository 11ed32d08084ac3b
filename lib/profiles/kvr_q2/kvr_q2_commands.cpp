/*
 * Builds this family's command lists. It provides the fixed power, mute and VYK-mode setters, the
 * log chirp start and stop, and the sweep, prepare and cleanup lists of the quick measurement
 * context. A chirp's value is the speaker's channel bit from kvr_channel_bit(), written as four
 * hex digits. A zero bit stops the chirp and is added plainly with reply mode 0. A non-zero bit is
 * added checked with start_chirp_reply, so the list waits for the sweep to settle before going on.
 * The quick context's mcu_version must be filled before level_offset is asked.
 */
#include "profiles/kvr_q2/kvr_q2_commands.h"

#include <chrono>

#include <fmt/format.h>

#include "device/commands/reply_checkers.h"
#include "device/commands/reply_wait.h"
#include "model/speaker.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_model.h"

namespace vyk {

command::VSR dumb_basic_command_for_vykreq::verify_setter(std::string_view message) {
    const VSR verdict = basic_command::verify_setter(message);
    // Only not_mine is rewritten, so a confirmation or a rejection from the base check passes
    // through unchanged.
    return verdict == VSR::not_mine ? VSR::confirmed : verdict;
}

namespace kvr_q2 {
namespace {

// The reply mode passed to every command and plain list entry built in this file.
constexpr int mode = 0;
// The pause start_chirp_reply takes after an accepted start echo, before the next command may run.
constexpr std::chrono::milliseconds sweep_settle_time{1500};

// The first series needs a short muted chirp before a sweep starts.
void append_first_series_prelude(basic_command_generator& generator) {
    // Mute comes first so the short chirp on channel bit 0001 is not heard; it is stopped with "0"
    // and the zone is unmuted before the real chirp is appended.
    generator.add(mode, "", "Z1MUT", "1");
    generator.add(mode, "", "VYKCRP", "0001");
    generator.add(mode, "", "VYKCRP", "0");
    generator.add(mode, "", "Z1MUT", "0");
}

// The start (any speaker but "None") or the stop of the log chirp.
void append_chirp(basic_command_generator& generator, const speaker* spkr) {
    // A speaker missing from the table throws here, before anything is appended to the generator.
    const int bit = table_lookup(kvr_channel_bit(), spkr);
    // For example, bit 8 gives "0008" and bit 0 gives "0000".
    const std::string value = fmt::format("{:04X}", bit);
    if (bit == 0) {
        generator.add(mode, "Stop log chirp", "VYKCRP", value);
    } else {
        generator.add_checked("Start log chirp", "VYKCRP", value, start_chirp_reply);
    }
}

}  // namespace

std::shared_ptr<basic_command> kvr_power_on_command() {
    return std::make_shared<basic_command>(mode, "power on", "Z1POW", "1");
}
std::shared_ptr<basic_command> kvr_mute_command() { return std::make_shared<basic_command>(mode, "mute", "Z1MUT", "1"); }
std::shared_ptr<basic_command> kvr_unmute_command() {
    return std::make_shared<basic_command>(mode, "un-mute", "Z1MUT", "0");
}
std::shared_ptr<basic_command> kvr_enter_vyk_mode_command() {
    return std::make_shared<basic_command>(mode, "enter VYK mode", "VYKREQ", "1");
}
std::shared_ptr<basic_command> kvr_exit_vyk_mode_command() {
    // This is the only one of the five that uses the tolerant setter, so a stray reply while the
    // device leaves VYK mode still counts as confirmed.
    return std::make_shared<dumb_basic_command_for_vykreq>(mode, "exit VYK mode", "VYKREQ", "0");
}

bool start_chirp_reply(std::string_view reply, std::string_view setter_text) {
    if (!default_reply_checker(reply, setter_text)) {
        return false;
    }
    // The wait happens only after a good echo, so a refused start returns without delay.
    reply_wait(sweep_settle_time);
    return true;
}

void append_chirp_commands(basic_command_generator& generator, int model_type, const speaker* spkr) {
    // This is the same lookup append_chirp does, so "None" skips the prelude and only appends the
    // stop.
    const bool start = table_lookup(kvr_channel_bit(), spkr) != 0;
    if (start && is_first_series(model_type)) {
        append_first_series_prelude(generator);
    }
    append_chirp(generator, spkr);
}

kvr_q2_quick_measurement_context_implementation::kvr_q2_quick_measurement_context_implementation(
    int model_type, std::vector<const speaker_profile*> profiles, std::vector<const speaker*> speakers)
    : model_type_(model_type), profiles_(std::move(profiles)), speakers_(std::move(speakers)) {}

double kvr_q2_quick_measurement_context_implementation::level_offset(bool /*with_correction*/,
                                                                      const speaker_profile* /*profile*/,
                                                                      const speaker* /*spkr*/) const {
    return chirp_offset_supported(model_type_, mcu_version) ? chirp_level_offset : 0.0;
}

std::unique_ptr<command_generator> kvr_q2_quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    auto generator = std::make_unique<basic_command_generator>();
    // No prelude is appended here; prepare_commands supplies it for the first series.
    append_chirp(*generator, spkr);
    return generator;
}

std::unique_ptr<command_generator> kvr_q2_quick_measurement_context_implementation::prepare_commands(
    bool /*correction*/, const speaker_profile* /*profile*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    if (is_first_series(model_type_)) {
        append_first_series_prelude(*generator);
    }
    return generator;
}

std::unique_ptr<command_generator> kvr_q2_quick_measurement_context_implementation::cleanup_commands(
    bool with_correction, const speaker_profile* profile) const {
    // A sweep to "None" has channel bit 0, which append_chirp turns into the stop command.
    return sweep_commands(with_correction, profile, speakers::none());
}

}  // namespace kvr_q2
}  // namespace vyk
