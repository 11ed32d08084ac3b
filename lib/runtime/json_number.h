#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace vyk {

/// A JSON number as T, refused unless T holds it exactly. The library's own
/// conversions cast: a negative number wraps into an unsigned type, a 64-bit
/// value is cut to the narrower type, and a floating-point value outside the
/// target's range is undefined behaviour. Every reader of numbers in the files
/// goes through this instead.
///
/// - Anything but a number (a boolean too) fails with the library's type
///   error 302 "type must be number, but is " plus the type name.
/// - Integer targets: the value must lie in T's range (std::out_of_range) and
///   be whole (std::invalid_argument; 3.0 is whole, 2.5 is not).
/// - Floating-point targets: the value must be finite and within T's range
///   (std::out_of_range); a double keeps every finite JSON number.
template <class T>
T json_number(const nlohmann::json& j) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a numeric target type");
    if (!j.is_number()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + j.type_name(),
                                                 &j);
    }
    // The text of the number; an infinity (from a literal such as 1e400) would
    // otherwise show as null.
    const auto shown = [&j] {
        if (j.is_number_float() && !std::isfinite(j.get<double>())) {
            return std::string(j.get<double>() > 0 ? "inf" : "-inf");
        }
        return j.dump();
    };
    const auto out_of_range = [&shown] { return std::out_of_range("number out of range: " + shown()); };
    if constexpr (std::is_floating_point_v<T>) {
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
            throw out_of_range();
        }
        return static_cast<T>(v);
    } else {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (!std::in_range<T>(v)) {
                throw out_of_range();
            }
            return static_cast<T>(v);
        }
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<T>(v)) {
                throw out_of_range();
            }
            return static_cast<T>(v);
        }
        const double v = j.get<double>();
        if (!std::isfinite(v)) {
            throw out_of_range();
        }
        if (v != std::trunc(v)) {
            throw std::invalid_argument("number is not a whole number: " + shown());
        }
        // Both bounds are powers of two (or zero), so they are exact in a double:
        // [min, max + 1) holds exactly the whole values that T can represent.
        constexpr double upper = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
        constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
        if (!(v >= lower && v < upper)) {
            throw out_of_range();
        }
        return static_cast<T>(v);
    }
}

}  // namespace vyk
