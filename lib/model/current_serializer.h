#pragma once

#include <mutex>

#include "model/target_profile_serializer.h"

namespace vyk {

/// Guards the current serializer. A project read holds it from start to end;
/// the name readers it calls lock it again on the same thread.
extern std::recursive_mutex serializer_mutex;

/// The lookups names in JSON are resolved through: the device profile of the
/// file being read, or null for the static lookups of the model objects.
void set_current_serializer(const target_profile_serializer* serializer);
const target_profile_serializer* current_serializer();

}  // namespace vyk
