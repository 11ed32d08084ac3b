#pragma once

#include <memory>
#include <vector>

#include "device/auto_phase_manager.h"

namespace vyk::q4_priv {

/// The q4 receivers' part of the automatic phase tool: which subwoofers to
/// align in which speaker profile, the commands that set up one trial phase
/// and start the sweep, and the check that a correction has been uploaded.
/// The search over phases belongs to the procedure. Immutable; owned by the
/// profile and usable from any thread.
class kvr_q4_auto_phase_manager final : public auto_phase_manager {
public:
    explicit kvr_q4_auto_phase_manager(int model_type) : model_type_(model_type) {}

    /// Per entry of the table, in its order: one step per configured
    /// subwoofer (Subwoofer 1 up to 4), none when the profile has no
    /// subwoofer entry or no Fronts crossover. The context is not used.
    std::vector<auto_phase::alignment_step> measurements(
        const measurement_context& context,
        const dictionary<const speaker_profile*, customization_info>& customizations) const override;
    /// Throws std::out_of_range for a profile missing from the trial's
    /// customization table and std::invalid_argument "invalid T specified"
    /// for a speaker or profile the family has no code for.
    std::unique_ptr<command_generator> measurement_commands(const auto_phase::measurement& trial) const override;
    /// Reads "Z1VYKVAL"; a value that is not a hexadecimal number fails the
    /// run and leaves `uploaded` alone.
    std::unique_ptr<command_generator> check_uploaded_commands(const measurement_context& context,
                                                               bool& uploaded) const override;

    int model_type() const noexcept { return model_type_; }

private:
    int model_type_;
};

}  // namespace vyk::q4_priv
