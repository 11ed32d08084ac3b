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

/// The device profile of the amplifiers that the program only finds, reads
/// the firmware version of and updates: no measurement, no correction. One
/// immutable object per model, shared by all threads.
///
/// Its firmware files are always at version 0.0.0, so no device is ever
/// offered an update and only a device reporting 0.0.0 counts as current;
/// the user starts an update by picking the file.
class fw_only final : public parameter_block_profile {
public:
    /// `product_id`: the USB vendor id in the upper 16 bits, the product id
    /// in the lower ones.
    fw_only(std::uint32_t product_id, int brand, std::string model_code, std::string model_name);

    /// None: there is nothing of this family to store.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// A JSON null.
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    /// An empty list.
    std::unique_ptr<command_generator> power_on_commands() const override;
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// Takes (15 s for the reply) or releases the device's exclusive control.
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    /// An empty list.
    std::unique_ptr<command_generator> poke_commands() const override;
};

/// The family's firmware manager: files "<model_code> v0.0.0.upd" of product
/// variant 2 and product id `product_id`, in blocks of 128 bytes, always with
/// the resume step. The set-up takes exclusive control before the update and
/// gives it back after.
std::unique_ptr<base_firmware_manager> make_fw_manager(const std::string& model_code, std::uint32_t product_id);

/// The two firmware-only profiles (static, built on first use, alive until
/// exit): the model of brand 3, then the one of brand 1.
const std::vector<const target_profile*>& fw_only_profiles();

}  // namespace vyk
