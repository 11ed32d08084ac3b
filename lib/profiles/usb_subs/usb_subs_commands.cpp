/*
 * Builds the command lists that drive the older USB subwoofers through the ordinary command
 * engine. Three command classes judge the replies to letter commands, and free functions append
 * them to a basic_pcommand_generator in the order each sequence needs. Every sequence that changes
 * the device's state ends with a state request. Entering programming mode and returning to normal
 * operation place a connection check before the switch command. That check moves the running
 * generator's position past the switch when the device already answers as the target mode. The
 * contexts hold only a position count, and they map the quick-measurement speakers to mute or
 * chirp state requests.
 */
#include "profiles/usb_subs/usb_subs_commands.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/shared/positions_json.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace vyk::usb_subs_detail {
namespace {

// Used to match the "<GET>" echo, which repeats the setter without its trailing ";", so "t0;" is
// expected back as "t0". An empty text is returned as is rather than giving substr a wrapped
// length.
std::string_view without_last_character(std::string_view text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

void add_helper(basic_pcommand_generator& generator, std::string setter, std::string getter, std::string name) {
    generator.add(std::make_unique<CommandHelper>(std::move(setter), std::move(getter), std::move(name)));
}

// The check keeps a raw pointer to `generator`, which owns it, so it can move that same
// generator's position while the list runs.
void add_connection_check(basic_pcommand_generator& generator, const std::string& skip, const std::string& accepted) {
    generator.add(std::make_unique<verify_and_skip_next_if_not_equal>(&generator, "V2;", skip, accepted,
                                                                      "Checking connection"));
}

// Wraps a single state request in a generator of its own, for the quick-measurement calls that
// return one step.
std::unique_ptr<basic_pcommand_generator> state_request(usb_subs_state state) {
    auto generator = std::make_unique<basic_pcommand_generator>();
    add_state_request(*generator, state);
    return generator;
}

}  // namespace

// ---- command classes ----------------------------------------------------------

CommandHelper::CommandHelper(std::string setter, std::string getter, std::string name)
    : setter_(std::move(setter)), getter_(std::move(getter)), name_(std::move(name)) {}

command_message CommandHelper::setter() const { return {setter_, command_timeout_ms, true}; }
command_message CommandHelper::getter() const { return {getter_, command_timeout_ms, true}; }

command::VSR CommandHelper::verify_setter(std::string_view message) {
    // An empty reply acknowledges the setter; any other message is left for another command to
    // claim.
    return message.empty() ? VSR::confirmed : VSR::not_mine;
}

command::VGR CommandHelper::verify_getter(std::string_view message) {
    // A wrong echo rejects the command instead of resending it; for example, "b;" must come back
    // as exactly "b".
    return message == without_last_character(setter_) ? VGR::verified : VGR::rejected;
}

expected_result_command_helper::expected_result_command_helper(std::string setter, std::string getter,
                                                               std::string expected, std::string name)
    : setter_(std::move(setter)), getter_(std::move(getter)), expected_(std::move(expected)), name_(std::move(name)) {}

command_message expected_result_command_helper::setter() const { return {setter_, command_timeout_ms, true}; }
command_message expected_result_command_helper::getter() const { return {getter_, command_timeout_ms, true}; }

command::VSR expected_result_command_helper::verify_setter(std::string_view message) {
    return message.empty() ? VSR::confirmed : VSR::not_mine;
}

command::VGR expected_result_command_helper::verify_getter(std::string_view message) {
    // Unlike CommandHelper, a wrong read-back sends the setter again. "h0;" is repeated until "H;"
    // answers "0".
    return message == expected_ ? VGR::verified : VGR::set_again;
}

verify_and_skip_next_if_not_equal::verify_and_skip_next_if_not_equal(basic_pcommand_generator* generator,
                                                                     std::string getter, std::string skip,
                                                                     std::string accepted, std::string name)
    : generator_(generator),
      getter_(std::move(getter)),
      skip_(std::move(skip)),
      accepted_(std::move(accepted)),
      name_(std::move(name)) {}

command_message verify_and_skip_next_if_not_equal::setter() const { return {setter_, command_timeout_ms, true}; }
command_message verify_and_skip_next_if_not_equal::getter() const { return {getter_, command_timeout_ms, true}; }

// No reply is ever claimed as this command's setter acknowledgement; the check works through its
// "V2;" getter.
command::VSR verify_and_skip_next_if_not_equal::verify_setter(std::string_view /*message*/) { return VSR::rejected; }

command::VGR verify_and_skip_next_if_not_equal::verify_getter(std::string_view message) {
    // In add_enter_programming_mode, skip_ is the boot-loader identity and accepted_ is the
    // firmware identity. A device that already answers with its boot-loader identity passes over
    // the following "b;", while one answering with its firmware identity gets it. When no command
    // follows, nothing is moved.
    if (message == skip_) {
        // Runs while the engine walks the list: the position already names
        // the command after this one, which is the one to leave out.
        if (generator_ != nullptr && generator_->has_next()) generator_->set_position(generator_->position() + 1);
        return VGR::verified;
    }
    if (message == accepted_) return VGR::verified;
    // Any other reply stays unclaimed, so the engine keeps waiting until command_timeout_ms runs
    // out.
    return VGR::not_mine;
}

// ---- sequences -------------------------------------------------------------------

void add_state_request(basic_pcommand_generator& generator, usb_subs_state state) {
    // Each state maps to one "t" letter command, except leaving measurement, which sends "t1;" and
    // then "t0;" with a getter tagged to ignore failure. The switch has no default, so a value
    // outside the enum adds nothing.
    switch (state) {
        case usb_subs_state::verify_after_upload:
            add_helper(generator, "t0;", "<GET>", "Verifying state");
            return;
        case usb_subs_state::verify_after_leaving_measurement:
            add_helper(generator, "t1;", "<GET>", "Verifying state (step 1)");
            add_helper(generator, "t0;", "<GET_IGNORE_FAILURE>", "Verifying state (step 2)");
            return;
        case usb_subs_state::verify_after_erase:
            add_helper(generator, "t1;", "<GET>", "Verifying state");
            return;
        case usb_subs_state::mute:
            add_helper(generator, "t4;", "<GET>", "Muting");
            return;
        case usb_subs_state::chirp:
            add_helper(generator, "t3;", "<GET>", "Starting the VYK chirp");
            return;
        case usb_subs_state::chirp_with_correction:
            add_helper(generator, "t2;", "<GET>", "Starting the VYK chirp with EQ");
            return;
    }
}

void add_enter_programming_mode(basic_pcommand_generator& generator, const std::string& firmware_identity,
                                const std::string& boot_loader_identity) {
    // Two rounds of check plus "b;". In each round, a device whose reply is already its
    // boot-loader identity skips that round's "b;".
    for (int i = 0; i < 2; ++i) {
        add_connection_check(generator, boot_loader_identity, firmware_identity);
        add_helper(generator, "b;", "<GET>", "Switching to programming mode");
    }
}

void add_return_to_normal_operation(basic_pcommand_generator& generator, const std::string& firmware_identity,
                                    const std::string& boot_loader_identity, usb_subs_state state) {
    // Skip and accepted are swapped compared with entering: a device already answering with its
    // firmware identity skips "B;". The state request that follows is added in every case.
    add_connection_check(generator, firmware_identity, boot_loader_identity);
    add_helper(generator, "B;", "<GET_IGNORE_FAILURE_BUT_READ_500ms>", "Switching to normal operation");
    add_state_request(generator, state);
}

void add_layout_commands(basic_pcommand_generator& generator, const usb_subs_memory_layout& layout) {
    // "h" is written and expected in upper-case hex, "s" in lower-case. layout_a gives "h0;"
    // expecting "0" and "s70;" expecting "70" (112 = 0x70); layout_b gives "s1e;" expecting "1e".
    generator.add(std::make_unique<expected_result_command_helper>(fmt::format("h{:X};", layout.h), "H;",
                                                                   fmt::format("{:X}", layout.h), ""));
    generator.add(std::make_unique<expected_result_command_helper>(fmt::format("s{:x};", layout.s), "S;",
                                                                   fmt::format("{:x}", layout.s), ""));
    // The "a" value is sent halved. layout_b's 256 becomes 128, which is sent as "a80;" and
    // expected back as "80".
    const std::uint32_t a = layout.a / 2;
    generator.add(
        std::make_unique<expected_result_command_helper>(fmt::format("a{:X};", a), "A;", fmt::format("{:X}", a), ""));
    // "M;" is added for every layout except one of 512 bytes at a = 0: layout_a gets none, and
    // layout_b (224, 256) gets it.
    if (layout.image_size != 512 || layout.a != 0) add_helper(generator, "M;", "<GET>", "");
}

void add_upload_count(basic_pcommand_generator& generator, std::uint32_t image_size) {
    // The count is in 16-bit words: a 512-byte image announces "u100;" and a 224-byte one "u70;".
    // The getter is empty.
    add_helper(generator, fmt::format("<SEND_WITH_FAKE_RX_LF>u{:X};", image_size / 2), "", "");
}

// A function-local static built on the first call. Speakers are compared by address elsewhere, so
// every caller must use this pointer for "VYK on".
const basic_speaker* usb_subs_hacked_asic_speaker() {
    static const basic_speaker speaker("VYK on", speaker_combinations::subwoofers());
    return &speaker;
}

// ---- contexts ------------------------------------------------------------------

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    return std::make_unique<measurement_context_implementation>(*this);
}

bool measurement_context_implementation::equals(const measurement_context& other) const {
    // Matches only another context of this same class with the same number of positions; any other
    // context type compares unequal.
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    return o != nullptr && positions_ == o->positions_;
}

std::unique_ptr<measurement_context> make_measurement_context(std::size_t positions) {
    return std::make_unique<measurement_context_implementation>(positions);
}

std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) {
    // Only the position count is read, with the single-profile default when it is missing.
    return make_measurement_context(read_positions(j, single_profile_measurement_context::default_positions));
}

void write_measurement_context(nlohmann::json& j, const measurement_context& context) {
    // The reference cast throws std::bad_cast for a context from another family.
    const auto& own = dynamic_cast<const measurement_context_implementation&>(context);
    // Replaces the whole of `j` rather than merging into it.
    j = positions_json(own.positions());
}

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return {speaker_profiles::profile_1()};
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    // The profile argument is ignored. The order is "Subwoofer" first, then "VYK on".
    return {speakers::subwoofer(), usb_subs_hacked_asic_speaker()};
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool with_correction, const speaker_profile* /*profile*/, const speaker* spkr) const {
    // Speakers are matched by pointer identity against the shared singletons.
    if (spkr == speakers::none()) return state_request(usb_subs_state::mute);
    if (spkr == speakers::subwoofer()) {
        return state_request(with_correction ? usb_subs_state::chirp_with_correction : usb_subs_state::chirp);
    }
    // "VYK on" always chirps with the correction, whatever `with_correction` says.
    if (spkr == usb_subs_hacked_asic_speaker()) return state_request(usb_subs_state::chirp_with_correction);
    return nullptr;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool /*correction*/, const speaker_profile* /*profile*/) const {
    return state_request(usb_subs_state::mute);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/) const {
    // Sends "t1;" and then "t0;", the same pair used after leaving a measurement.
    return state_request(usb_subs_state::verify_after_leaving_measurement);
}

}  // namespace vyk::usb_subs_detail
