#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/type_erased_bindings.h"

namespace vyk {

/// "Number of positions": a choice of 5 to 10 over `count`.
std::unique_ptr<basic_ranged_type_erased_binding<std::size_t>> make_number_of_positions_binding(std::size_t& count,
                                                                                                 bool enabled);

/// An on/off row over `value`, labelled with the name of a speaker or a
/// speaker combination.
template <class Named>
std::unique_ptr<basic_bool_type_erased_binding> make_bool_binding(bool& value, const Named& object, bool enabled) {
    return std::make_unique<basic_bool_type_erased_binding>(std::string(object.name()), &value, enabled);
}

}  // namespace vyk
