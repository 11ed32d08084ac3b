#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/firmware_update.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The device profile of the wireless speakers, their amplifier and link units
/// and the floor-standing single unit with its built-in woofer section. One
/// immutable object per model, shared by all threads.
class HxBase final : public parameter_block_profile {
public:
    HxBase(bool single_unit, std::unique_ptr<firmware_manager> firmware, int brand, std::string model_code,
           std::string model_name);
    /// A model of brand 2 whose model code is its name.
    HxBase(std::unique_ptr<firmware_manager> firmware, std::string name);

    bool single_unit() const noexcept { return single_unit_; }

    /// On the single unit "Subwoofer" is its bass-tower speaker.
    const speaker* lookup_speaker(std::string_view name) const override;

    /// A missing "num_pos" reads as 5; missing flags throw the JSON error, a
    /// count that is not a whole number in range std::out_of_range or
    /// std::invalid_argument.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a wireless speaker context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    /// The subwoofer and switch queries that fill the new context (nothing
    /// to ask on the single unit).
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// Null for a speaker the device does not have.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* context) const override;
    /// Only the levels, customizations, filters and profile enables are read.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;

private:
    bool single_unit_;
};

namespace hx {

/// The parameter block of a regular model or of the single unit.
profile_dsp_parameters make_parameters(bool single_unit);

/// The family's firmware manager: files "<name> v<x.y.z>.upd" of product
/// variant 2, streamed in blocks of 128 bytes, never resumed. Throws
/// std::invalid_argument for a malformed version text.
std::unique_ptr<base_firmware_manager> make_fw_manager(std::string firmware_name, std::uint32_t product_id,
                                                       std::string_view version);

}  // namespace hx

/// The eight wireless speaker profiles (static, built on first use, alive
/// until exit) in registration order: the four models of brand 2 named by
/// their model code, then the three of brand 1 and the single unit.
const std::vector<const target_profile*>& hx_profiles();

}  // namespace vyk
