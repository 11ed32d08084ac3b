#pragma once

#include <functional>

namespace vyk::mini_pals::discovery_and_connection {

/// Lets a blocking transport step be interrupted: the first function installs a
/// callback to call when the waiting must end, the second removes it. The default
/// hook does nothing.
struct device_connection_interruption_hook {
    std::function<void(std::function<void()>)> install = [](std::function<void()>) {};
    std::function<void()> remove = [] {};
};

}  // namespace vyk::mini_pals::discovery_and_connection
