#pragma once

#include <cstdint>
#include <optional>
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

/// The name a project is shown by, from its path: the file name (the text
/// after the last '/', the only separator) less its final extension, that is
/// its last '.' and what follows: "Room.vyk3" and "Room.VYK3" are "Room",
/// "Room.vyk3.bak.vyk3" is "Room.vyk3.bak" and "Room." is "Room". A dot with
/// nothing but dots and blanks before it begins no extension: ".vyk3" and
/// " .vyk3" keep their whole name rather than show as nothing.
std::string_view project_name(std::string_view path);

/// An entry for `path` stamped now; its title is project_name(path).
recent_file_entry make_recent_file_entry(std::string_view path, const device_info& info);

/// What every entry of the list keeps, so that the list file stays small and
/// whatever the list writes it reads back: "file_name" and "file_path" of at
/// most longest_path bytes, the four device texts of at most longest_name
/// bytes (runtime/json_text.h), and a "last_access" whose ticks fit 64 bits.
/// The rule the entry breaks, or nothing.
std::optional<std::string> recent_file_entry_fault(const recent_file_entry& entry);

/// "last_access" is stored in whole milliseconds.
void to_json(nlohmann::json& j, const recent_file_entry& entry);
/// "last_access" must be a whole number (json_number); an entry that breaks
/// recent_file_entry_fault's rules is refused (std::length_error). `entry` is
/// only assigned when the whole object was read.
void from_json(const nlohmann::json& j, recent_file_entry& entry);

}  // namespace vyk
