#pragma once

#include "runtime/property_equality.h"

namespace vyk {

/// A range on a step grid: {min, max, step}.
template <class T>
struct value_descriptor_t {
    T min{};
    T max{};
    T step{};
};

namespace detail {

template <class T>
struct property_equality<value_descriptor_t<T>> {
    static bool equal(const value_descriptor_t<T>& a, const value_descriptor_t<T>& b) {
        return property_values_equal(a.min, b.min) && property_values_equal(a.max, b.max) &&
               property_values_equal(a.step, b.step);
    }
};

}  // namespace detail

}  // namespace vyk
