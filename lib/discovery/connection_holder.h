#pragma once

#include <utility>

#include "device/target_profile.h"
#include "discovery/passcode_manager.h"
#include "discovery/property_container.h"
#include "runtime/dispatcher.h"
#include "transport/connection_helper.h"

namespace vyk {

/// The shared state of one connected device: every procedure that works on the
/// device and the user interface hold it by shared pointer. Destroying the last
/// reference destroys the engine, which closes the connection. Not changed
/// after construction, apart from what the engine and the cache do while the
/// one procedure that uses them at a time runs.
struct connection_holder {
    connection_holder(dispatcher_t* dispatcher_, property_container properties_, connection_helper engine_,
                      const target_profile* profile_, bool demo_ = false, passcode_manager* passcode_ = nullptr)
        : dispatcher(dispatcher_),
          properties(std::move(properties_)),
          engine(std::move(engine_)),
          profile(profile_),
          demo(demo_),
          passcode(passcode_) {}

    /// The dispatcher that delivered the connection; the procedures over the
    /// device report through it. Not owned. Must stay the first member.
    dispatcher_t* dispatcher = nullptr;
    /// The cache of the device's properties, holding what the connection's
    /// checks read (the firmware version, say).
    property_container properties;
    /// The command engine over the open connection. Its reconnect commands are
    /// the passcode manager when the device has one.
    connection_helper engine;
    /// The device's profile (static, not owned).
    const target_profile* profile = nullptr;
    /// The device is a demo device.
    bool demo = false;
    /// The engine's reconnect commands when the device takes a passcode, else
    /// null. Owned by the engine.
    passcode_manager* passcode = nullptr;
};

}  // namespace vyk
