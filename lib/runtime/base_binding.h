#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/basic_property.h"
#include "runtime/debounce_handler.h"
#include "runtime/worker_threadpool.h"

namespace vyk {

/// Base of the binding records; B is the record itself, whose member `value`
/// is the bound property.
template <class B>
class base_binding {
public:
    /// Runs `handler(value)` on `pool` after the bound value changes, debounced
    /// (see debounce_handler): one run at a time, the last one on the last
    /// value. The value reaches the run as the change handed it over, so the
    /// handler must not read this record itself. Nothing runs now; the handler
    /// stays attached as long as the value property, and a run still queued
    /// when the property goes does nothing.
    template <debounce_executor Pool, class F>
    void set_changed_handler(Pool& pool, F&& handler) {
        auto& property = static_cast<B&>(*this).value;
        using T = typename std::remove_reference_t<decltype(property)>::value_type;
        property.add_observer(make_debounce_handler<T>(pool, std::forward<F>(handler)));
    }

protected:
    base_binding() = default;
    ~base_binding() = default;
    base_binding(const base_binding&) = default;
    base_binding& operator=(const base_binding&) = default;

private:
    template <class T, class G, debounce_executor Pool>
    static std::function<void(const T&)> make_debounce_handler(Pool& pool, G&& handler) {
        return make_debounced_observer<T>(pool, std::forward<G>(handler));
    }
};

/// A plain bound value (a switch, a name): the property over a model field.
template <class T>
class binding : public base_binding<binding<T>> {
public:
    explicit binding(T* field) : value(field) {}

    /// Observers stay behind with the moved-from record; the new record views
    /// the same field.
    binding(binding&& other) : base_binding<binding<T>>(), value(other.value.target()) {}

    binding(const binding&) = delete;
    binding& operator=(const binding&) = delete;
    binding& operator=(binding&&) = delete;

    basic_property<T> value;
};

}  // namespace vyk
