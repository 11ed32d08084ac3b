/*
 * Builds, checks and converts to and from JSON the entries of the recent-files list. Timestamps
 * are kept as 100-nanosecond ticks from the system clock but are stored in JSON as whole
 * milliseconds, so a round trip loses the part below a millisecond.
 */
#include "file_management/recent_file_entry.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

#include "file_management/ticks.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk {

std::int64_t current_tick_count() {
    using ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The returned view points into path, so make_recent_file_entry copies it into a string at once.
std::string_view project_name(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return name;
    const std::string_view stem = name.substr(0, dot);
    // Trace: for "dir/.vyk3" the stem is "", which has no character outside the set, so
    // find_first_not_of returns npos and ".vyk3" is kept whole.
    return stem.find_first_not_of(". \t\n\v\f\r") == std::string_view::npos ? name : stem;
}

recent_file_entry make_recent_file_entry(std::string_view path, const device_info& info) {
    return recent_file_entry{std::string(project_name(path)), std::string(path), current_tick_count(), info};
}

std::optional<std::string> recent_file_entry_fault(const recent_file_entry& entry) {
    // The limits count bytes, not characters, since size() is the byte length.
    if (entry.file_name.size() > longest_path) return "file_name longer than " + std::to_string(longest_path) + " bytes";
    if (entry.file_path.size() > longest_path) return "file_path longer than " + std::to_string(longest_path) + " bytes";
    for (const std::string* name : {&entry.info.brand_name, &entry.info.friendly_name, &entry.info.model_name,
                                    &entry.info.serial_number}) {
        if (name->size() > longest_name) return "a device text longer than " + std::to_string(longest_name) + " bytes";
    }
    return std::nullopt;
}

void to_json(nlohmann::json& j, const recent_file_entry& entry) {
    // Integer division truncates, so any ticks below a whole millisecond are dropped.
    j = nlohmann::json{{"file_name", entry.file_name},
                       {"file_path", entry.file_path},
                       {"info", entry.info},
                       {"last_access", entry.last_access / ticks_per_millisecond}};
}

void from_json(const nlohmann::json& j, recent_file_entry& entry) {
    // Filling a local and moving it in last means that a throw from any key leaves entry as it
    // was.
    recent_file_entry read;
    read.file_name = json_path(j.at("file_name"));
    read.file_path = json_path(j.at("file_path"));
    read.info = j.at("info").get<device_info>();
    // Whole milliseconds; refuse what would overflow the ticks.
    const auto ms = json_number<std::int64_t>(j.at("last_access"));
    read.last_access = ticks_from_milliseconds(ms, "last_access");
    entry = std::move(read);
}

}  // namespace vyk
