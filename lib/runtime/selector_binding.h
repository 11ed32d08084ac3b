#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base_binding.h"
#include "runtime/basic_property.h"
#include "runtime/basic_property_shim.h"

namespace vyk {

namespace detail {

/// Order used to pick a replacement value from a new allowed list:
/// enumerations compare as unsigned numbers, everything else by std::less.
template <class T>
bool selector_less(const T& a, const T& b) {
    if constexpr (std::is_enum_v<T>) {
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        return static_cast<U>(a) < static_cast<U>(b);
    } else {
        return std::less<T>{}(a, b);
    }
}

}  // namespace detail

/// A value that must be one of a list of allowed values, with the index view
/// that a list-selector row edits.
template <class T>
class selector_binding : public base_binding<selector_binding<T>> {
public:
    using values_source_t = std::function<std::vector<T>()>;

    selector_binding(T* field, values_source_t source)
        : value(field), values(source()), index(&value, &values), values_source(std::move(source)) {}

    /// Observers stay behind with the moved-from record: the new record views
    /// the same field, takes over the list and binds a fresh index view.
    selector_binding(selector_binding&& other)
        : base_binding<selector_binding<T>>(),
          value(other.value.target()),
          values(std::move(other.values.value())),
          index(&value, &values),
          values_source(std::move(other.values_source)) {}

    selector_binding(const selector_binding&) = delete;
    selector_binding& operator=(const selector_binding&) = delete;
    selector_binding& operator=(selector_binding&&) = delete;

    /// Replaces the allowed values and moves the bound value onto the list:
    /// the first allowed value not below the current one, or the last when all
    /// are below it. Both the list's and the value's observers are notified even
    /// when nothing changed. An empty list keeps the current value, which is
    /// then shown as not selected.
    void set_values(std::vector<T> list) {
        T chosen = value.get();
        if (!list.empty()) {
            chosen = list.back();
            for (const T& candidate : list) {
                if (!detail::selector_less(candidate, value.get())) {
                    chosen = candidate;
                    break;
                }
            }
        }
        values.assign_and_notify(std::move(list));
        value.assign_and_notify(std::move(chosen));
    }

    basic_property<T> value;
    stored_basic_property<std::vector<T>> values;
    basic_property_shim<T> index;
    values_source_t values_source;
};

namespace bind_helper {

/// A selector over `field` whose values_source returns a copy of `allowed`.
template <class T>
selector_binding<T> bind_selector(T* field, std::vector<T>&& allowed) {
    return selector_binding<T>(field, [list = std::move(allowed)] { return list; });
}

}  // namespace bind_helper

}  // namespace vyk
