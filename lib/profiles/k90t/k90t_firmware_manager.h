#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "device/firmware_update.h"
#include "profiles/shared/merged_command_generator.h"

namespace vyk::keelsons_90t_detail {

/// What the update set-up list found on the connected speaker.
class k90t_firmware_update_context final : public firmware_update_context {
public:
    bool paired = false;
    /// The connected speaker's channel letter.
    char channel = 'L';
};

/// Updates both speakers of a pair from one file. Paired, the connected
/// speaker and the far one are both addressed by their "l" or "r" prefix, the
/// far speaker's stream is sent whole inside the connected one's, and the
/// connected speaker gets its final command last, after the far speaker is
/// complete: finishing it earlier would restart it and cut the relay. Unpaired,
/// the plain unprefixed stream. Both speakers take the resumable form from the
/// connected speaker's version.
class k90t_synced_firmware_manager final : public firmware_manager {
public:
    using merged_command_generator = vyk::merged_command_generator;

    /// Files "<model_code> v0.2.7268.upd" of product variant 4 and product id
    /// `product_id`, blocks of 128 bytes, resumable from 0.9.11 on.
    k90t_synced_firmware_manager(const std::string& model_code, std::uint32_t product_id);

    offer update_offer(const property_value& device_version) const override;
    bool is_current(const property_value& device_version) const override;
    /// The pairing and channel checks into a new k90t_firmware_update_context,
    /// then exclusive control of the connected speaker, or of both when paired.
    setup update_setup() const override;
    /// Reads the context of `prepared` (a missing or foreign one counts as
    /// unpaired).
    std::unique_ptr<command_generator> update_commands(std::string_view folder, const property_value& device_version,
                                                       setup& prepared) const override;
    /// Without the set-up's context the pairing is unknown: the plain stream.
    std::unique_ptr<command_generator> resume_update_commands(std::string_view file_path,
                                                              const property_value& device_version,
                                                              std::uint32_t& build_number) const override;
    std::unique_ptr<command_generator> resume_update_commands_in_context(
        std::string_view file_path, const property_value& device_version, std::uint32_t& build_number,
        firmware_update_context* context) const override;

    const base_firmware_manager& plain() const noexcept { return plain_; }
    const base_firmware_manager& left() const noexcept { return left_; }
    const base_firmware_manager& right() const noexcept { return right_; }

private:
    base_firmware_manager plain_;
    base_firmware_manager left_;
    base_firmware_manager right_;
};

/// The manager of the pair with model code `model_code`.
std::unique_ptr<k90t_synced_firmware_manager> make_synced_firmware_manager(const std::string& model_code,
                                                                           std::uint32_t product_id);

}  // namespace vyk::keelsons_90t_detail
