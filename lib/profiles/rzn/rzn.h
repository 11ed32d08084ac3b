#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The device profile of the multi-zone amplifiers: 4 zones, or 8 with `z8`.
/// Every zone-specific command carries the zone number ("Z{n}..."); the
/// measured zone is the one chosen in the measurement context. One immutable
/// object per model, shared by all threads.
class rzn final : public parameter_block_profile {
public:
    rzn(int brand, std::string model_code, std::string model_name, bool z8);

    bool z8() const noexcept { return z8_; }
    std::size_t zone_count() const noexcept { return z8_ ? 8 : 4; }

    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a multi-zone context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    /// The queries of every zone, filling the new context's zone records.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    /// The queries of every zone, then the validation that offers the
    /// remaining zones as speaker profiles.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// The sweep in the measured zone; null for a speaker the zone cannot play.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// In the measured zone of `context`. Without a multi-zone context every
    /// zone is powered and control is taken as "CTRL0".
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// Into the measured zone of `context`; only the levels, customizations,
    /// filters and profile enables are read besides the name.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    const auto_phase_manager* get_auto_phase_manager() const override;
    /// A manager for the measured zone of `context`, which must outlive it.
    /// The manager addresses a measured zone, which only a multi-zone context
    /// names: without one there is none.
    std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* context) const override;
    std::unique_ptr<command_generator> poke_commands() const override;

private:
    bool z8_;
};

namespace rzn_internal {

/// The parameter block every multi-zone model shares.
profile_dsp_parameters make_parameters();

}  // namespace rzn_internal

/// The four multi-zone profiles (static, built on first use, alive until
/// exit) in registration order: the brand-3 models with 4 and 8 zones, then
/// the brand-1 models with 4 and 8 zones.
const std::vector<const target_profile*>& rzn_profiles();

}  // namespace vyk
