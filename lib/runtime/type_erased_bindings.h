#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_property_shim.h"
#include "runtime/type_erased_binding.h"

namespace vyk {

/// An on/off setting over a bool owned by the creator.
class basic_bool_type_erased_binding final : public type_erased_binding {
public:
    basic_bool_type_erased_binding(std::string label, bool* field, bool enabled = true);
    void accept(type_erased_bind_handler& handler) override;

    basic_property<bool> value;
};

/// A text setting over a string owned by the creator, with a maximum length.
class basic_text_type_erased_binding final : public type_erased_binding {
public:
    basic_text_type_erased_binding(std::string label, std::string* field, bool enabled, std::uint64_t max_length);
    void accept(type_erased_bind_handler& handler) override;

    basic_property<std::string> value;
    length_descriptor_t length;
};

/// A real-number setting with a range and a text form of its values.
class basic_real_t_type_erased_binding final : public type_erased_binding {
public:
    basic_real_t_type_erased_binding(std::string label, double* field, value_descriptor_t<double> range,
                                     std::function<std::string(double)> formatter, bool enabled = true);
    void accept(type_erased_bind_handler& handler) override;

    basic_property<double> value;
    stored_basic_property<value_descriptor_t<double>> descriptor;
    std::function<std::string(double)> formatter;
};

/// Replaces the range of a real setting (notifying only when it changed) and
/// then always stores `v` and notifies the value's observers.
void set_value_descriptor(basic_real_t_type_erased_binding& binding, value_descriptor_t<double> range, double v);

/// A choice among enumerated values, shown as an index into the allowed list
/// with one display name per value. A current value that is not allowed (an
/// unexpected device reply) is kept and shown as not selected.
template <class T>
class basic_ranged_type_erased_binding final : public type_erased_binding {
public:
    basic_ranged_type_erased_binding(std::string label, T* field, std::vector<T>&& allowed,
                                     std::vector<std::string>&& display_names, bool enabled = true)
        : type_erased_binding(std::move(label), enabled),
          value(field),
          values(std::move(allowed)),
          index(&value, &values),
          names(std::move(display_names)) {}

    void accept(type_erased_bind_handler& handler) override { handler.handle_ranged(label, enabled, index, names); }

    basic_property<T> value;
    stored_basic_property<std::vector<T>> values;
    basic_property_shim<T> index;
    stored_basic_property<std::vector<std::string>> names;
};

}  // namespace vyk
