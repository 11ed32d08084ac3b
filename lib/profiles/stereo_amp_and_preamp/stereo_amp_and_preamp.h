#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The device profile of the stereo preamplifier and integrated amplifier:
/// two fronts, two subwoofer outputs and four memories ("Profile 1" to
/// "Profile 4"), each configured, measured and corrected on its own. One
/// immutable object per model, shared by all threads.
class stereo_amp_and_preamp final : public parameter_block_profile {
public:
    stereo_amp_and_preamp(std::unique_ptr<firmware_manager> firmware, std::string model_code, std::string model_name);

    /// Version 3 and later read the memories from "profiles" (every memory
    /// must be there); older versions keep the defaults. Throws
    /// std::invalid_argument "invalid value" for units outside 0 to 1 or an
    /// arrangement outside 0 to 3, std::out_of_range for a missing memory or a
    /// count of positions outside 1 to 20, std::length_error for a name longer
    /// than longest_name bytes, the JSON library's errors for a missing key or
    /// a wrong type.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a context of this family (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    /// Power, control, then per memory its subwoofer arrangement and raw
    /// front-left distance, then the units (which convert the distances), the
    /// reference level and the release, writing into the returned context.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// Only the speaker is read ("None" stops the sweep); null for a speaker
    /// the device cannot play.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// `context` must be a context of this family (std::bad_cast otherwise).
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    const auto_phase_manager* get_auto_phase_manager() const override;
    std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* context) const override;
    std::unique_ptr<command_generator> poke_commands() const override;
};

/// The two profiles (static, built on first use, alive until exit): the
/// preamplifier, then the integrated amplifier.
const std::vector<const target_profile*>& stereo_amp_and_preamp_profiles();

}  // namespace vyk
