/*
 * Turns a property_value into text and compares two values. Both functions visit the held
 * alternative and pick the handling for each type at compile time with if constexpr.
 */
#include "device/property_value.h"

#include <type_traits>

#include <fmt/format.h>

#include "runtime/join_text.h"
#include "runtime/property_equality.h"

namespace vyk {

std::string property_value_to_string(const property_value& value) {
    // Throws the same exception std::visit would raise, but before any visiting starts.
    if (value.valueless_by_exception()) {
        throw std::bad_variant_access();
    }
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return join_strings(v);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                return join_numbers(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, version_t>) {
                return to_string(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "1" : "0";
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int>) {
                return fmt::format("{}", v);
            } else {
                // Reached only for invalid_property and monostate, and both print as an empty
                // string.
                return {};
            }
        },
        value);
}

bool property_value_equals(const property_value& a, const property_value& b) {
    if (a.valueless_by_exception() || b.valueless_by_exception()) {
        throw std::bad_variant_access();
    }
    // Different alternatives never compare equal; for example int 1 and double 1.0 (indexes 7 and
    // 6) differ. This check also guarantees that the std::get below cannot throw.
    if (a.index() != b.index()) {
        return false;
    }
    return std::visit(
        [&b](const auto& left) -> bool {
            using T = std::decay_t<decltype(left)>;
            const T& right = std::get<T>(b);
            // Two invalid values differ even from each other, so a property still holding
            // invalid_property never matches any value here.
            if constexpr (std::is_same_v<T, invalid_property>) {
                return false;
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, version_t>) {
                return left == right;
            } else {
                return property_values_equal(left, right);
            }
        },
        a);
}

}  // namespace vyk
