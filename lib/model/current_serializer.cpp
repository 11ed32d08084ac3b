/*
 * Keeps the process-wide serializer pointer behind the recursive mutex. A reader that holds the
 * lock through a whole project read therefore sees one value, and both accessors lock it on entry.
 */
#include "model/current_serializer.h"

namespace vyk {

std::recursive_mutex serializer_mutex;

namespace {
const target_profile_serializer* current = nullptr;  // guarded by serializer_mutex
}

void set_current_serializer(const target_profile_serializer* serializer) {
    std::lock_guard lock(serializer_mutex);
    current = serializer;
}

const target_profile_serializer* current_serializer() {
    std::lock_guard lock(serializer_mutex);
    return current;
}

}  // namespace vyk
