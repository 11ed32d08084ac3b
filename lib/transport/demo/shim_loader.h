#pragma once

#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) {
        log_missing_config(path);
        write_default_config(path, default_config);
        in = std::ifstream(path, std::ios::in | std::ios::binary);
        if (!in) {
            log_uncreatable_config();
            return {};
        }
    }
    try {
        return construct(path, std::move(in));
    } catch (const std::exception&) {
    }
    in.close();
    write_default_config(path, default_config);
    std::ifstream again(path, std::ios::in | std::ios::binary);
    if (!again) {
        return {};
    }
    try {
        return construct(path, std::move(again));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vyk::device_shim
