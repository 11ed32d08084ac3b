#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "transport/device_connection_interruption_hook.h"

namespace vyk {

/// Carries the user's cancel, pause and resume into a procedure's worker. The
/// worker polls it at check points (`check`) and leaves through the two
/// exceptions it raises; a wait of the worker installs a hook that the requests
/// call, so that they can end the wait.
///
/// Every operation holds the token's mutex for its whole duration, and the hook
/// runs under it: a hook must return quickly and must not call the token.
class progress_token {
public:
    enum class state : std::int32_t { idle = 0, running = 1, canceled = 2, paused = 3, blocking = 4, finished = 5 };

    /// Raised at a check point after a cancel (and by `finish` when the task may
    /// not end well). Deliberately no std::exception: a handler of those must
    /// not swallow it.
    struct canceled {};
    /// Raised at a check point after a pause.
    struct paused {};

    progress_token() = default;
    progress_token(const progress_token&) = delete;
    progress_token& operator=(const progress_token&) = delete;

    /// idle -> running; false (and nothing changes) in any other state.
    bool start();
    /// running, paused or blocking -> canceled, calling the hook; false otherwise.
    bool cancel();
    /// running -> paused, calling the hook; nothing otherwise.
    void pause();
    /// paused or blocking -> running, calling the hook; nothing otherwise.
    void resume();
    /// As `resume`, but raises `canceled` in any other state.
    void resume_or_throw();
    /// running or paused -> finished; raises `canceled` in any other state, so a
    /// canceled task never reports success.
    void finish();
    /// -> idle, without a hook.
    void reset();
    /// Raises `canceled` in canceled and `paused` in paused.
    void check() const;
    /// As `check`; then `f` becomes the hook and running becomes blocking. When
    /// the check raises, the hook is left as it was.
    void begin_blocking(std::function<void()> f);
    /// Empties the hook, then as `check`.
    void end_blocking();
    /// `f` becomes the hook, then as `check` (the hook stays set when it raises).
    void set_interrupt(std::function<void()> f);
    /// A hook for a device connection: its install is `set_interrupt`, its
    /// remove `end_blocking`, both on this token, which must outlive it.
    mini_pals::discovery_and_connection::device_connection_interruption_hook make_hook();

    state get_state() const;

private:
    void check_locked() const;
    void call_hook() const;

    mutable std::mutex mutex_;
    state state_ = state::idle;
    std::function<void()> hook_;
};

}  // namespace vyk
