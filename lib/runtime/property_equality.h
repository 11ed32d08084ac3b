#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace vyk {

/// Equality that observable properties use to decide whether a new value is a
/// change. Integral, enumeration and pointer values compare by value (model
/// singletons therefore by identity). Floating-point values compare
/// numerically, except that NaN equals NaN and differs from every number, so a
/// property that once held NaN can be set to a number again.
template <class T>
bool property_values_equal(const T& a, const T& b);

namespace detail {

template <class T>
struct property_equality {
    static bool equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) || std::isnan(b)) {
                return std::isnan(a) && std::isnan(b);
            }
            return !(a < b) && !(b < a);
        } else {
            return a == b;
        }
    }
};

template <class T, class A>
struct property_equality<std::vector<T, A>> {
    static bool equal(const std::vector<T, A>& a, const std::vector<T, A>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!property_values_equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace detail

template <class T>
bool property_values_equal(const T& a, const T& b) {
    return detail::property_equality<T>::equal(a, b);
}

}  // namespace vyk
