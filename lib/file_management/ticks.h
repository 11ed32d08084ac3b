#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace vyk {

/// Times are kept as 100-nanosecond ticks since 1970-01-01 UTC and written to
/// files as whole milliseconds.
inline constexpr std::int64_t ticks_per_millisecond = 10000;

/// The ticks of `ms` milliseconds read from the member `member` of a file;
/// throws std::out_of_range("<member> out of range") where they would not fit
/// 64 bits.
inline std::int64_t ticks_from_milliseconds(std::int64_t ms, const std::string& member) {
    constexpr auto limit = std::numeric_limits<std::int64_t>::max() / ticks_per_millisecond;
    if (ms > limit || ms < -limit) {
        throw std::out_of_range(member + " out of range");
    }
    return ms * ticks_per_millisecond;
}

}  // namespace vyk
