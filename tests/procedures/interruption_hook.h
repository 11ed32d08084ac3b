#pragma once

#include <typeinfo>

#include "transport/device_connection_interruption_hook.h"

namespace vyk::testing {

/// The type of the installing function of a hook that does nothing, to tell
/// whether a procedure handed the connection a hook of its own.
inline const std::type_info& default_hook() {
    static const mini_pals::discovery_and_connection::device_connection_interruption_hook none;
    return none.install.target_type();
}

}  // namespace vyk::testing
