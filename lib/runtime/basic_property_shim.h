#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "runtime/basic_property.h"

namespace vyk {

/// Shows a value as its position in a list of allowed values, which is what a
/// list-selector row edits. The stored int is the selected index; writing an
/// index writes the allowed value at that position into the source, and a new
/// source value moves the index. A source value that is not in the list is
/// kept as it is and shown as `no_selection`.
template <class T>
class basic_property_shim : public stored_basic_property<int> {
public:
    static constexpr int no_selection = -1;

    /// Index 0 and an empty copy, then bind_values().
    basic_property_shim(basic_property<T>* source, stored_basic_property<std::vector<T>>* values_property)
        : stored_basic_property<int>(0), source_(source), values_property_(values_property) {
        bind_values();
    }

    basic_property_shim(const basic_property_shim&) = delete;
    basic_property_shim& operator=(const basic_property_shim&) = delete;

    /// The view's own copy of the allowed values.
    const std::vector<T>& values() const noexcept { return values_; }

    /// Position of `v` in the view's copy, or no_selection.
    int position_of(const T& v) const {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (property_values_equal(values_[i], v)) {
                return static_cast<int>(i);
            }
        }
        return no_selection;
    }

private:
    /// Registers the three synchronising observers and sets the index from the
    /// source, notifying only when it differs from 0.
    void bind_values() {
        // A new allowed list replaces the copy; the index follows at the next
        // notification of the source.
        values_property_->add_observer([this](const std::vector<T>& list) { values_ = list; });
        values_ = values_property_->get();

        // The view's own first observer: a selected index writes its value.
        add_observer([this](const int& index) {
            if (index == no_selection && position_of(source_->get()) == no_selection) {
                return;  // shows a source value that is not in the list
            }
            if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) {
                throw std::out_of_range("invalid vector subscript");
            }
            const T& chosen = values_[static_cast<std::size_t>(index)];
            if (!property_values_equal(chosen, source_->get())) {
                source_->assign_and_notify(chosen);
            }
        });

        source_->add_observer([this](const T& v) { follow(v); });
        follow(source_->get());
    }

    void follow(const T& v) {
        const int index = position_of(v);
        if (index != get()) {
            value() = index;
            notify();
        }
    }

    basic_property<T>* source_;
    std::vector<T> values_;
    stored_basic_property<std::vector<T>>* values_property_;
};

}  // namespace vyk
