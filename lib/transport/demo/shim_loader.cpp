/*
 * Holds the non-template helpers of the configuration loading flow: where a file lives, how the
 * defaults are written, and the two log messages load_shim emits.
 */
#include "transport/demo/shim_loader.h"

#include <fstream>

#include "pals/common/logger.h"
#include "pals/log_helper.h"

namespace vyk::device_shim {
namespace {

constinit logger_handle shim_loader_log{"SHIM"};

}  // namespace

std::string shim_config_path(const std::string& file_name) {
    return mini_pals::logging::log_directory_file(file_name);
}

bool write_default_config(const std::string& path, const nlohmann::json& default_config) {
    // Truncation replaces any earlier contents, so a damaged file is overwritten whole; binary
    // mode keeps the dump's bytes unchanged.
    std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) {
        return false;
    }
    out << default_config.dump();
    out.flush();
    // Checked after the flush, so a failed write returns false as well as a failed open.
    return static_cast<bool>(out);
}

void log_missing_config(const std::string& path) {
    VYK_LOG_INFO(shim_loader_log,
                 "could not open device shim configuration file at '{}'. Creating default configuration based on "
                 "file name.",
                 path);
}

void log_uncreatable_config() {
    VYK_LOG_ERROR(shim_loader_log, "Could not create device shim configuration file demo profile configuration");
}

}  // namespace vyk::device_shim
