#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_property.h"
#include "runtime/value_descriptor.h"

namespace vyk {

/// Maximum length of a text setting, handed to the row as {0, maximum, 1}.
using length_descriptor_t = value_descriptor_t<std::uint64_t>;

/// Turns each device setting into whatever the consumer shows for it (a
/// settings row, a line of a review list). Every property handed over belongs
/// to the binding and lives as long as it.
class type_erased_bind_handler {
public:
    virtual ~type_erased_bind_handler() = default;

    virtual void handle_static_text(basic_property<std::string>& label, basic_property<bool>& enabled) = 0;
    virtual void handle_real(basic_property<std::string>& label, basic_property<bool>& enabled,
                             basic_property<double>& value,
                             basic_property<value_descriptor_t<double>>& descriptor) = 0;
    virtual void handle_real_formatted(basic_property<std::string>& label, basic_property<bool>& enabled,
                                       basic_property<double>& value,
                                       basic_property<value_descriptor_t<double>>& descriptor,
                                       std::function<std::string(double)> formatter) = 0;
    virtual void handle_ranged(basic_property<std::string>& label, basic_property<bool>& enabled,
                               basic_property<int>& index, basic_property<std::vector<std::string>>& names) = 0;
    virtual void handle_bool(basic_property<std::string>& label, basic_property<bool>& enabled,
                             basic_property<bool>& value) = 0;
    virtual void handle_text(basic_property<std::string>& label, basic_property<bool>& enabled,
                             basic_property<std::string>& value, const length_descriptor_t& length) = 0;
};

/// One editable device setting whose kind (text, on/off, real, enumerated
/// choice) the consumer learns only through accept(). Owners hold bindings as
/// owning pointers to this base.
class type_erased_binding {
public:
    virtual ~type_erased_binding() = default;
    /// Calls the one handler operation of this binding's kind.
    virtual void accept(type_erased_bind_handler& handler) = 0;

    type_erased_binding(const type_erased_binding&) = delete;
    type_erased_binding& operator=(const type_erased_binding&) = delete;

    stored_basic_property<std::string> label;
    stored_basic_property<bool> enabled;

protected:
    type_erased_binding(std::string label_text, bool enabled_flag)
        : label(std::move(label_text)), enabled(enabled_flag) {}
};

}  // namespace vyk
