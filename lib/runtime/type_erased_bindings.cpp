/*
 * Implements the bool, text and real settings. Each constructor passes the label and enabled flag
 * to the base and builds the value property over the creator's field pointer. Each accept hands
 * the handler that binding's own properties, so the consumer edits the setting through them.
 * set_value_descriptor changes a real setting's range and then its value, in that order.
 */
#include "runtime/type_erased_bindings.h"

#include <utility>

namespace vyk {

basic_bool_type_erased_binding::basic_bool_type_erased_binding(std::string label, bool* field, bool enabled)
    : type_erased_binding(std::move(label), enabled), value(field) {}

void basic_bool_type_erased_binding::accept(type_erased_bind_handler& handler) {
    handler.handle_bool(label, enabled, value);
}

basic_text_type_erased_binding::basic_text_type_erased_binding(std::string label, std::string* field, bool enabled,
                                                               std::uint64_t max_length)
    : type_erased_binding(std::move(label), enabled), value(field), length{0, max_length, 1} {}

void basic_text_type_erased_binding::accept(type_erased_bind_handler& handler) {
    handler.handle_text(label, enabled, value, length);
}

basic_real_t_type_erased_binding::basic_real_t_type_erased_binding(std::string label, double* field,
                                                                   value_descriptor_t<double> range,
                                                                   std::function<std::string(double)> formatter,
                                                                   bool enabled)
    : type_erased_binding(std::move(label), enabled),
      value(field),
      descriptor(range),
      formatter(std::move(formatter)) {}

void basic_real_t_type_erased_binding::accept(type_erased_bind_handler& handler) {
    // Real settings always go to the formatted handler operation, with the formatter stored at
    // construction, and never to handle_real.
    handler.handle_real_formatted(label, enabled, value, descriptor, formatter);
}

void set_value_descriptor(basic_real_t_type_erased_binding& binding, value_descriptor_t<double> range, double v) {
    // The range is set before the value, so an observer of the value that reads the descriptor
    // already sees the new range.
    binding.descriptor.set(range);
    binding.value.assign_and_notify(v);
}

}  // namespace vyk
