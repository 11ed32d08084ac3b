#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/base_binding.h"
#include "runtime/basic_property.h"
#include "runtime/value_descriptor.h"

namespace vyk {

/// A number that moves within a range on a step grid; the range is produced on
/// demand by descriptor_source and published in `descriptor`.
template <class T>
class range_binding : public base_binding<range_binding<T>> {
    static_assert(std::is_same_v<T, unsigned> || std::is_same_v<T, double>,
                  "range bindings hold unsigned or double values");

public:
    using descriptor_t = value_descriptor_t<T>;
    using descriptor_source_t = std::function<descriptor_t()>;

    /// A constant range: descriptor_source returns `descriptor`.
    range_binding(T* field, descriptor_t descriptor)
        : value(field), descriptor(descriptor), descriptor_source([descriptor] { return descriptor; }) {}

    /// `initial` is what `source` returns at this moment.
    range_binding(T* field, descriptor_t initial, descriptor_source_t source)
        : value(field), descriptor(initial), descriptor_source(std::move(source)) {}

    /// Observers stay behind with the moved-from record; the new record starts
    /// with empty observer lists over the same field.
    range_binding(range_binding&& other)
        : base_binding<range_binding<T>>(),
          value(other.value.target()), descriptor(other.descriptor.get()), descriptor_source(std::move(other.descriptor_source)) {}

    range_binding(const range_binding&) = delete;
    range_binding& operator=(const range_binding&) = delete;
    range_binding& operator=(range_binding&&) = delete;

    /// Asks descriptor_source for the range, publishes it and moves the value
    /// into it: above max gives max, below min gives min, otherwise down to the
    /// grid point at or below it. Both observer lists are notified on every
    /// call, even when nothing changed. A step of 0 means no grid.
    void update_descriptor() {
        const descriptor_t d = descriptor_source();
        const T next = fit(value.get(), d);
        descriptor.assign_and_notify(d);
        value.assign_and_notify(next);
    }

    /// The value that `v` becomes inside `d` (NaN becomes min).
    static T fit(T v, const descriptor_t& d) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(v)) {
                return d.min;
            }
        }
        if (v > d.max) {
            return d.max;
        }
        if (v < d.min) {
            return d.min;
        }
        if (!(d.step > T{})) {
            return v;
        }
        if constexpr (std::is_same_v<T, unsigned>) {
            return d.min + (v - d.min) / d.step * d.step;
        } else {
            return d.min + std::floor((v - d.min) / d.step) * d.step;
        }
    }

    basic_property<T> value;
    stored_basic_property<descriptor_t> descriptor;
    descriptor_source_t descriptor_source;
};

}  // namespace vyk
