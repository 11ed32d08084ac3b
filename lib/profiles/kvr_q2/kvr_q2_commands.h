#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/quick_measurement_context.h"
#include "model/version.h"

namespace vyk {

class speaker;
class speaker_profile;

/// The "VYKREQ" setter that leaves correction mode: the device may answer it
/// with anything while it switches back, so a reply that is not for this
/// command confirms it. A rejection stays a rejection.
class dumb_basic_command_for_vykreq final : public basic_command {
public:
    using basic_command::basic_command;
    VSR verify_setter(std::string_view message) override;
};

namespace kvr_q2 {

// The family's five fixed commands (reply mode 0, 5000 ms). Each call gives a
// command of its own: a command keeps the text of its last reply, so lists
// running on different threads must not share one.
std::shared_ptr<basic_command> kvr_power_on_command();
std::shared_ptr<basic_command> kvr_mute_command();
std::shared_ptr<basic_command> kvr_unmute_command();
std::shared_ptr<basic_command> kvr_enter_vyk_mode_command();
std::shared_ptr<basic_command> kvr_exit_vyk_mode_command();

/// The reply check of a sweep start: only the exact echo of the setter is
/// accepted, and then only after the device has been given 1.5 s (through
/// reply_wait) to get the sweep going. A wrong reply is refused at once.
bool start_chirp_reply(std::string_view reply, std::string_view setter_text);

/// Appends the start of the log chirp through `spkr` (any speaker but "None",
/// after the mute-and-chirp prelude on the first series) or, for "None", its
/// stop. std::invalid_argument "invalid T specified" for a speaker the family
/// has no channel for.
void append_chirp_commands(basic_command_generator& generator, int model_type, const speaker* spkr);

/// The quick measurement of a q2 receiver: its profiles and speakers are the
/// profile's; the firmware version and chirp offset are filled by the two
/// queries the profile runs before it.
class kvr_q2_quick_measurement_context_implementation final : public quick_measurement_context {
public:
    kvr_q2_quick_measurement_context_implementation(int model_type, std::vector<const speaker_profile*> profiles,
                                                    std::vector<const speaker*> speakers);

    std::vector<const speaker_profile*> speaker_profiles() const override { return profiles_; }
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return false; }
    /// The chirp offset where the device takes one (see chirp_offset_supported), else 0.
    double level_offset(bool with_correction, const speaker_profile* profile, const speaker* spkr) const override;
    std::vector<const speaker*> speakers(const speaker_profile* /*profile*/) const override { return speakers_; }
    /// One command: the start for `spkr`, or the stop for "None". Only the
    /// speaker is read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// The mute-and-chirp prelude on the first series, nothing otherwise.
    std::unique_ptr<command_generator> prepare_commands(bool correction, const speaker_profile* profile) const override;
    /// The stop of the chirp.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    int model_type() const noexcept { return model_type_; }
    version_t mcu_version{};
    double chirp_level_offset = 0.0;

private:
    int model_type_;
    std::vector<const speaker_profile*> profiles_;
    std::vector<const speaker*> speakers_;
};

}  // namespace kvr_q2
}  // namespace vyk
