#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "model/target_profile_serializer.h"

namespace vyk::detail {

/// The first object whose name equals `name` exactly, else the object an
/// older name stands for; throws lookup_error with `message` when neither.
template <class T, class Range>
const T* find_by_name(std::string_view name, const Range& objects,
                      std::initializer_list<std::pair<std::string_view, const T*>> older_names, const char* message) {
    for (const T* object : objects) {
        if (object->name() == name) {
            return object;
        }
    }
    for (const auto& [older, object] : older_names) {
        if (older == name) {
            return object;
        }
    }
    throw target_profile_serializer::lookup_error(message, name);
}

}  // namespace vyk::detail
