#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "device/auto_level_manager.h"
#include "device/auto_phase_manager.h"
#include "device/commands/contained_value_checker_command.h"
#include "device/firmware_update.h"
#include "model/version.h"

namespace vyk::ven_amp_and_preamp {

/// Sets the sweep level ("VYKCLS" with one decimal) and reads it back.
class ven_auto_level_manager final : public auto_level_manager {
public:
    std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const override;
    std::unique_ptr<command_generator> update_chirp_level_offset(double& offset_db) const override;
};

/// Aligns the subwoofers of every enabled memory with its fronts. Holds no
/// data; one object serves both models and every thread.
class stereo_amp_and_preamp_auto_phase_manager final : public auto_phase_manager {
public:
    /// Throws std::out_of_range for a profile missing from the context or
    /// from the customizations.
    std::vector<auto_phase::alignment_step> measurements(
        const measurement_context& context,
        const dictionary<const speaker_profile*, customization_info>& customizations) const override;
    /// Phase and polarity of the trial's subwoofer (a phase from 180 degrees
    /// on is sent as the phase less 180 with the polarity inverted), then
    /// correction and processing on for the memory, the level, the sweep.
    std::unique_ptr<command_generator> measurement_commands(const auto_phase::measurement& trial) const override;
    std::unique_ptr<command_generator> check_uploaded_commands(const measurement_context& context,
                                                               bool& uploaded) const override;
};

/// The host version a device must report: judges the value text of an
/// "IDS" reply.
class stereo_amp_and_preamp_version_minimum {
public:
    stereo_amp_and_preamp_version_minimum(version_t minimum, bool* supported) noexcept
        : minimum_(minimum), supported_(supported) {}

    /// The version read, when it reaches the minimum (raising the flag), or
    /// when it does not but a flag is attached (the caller then learns it
    /// from the flag). Nothing for a text that is not "x.y.z". Every refusal
    /// is logged on "VEN".
    std::optional<version_t> operator()(std::string_view text) const;

private:
    version_t minimum_;
    bool* supported_;
};

inline constexpr version_t host_minimum_version{1, 8, 30};

/// "IDS?;" named "checking host fw minimum", judged by the version minimum.
class host_minimum_command final : public contained_value_checker_command<version_t> {
public:
    explicit host_minimum_command(bool* supported);
};

/// The family's firmware manager: the base update from the ".upd" file, and
/// a host minimum check when a device connects.
class stereo_amp_and_preamp__firmware_manager final : public base_firmware_manager {
public:
    using base_firmware_manager::base_firmware_manager;

    bool offers_update_on_connect() const override { return true; }
    bool requires_host_minimum_check() const override { return true; }
    /// Lowers `supported` and returns the one check that raises it for a
    /// device at or above 1.8.30.
    std::unique_ptr<command_generator> host_minimum_version_commands(bool& supported) const override;
};

/// The manager of one model: file "<code> v1.8.30.upd", variant 2, the
/// model's product id, 128-byte blocks, never resumed.
std::unique_ptr<stereo_amp_and_preamp__firmware_manager> make_fw_manager(std::string model_code,
                                                                         std::uint32_t product_id);

}  // namespace vyk::ven_amp_and_preamp
