#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "file_management/device_info.h"

namespace vyk {

/// One line of the list of recently used project files.
struct recent_file_entry {
    std::string file_name;
    std::string file_path;
    /// 100-nanosecond ticks since 1970-01-01 00:00 UTC.
    std::int64_t last_access = 0;
    device_info info;

    bool operator==(const recent_file_entry&) const = default;
};

/// The system clock now, in 100-nanosecond ticks since 1970-01-01 UTC.
std::int64_t current_tick_count();

/// An entry for `path` stamped now; its title is the text after the last '/'
/// up to the first ".vyk3".
recent_file_entry make_recent_file_entry(std::string_view path, const device_info& info);

/// "last_access" is stored in whole milliseconds.
void to_json(nlohmann::json& j, const recent_file_entry& entry);
/// "last_access" must be a whole number (json_number); `entry` is only
/// assigned when the whole object was read.
void from_json(const nlohmann::json& j, recent_file_entry& entry);

}  // namespace vyk
