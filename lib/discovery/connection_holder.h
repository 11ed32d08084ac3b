#pragma once

#include "device/target_profile.h"
#include "discovery/property_container.h"
#include "runtime/dispatcher.h"
#include "transport/connection_helper.h"

namespace vyk {

/// The shared state of one connected device: every procedure that works on the
/// device and the user interface hold it by shared pointer. Destroying the last
/// reference destroys the engine, which closes the connection.
struct connection_holder {
    /// The dispatcher that delivered the connection; the procedures over the
    /// device report through it. Not owned. Must stay the first member.
    dispatcher_t* dispatcher = nullptr;
    /// The cache of the device's properties.
    property_container properties;
    /// The command engine over the open connection.
    connection_helper engine;
    /// The device's profile (static, not owned).
    const target_profile* profile = nullptr;
};

}  // namespace vyk
