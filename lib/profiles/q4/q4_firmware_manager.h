#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "device/commands/contained_value_checker_command.h"
#include "device/firmware_manager.h"

namespace vyk {

/// The host version a q4 receiver or processor of types 0 to 4 must report
/// before this program connects to it or runs a full measurement, and the
/// lower one that a quick measurement needs. The compact receiver and the
/// two-channel unit are never checked.
inline constexpr int q4_host_minimum = 67;
inline constexpr int q4_host_minimum_quick_measurement = 56;

/// Whether devices of the model type are held to a host minimum at all.
bool q4_checks_host_minimum(int model_type) noexcept;

/// The version number in the value text of an "IDS" reply: two characters
/// from position 3 ("xyz67", also " 7" or "+7" as a C conversion reads them),
/// or, when positions 1 and 3 hold points, every character from position 4,
/// all of them digits ("1.0.67"). Nothing for any other form, for a negative
/// number and for one beyond 32 bits.
std::optional<std::int32_t> q4_host_version_number(std::string_view value_text);

/// Asks "IDS" and holds the device to a minimum version. The number read is
/// kept in the command. A version below the minimum fails the command, unless
/// the caller passed a `supported` flag: then the command succeeds and the
/// flag, raised only for a version that reaches the minimum, tells the caller.
/// Value texts shorter than five characters, and those that carry no version,
/// always fail the command.
class q4_host_version_minimum final : public contained_value_checker_command<std::int32_t> {
public:
    /// `supported`, when given, must outlive every run of the command; it is
    /// only ever raised, never lowered.
    explicit q4_host_version_minimum(int minimum, bool* supported = nullptr);

    int minimum() const noexcept { return minimum_; }

private:
    int minimum_;
};

/// The firmware manager of the q4 family. Their network module fetches and
/// installs firmware itself, so this manager offers no file update; it only
/// checks, after connecting, that the device is recent enough for this program.
class kvr_q4_firmware_manager final : public firmware_manager {
public:
    explicit kvr_q4_firmware_manager(int model_type) noexcept : model_type_(model_type) {}

    /// Never an offer, whatever the device runs.
    offer update_offer(const property_value& device_version) const override;
    bool is_current(const property_value& device_version) const override;
    setup update_setup() const override;
    std::unique_ptr<command_generator> update_commands(std::string_view folder, const property_value& device_version,
                                                       setup& prepared) const override;
    std::unique_ptr<command_generator> resume_update_commands(std::string_view file_path,
                                                              const property_value& device_version,
                                                              std::uint32_t& build_number) const override;
    bool offers_update_on_connect() const override { return false; }
    bool requires_host_minimum_check() const override { return true; }
    /// Types 0 to 4: one "IDS" query that raises `supported` for a host version
    /// of at least 67 (the flag starts lowered). Other types: an empty
    /// generator, and the flag raised at once.
    std::unique_ptr<command_generator> host_minimum_version_commands(bool& supported) const override;

    int model_type() const noexcept { return model_type_; }

private:
    int model_type_;
};

}  // namespace vyk
