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

/// Runs `wait` with `wake` installed through `hook`, and removes it again
/// however the wait ended. The hook's install raises when the wait must not
/// even begin (a cancel or pause came first); its remove raises when one ended
/// the wait, and that wins over the wait's own failure. `wake` is called from
/// another thread, under the hook owner's lock: it must only end the wait.
inline void run_interruptible(const device_connection_interruption_hook& hook, std::function<void()> wake,
                              const std::function<void()>& wait) {
    hook.install(std::move(wake));
    try {
        wait();
    } catch (...) {
        hook.remove();
        throw;
    }
    hook.remove();
}

}  // namespace vyk::mini_pals::discovery_and_connection
