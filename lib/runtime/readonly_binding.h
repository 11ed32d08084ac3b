#pragma once

#include <functional>
#include <utility>

#include "runtime/base_binding.h"
#include "runtime/basic_property.h"

namespace vyk {

/// A value shown but not edited (a distance with its unit, a phase), kept as
/// an observable property and recomputed by value_source when its inputs
/// change.
template <class T>
class readonly_binding : public base_binding<readonly_binding<T>> {
public:
    readonly_binding(T initial, std::function<T()> source) : value(std::move(initial)), value_source(std::move(source)) {}

    /// Observers stay behind with the moved-from record.
    readonly_binding(readonly_binding&& other)
        : base_binding<readonly_binding<T>>(),
          value(std::move(other.value.value())), value_source(std::move(other.value_source)) {}

    readonly_binding(const readonly_binding&) = delete;
    readonly_binding& operator=(const readonly_binding&) = delete;
    readonly_binding& operator=(readonly_binding&&) = delete;

    /// Recomputes the value; notifies when it changed.
    bool update() { return value.set(value_source()); }

    stored_basic_property<T> value;
    std::function<T()> value_source;
};

}  // namespace vyk
