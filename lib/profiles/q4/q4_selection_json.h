#pragma once

// Reading and writing the selections in a stored context, apart from
// q4_selections.h so that the many files that include that one do not parse
// the JSON library.

#include <string>

#include <nlohmann/json.hpp>

#include "profiles/q4/q4_selections.h"

namespace vyk::q4_priv {

/// Reads the selection stored under its key in `values`: unset when `values`
/// is not an object or lacks the key, or when the text matches no option. A
/// value that is not a string raises the JSON library's type error.
template <q4_selection E>
void read_selection_text(const nlohmann::json& values, E& result) {
    const char* key = selection_traits<E>::json_key;
    if (!values.is_object() || !values.contains(key)) {
        result = unset_value<E>();
        return;
    }
    result = selection_from_text<E>(values.at(key).template get<std::string>());
}

/// Writes the option text under the selection's key; an unset selection is not
/// written at all.
template <q4_selection E>
void write_selection_text(nlohmann::json& values, E value) {
    if (has_option(value)) {
        values[selection_traits<E>::json_key] = option_text(value);
    }
}

}  // namespace vyk::q4_priv
