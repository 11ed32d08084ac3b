#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace vyk {

/// The longest name any file may give anything: a device, a speaker profile, a
/// zone, a curve, a program version. Names are shown in lists, sent to devices
/// and copied into the recent list and the auto-save, so a file cannot be let
/// to hand in one of hundreds of megabytes; 256 bytes hold every name a device
/// or a user gives (64 characters of any script) with room to spare.
inline constexpr std::size_t longest_name = 256;

/// The longest path a file may name (a folder or a project file): the Linux
/// limit of a path, PATH_MAX.
inline constexpr std::size_t longest_path = 4096;

/// A JSON string of at most `limit` bytes. Anything but a string fails with
/// the library's type error 302 "type must be string, but is " plus the type
/// name; a longer string with std::length_error naming `what`.
inline std::string json_text(const nlohmann::json& j, std::size_t limit, const char* what) {
    if (!j.is_string()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be string, but is ") + j.type_name(),
                                                 &j);
    }
    const auto& text = j.get_ref<const std::string&>();
    if (text.size() > limit) {
        throw std::length_error(std::string(what) + " longer than " + std::to_string(limit) + " bytes");
    }
    return text;
}

/// A name (json_text within longest_name).
inline std::string json_name(const nlohmann::json& j) { return json_text(j, longest_name, "name"); }

/// A path (json_text within longest_path).
inline std::string json_path(const nlohmann::json& j) { return json_text(j, longest_path, "path"); }

}  // namespace vyk
