#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/property_equality.h"

namespace vyk {

/// Observable view of one value owned elsewhere. Setting a different value
/// stores it and then calls every observer synchronously, on the setter's
/// thread, in registration order. There is no lock: a property is used from one
/// thread at a time, and observers that must work elsewhere post the work
/// themselves. Observers are never removed; they live as long as the property.
template <class T>
class basic_property {
public:
    using value_type = T;
    using observer_t = std::function<void(const T&)>;

    /// Views `*value`, which must outlive the property.
    explicit basic_property(T* value) noexcept : value_(value) {}
    virtual ~basic_property() = default;

    basic_property(const basic_property&) = delete;
    basic_property& operator=(const basic_property&) = delete;

    const T& get() const noexcept { return *value_; }

    /// Stores `v` and notifies when it differs from the current value (see
    /// property_values_equal); returns whether it did.
    bool set(T v) {
        if (property_values_equal(*value_, v)) {
            return false;
        }
        *value_ = std::move(v);
        notify();
        return true;
    }

    /// Stores `v` without comparing and notifies; for owners that must tell
    /// their observers even when nothing changed.
    void assign_and_notify(T v) {
        *value_ = std::move(v);
        notify();
    }

    /// Calls the observers that are registered when the call starts, each with
    /// its own copy of the value as it is at that moment. An observer appended
    /// meanwhile is called from the next notification on. An exception from an
    /// observer ends the notification and reaches the caller.
    void notify() {
        const std::size_t count = observers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const T copy = *value_;
            observers_[i](copy);
        }
    }

    void add_observer(observer_t observer) { observers_.push_back(std::move(observer)); }

    /// Appends and returns the stored observer (the reference stays valid for
    /// the life of the property).
    observer_t& emplace_observer(observer_t observer) { return observers_.emplace_back(std::move(observer)); }

    std::size_t observer_count() const noexcept { return observers_.size(); }

    /// The viewed storage; a record that is moved builds a new property over it.
    T* target() const noexcept { return value_; }

protected:
    /// The viewed storage, for owners that write it and then call notify().
    T& storage() noexcept { return *value_; }

private:
    // A deque keeps every stored observer in place while others are appended,
    // so an observer may register further observers while it runs.
    std::deque<observer_t> observers_;
    T* value_;
};

/// Observable property that owns its value.
template <class T>
class stored_basic_property : public basic_property<T> {
public:
    stored_basic_property() : basic_property<T>(&value_), value_() {}
    explicit stored_basic_property(T initial) : basic_property<T>(&value_), value_(std::move(initial)) {}

    /// Direct access to the owned value; whoever writes it calls notify().
    T& value() noexcept { return value_; }

private:
    T value_;
};

}  // namespace vyk
