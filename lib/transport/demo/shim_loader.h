#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "pals/file_functions.h"

namespace vyk::device_shim {

/// Full path of a demo configuration file in the log folder.
std::string shim_config_path(const std::string& file_name);

/// Writes `default_config` as compact JSON over the file; false when it cannot be written.
bool write_default_config(const std::string& path, const nlohmann::json& default_config);

/// Logs that the file could not be opened and a default one is being created.
void log_missing_config(const std::string& path);

/// Logs that no configuration file could be created at all.
void log_uncreatable_config();

/// The loading flow shared by every family: open the configuration file in the log
/// folder, creating it from the defaults when it is missing; construct the device;
/// when the file is unusable (not a JSON object, a value that is not a text),
/// replace it with the defaults and construct once more. Returns empty when no
/// usable configuration could be obtained.
/// `construct` is called as construct(path, std::istream&&) and returns the device.
template <class Shim, class Construct>
std::unique_ptr<Shim> load_shim(const std::string& file_name, const nlohmann::json& default_config,
                                Construct&& construct) {
    const std::string path = shim_config_path(file_name);
    // Only a regular file is read: a FIFO or a device in its place is
    // refused (no configuration) instead of blocking the caller.
    auto file = mini_pals::read_regular_file(path);
    if (file.failure == mini_pals::read_failure::missing) {
        log_missing_config(path);
        write_default_config(path, default_config);
        file = mini_pals::read_regular_file(path);
        if (!file) {
            log_uncreatable_config();
            return {};
        }
    }
    if (!file) {
        return {};
    }
    try {
        return construct(path, std::istringstream(file.bytes));
    } catch (const std::exception&) {
    }
    write_default_config(path, default_config);
    const auto again = mini_pals::read_regular_file(path);
    if (!again) {
        return {};
    }
    try {
        return construct(path, std::istringstream(again.bytes));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vyk::device_shim
