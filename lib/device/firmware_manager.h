#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "device/commands/command_generator.h"
#include "device/property_value.h"

namespace vyk {

/// The family's data of a firmware update file.
class firmware_update_context {
public:
    virtual ~firmware_update_context() = default;
};

/// Firmware update policy of a model. Owned by its profile.
class firmware_manager {
public:
    /// (generator run before the update, generator run after it, the file's data).
    using setup = std::tuple<std::unique_ptr<command_generator>, std::unique_ptr<command_generator>,
                             std::unique_ptr<firmware_update_context>>;
    /// (offered version text, device version text, update available).
    using offer = std::tuple<std::string, std::string, bool>;

    virtual ~firmware_manager() = default;
    /// Throws std::bad_variant_access when the version is not a version_t.
    virtual offer update_offer(const property_value& device_version) const = 0;
    virtual bool is_current(const property_value& device_version) const = 0;
    virtual setup update_setup() const = 0;
    virtual std::unique_ptr<command_generator> update_commands(std::string_view folder,
                                                               const property_value& device_version,
                                                               setup& prepared) const = 0;
    virtual std::unique_ptr<command_generator> resume_update_commands(std::string_view file_path,
                                                                      const property_value& device_version,
                                                                      std::uint32_t& build_number) const = 0;
    /// The same for a family whose streams depend on what its set-up list
    /// found on the device: `context` is the one update_setup returned, after
    /// that list ran (null when there is none). By default it is not read.
    virtual std::unique_ptr<command_generator> resume_update_commands_in_context(
        std::string_view file_path, const property_value& device_version, std::uint32_t& build_number,
        firmware_update_context* /*context*/) const {
        return resume_update_commands(file_path, device_version, build_number);
    }
    virtual bool offers_update_on_connect() const { return true; }
    virtual bool requires_host_minimum_check() const { return false; }
    /// Sets `supported` (which must outlive the run) from the device's minimum host version.
    virtual std::unique_ptr<command_generator> host_minimum_version_commands(bool& supported) const {
        supported = false;
        return nullptr;
    }
};

/// Devices that download and install their own firmware.
class self_update_firmware_manager {
public:
    /// (update available, current version, new version).
    struct update_version_t {
        bool available = false;
        std::string current;
        std::string next;
    };

    virtual ~self_update_firmware_manager() = default;
    virtual std::unique_ptr<command_generator> get_verify_supports_self_update() = 0;
    virtual bool supports_self_update() const = 0;
    virtual std::unique_ptr<command_generator> check_for_update_commands(bool confirm) = 0;
    virtual update_version_t update_version() const = 0;
    virtual std::unique_ptr<command_generator> download_and_install_commands() = 0;
};

}  // namespace vyk
