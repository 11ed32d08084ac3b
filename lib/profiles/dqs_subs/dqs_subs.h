#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/firmware_update.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The device profile of the powered subwoofers: stand-alone subwoofers with
/// a DSP of one of two generations. The extended DSP has 15 filters at 48 kHz
/// in Q2.29 and sets its sweep level through the auto level manager; the plain
/// one has 10 filters at 46.875 kHz in Q1.23 and sweeps at a fixed level. One
/// immutable object per model, shared by all threads.
class dqs_subs final : public parameter_block_profile {
public:
    /// One catalog row. `version` is the row's firmware version ("x.y.z",
    /// std::invalid_argument otherwise); the firmware file is named after the
    /// model name when `firmware_file_by_model_name` is set, else after the
    /// model code.
    struct row {
        std::uint32_t product_id;
        int brand;
        std::string model_code;
        std::string model_name;
        std::uint32_t variant;
        std::string_view version;
        bool extended_dsp;
        bool has_touch_panel_lockout;
        bool firmware_file_by_model_name;
    };

    explicit dqs_subs(const row& r);

    bool extended_dsp() const noexcept { return extended_dsp_; }
    bool has_touch_panel_lockout() const noexcept { return has_touch_panel_lockout_; }

    /// "num_pos" (5 when missing) and "level" (0 when missing); the DSP
    /// generation is this profile's.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a powered subwoofer context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    /// With the extended DSP the list first asks whether a correction is
    /// stored, into the new context.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// Null for a speaker other than "None" and "Subwoofer".
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> calibration_sweep_commands() const override;
    std::unique_ptr<command_generator> power_on_commands() const override;
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// Leaving only releases exclusive control: the device's own correction and
    /// processing are not switched back here.
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* context) const override;
    /// Only the filters and the profile enables are read. Throws
    /// std::runtime_error for a filter whose section count is not the
    /// profile's, std::out_of_range for a profile missing from the enables.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    /// Only with the extended DSP.
    std::unique_ptr<auto_level_manager> make_auto_level_manager(const measurement_context* context) const override;

private:
    bool extended_dsp_;
    bool has_touch_panel_lockout_;
};

namespace dqs_subs_detail {

/// Coefficient scales of the two DSP generations (encoding B).
inline constexpr double extended_scale = 536870911.75;
inline constexpr double plain_scale = 8388607.0;

/// The parameter block of one DSP generation.
profile_dsp_parameters make_parameters(bool extended_dsp);

/// The coefficient image of an upload (without its 12-byte header).
std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, bool extended_dsp,
                                     const profile_filter_sets& filters, const profile_flags& profile_enables);

}  // namespace dqs_subs_detail

/// The 26 powered subwoofer profiles (static, built on first use, alive until
/// exit) in registration order: the Strandel plain and "X" models, the
/// Pellorwinde plain and "Reference" models, the Strandel "Reference" models,
/// then the development units of Pellorwinde and of Strandel.
const std::vector<const target_profile*>& dqs_subs_profiles();

}  // namespace vyk
