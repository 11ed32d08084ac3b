#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "device/measurement_context.h"
#include "device/measurement_info.h"
#include "device/profile_dsp_parameters.h"
#include "device/target_profile.h"

namespace vyk {

/// What the measurement contexts of the single-speaker families have in
/// common: they measure in the one speaker profile "Profile 1", shown as
/// "Measurement A", at a number of positions the user picks, with no chirp
/// level offset and the device's whole filter count for every speaker.
class single_profile_measurement_context : public measurement_context {
public:
    static constexpr std::size_t default_positions = 5;

    const speaker_profile* default_speaker_profile() const override;
    std::vector<const speaker_profile*> speaker_profiles(
        const std::vector<const speaker_profile*>& measured) const override;
    double chirp_level_offset() const override { return 0.0; }
    void set_chirp_level_offset(double /*db*/) override {}
    std::size_t number_of_positions(const speaker_profile* /*profile*/) const override { return positions_; }
    int available_filter_count(const speaker_profile* /*profile*/, const speaker* /*spkr*/,
                               const measurement_context& /*context*/, int default_count) const override {
        return default_count;
    }
    std::string profile_name(const speaker_profile* profile) const override;

    std::size_t positions() const noexcept { return positions_; }
    void set_positions(std::size_t count) noexcept { positions_ = count; }

protected:
    /// Empties a bundle before a context fills it (it may be reused).
    static void clear(customize_results& results);

    std::size_t positions_ = default_positions;
};

/// The plan of a single-profile context: positions 1 to `positions` of the
/// static list as the outer loop, the speakers in their order inside.
std::vector<measurement_info> single_profile_plan(const std::vector<const speaker*>& speakers, std::size_t positions);

/// The profiles that own their parameter block and have nothing else to
/// release: the block is handed out as it was built.
class parameter_block_profile : public base_target_profile {
public:
    parameter_block_profile(std::unique_ptr<firmware_manager> firmware, int brand, std::string model_code,
                            std::string model_name, profile_dsp_parameters parameters);
    ~parameter_block_profile() override;

    const profile_dsp_parameters& dsp_parameters() const override { return parameters_; }

private:
    profile_dsp_parameters parameters_;
};

}  // namespace vyk
