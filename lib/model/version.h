#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyk {

/// A version "x.y.z": three unsigned 32-bit numbers, ordered lexicographically.
struct version_t {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;

    /// Parses exactly three '.'-separated decimal components (a trailing '.' or
    /// a terminating NUL counted in the view is accepted). Throws
    /// std::invalid_argument "version strings must have format x.y.z".
    static version_t parse(std::string_view text);

    /// Consumes one component and its '.' from the front of `view`.
    static std::uint32_t parse_component(std::string_view& view);

    friend bool operator==(const version_t&, const version_t&) = default;
    friend auto operator<=>(const version_t&, const version_t&) = default;
};

std::string to_string(const version_t& version);

}  // namespace vyk
