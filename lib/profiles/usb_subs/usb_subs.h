#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/filter_set.h"
#include "profiles/shared/single_profile_context.h"
#include "profiles/usb_subs/usb_subs_commands.h"

namespace vyk {

/// The device profile of the older USB subwoofers: one subwoofer measured with
/// the device's own chirp and corrected through the programming mode with one
/// fixed-size coefficient image. One immutable object per model.
class usb_subs final : public parameter_block_profile {
public:
    /// One catalog row; `layout` must outlive the profile (the two records of
    /// usb_subs).
    struct row {
        int brand;
        std::string model_code;
        std::string model_name;
        std::string boot_loader_identity;
        std::string firmware_identity;
        const usb_subs_detail::usb_subs_memory_layout* layout;
    };

    explicit usb_subs(row r);

    const std::string& boot_loader_identity() const noexcept { return boot_loader_identity_; }
    const std::string& firmware_identity() const noexcept { return firmware_identity_; }
    const usb_subs_detail::usb_subs_memory_layout& layout() const noexcept { return *layout_; }

    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// Only the speaker is read: "None" mutes, "Subwoofer" chirps, "VYK on"
    /// chirps with the correction; null for any other.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// Both directions go through normal operation: muted on entering, the
    /// leaving state request on leaving.
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// Only the filters are read. Throws std::out_of_range, before any command
    /// exists, when ("Profile 1", "Subwoofer", "3 kHz") has no filter or its
    /// sections are none or more than the image holds.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;

private:
    std::unique_ptr<command_generator> image_commands(const std::vector<std::uint8_t>& image,
                                                      usb_subs_detail::usb_subs_state final_state) const;

    std::string boot_loader_identity_;
    std::string firmware_identity_;
    const usb_subs_detail::usb_subs_memory_layout* layout_;
};

namespace usb_subs_detail {

profile_dsp_parameters make_parameters();

/// Whole 16-byte sections an image of `image_size` bytes holds before its CRC.
constexpr std::size_t image_sections(std::uint32_t image_size) { return (image_size - 4) / 16; }

/// The filter the upload writes: ("Profile 1", "Subwoofer", "3 kHz").
/// Throws std::out_of_range when any of the three has no entry.
const filter_set_t& upload_filter(const profile_filter_sets& filters);

/// The coefficient image: 0xFF, the sections from byte 0 (the filter's gain
/// on the last numerator), the CRC of the rest in the last four bytes. Throws
/// std::out_of_range for no sections or more than the image holds, and for a
/// coefficient that does not fit its word.
std::vector<std::uint8_t> make_image(const usb_subs_memory_layout& layout, const filter_set_t& filter);

/// The "<RAW_SEND>" text of an image: the count (image + 4), the image bytes
/// and their CRC, little-endian, as upper-case hexadecimal pairs.
std::string raw_send_text(const std::vector<std::uint8_t>& image);

}  // namespace usb_subs_detail

/// The 22 older USB subwoofer profiles (static, built on first use, alive
/// until exit) in registration order: the brand-2 models by size, then the
/// brand-1 model.
const std::vector<const target_profile*>& usb_subs_profiles();

}  // namespace vyk
