#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "procedures/base/progress_token.h"
#include "runtime/dispatcher.h"

namespace vyk {

namespace detail {
struct handover_state;
// Posts `deliver` to the dispatcher and waits until it has run there, or until
// a cancel of `token` makes the worker give up; see dispatch_sync below.
void hand_over(dispatcher_t& dispatcher, progress_token& token, std::function<void()> deliver);
}  // namespace detail

/// Hands results to the user interface and waits until it has taken them: the
/// callback runs on the dispatcher thread with references to copies of the
/// arguments, and the worker goes on when it has returned (an exception it
/// raises reaches the worker).
///
/// A cancel ends the wait: the worker raises `progress_token::canceled`, and
/// the delivery, when it has not started yet, never happens. The callback and
/// the copies belong to the hand-over, not to the worker, so a delivery that
/// has started (for example one waiting for a busy GUI thread) stays valid
/// after the worker has gone. A pause does not end the wait; it takes effect
/// once the results are delivered. A task already canceled or paused leaves
/// by its exception before anything is handed over.
template <class... Params, class... Args>
void dispatch_sync(dispatcher_t& dispatcher, progress_token& token, const std::function<void(Params...)>& callback,
                   const Args&... args) {
    detail::hand_over(dispatcher, token, [callback, values = std::make_tuple(args...)]() mutable {
        std::apply(callback, values);
    });
}

/// Seen from inside a synchronous callback: the hand-over it runs for.
class handover_ticket {
public:
    /// The hand-over whose callback runs on the calling thread; elsewhere an
    /// empty ticket, which is never abandoned.
    static handover_ticket current();

    /// True once the worker has given up waiting for this hand-over.
    bool abandoned() const;

private:
    std::shared_ptr<detail::handover_state> state_;
};

/// Wraps a synchronous callback whose work must run on another thread, through
/// `run_sync` (for example the GUI context's): the work does nothing when that
/// thread gets to it only after the worker abandoned the hand-over, so a screen
/// that canceled never receives the late result.
template <class RunSync, class F>
auto hop_unless_abandoned(RunSync run_sync, F f) {
    return [run_sync = std::move(run_sync), f = std::move(f)](const auto&... args) {
        const handover_ticket ticket = handover_ticket::current();
        run_sync([&] {
            if (!ticket.abandoned()) {
                f(args...);
            }
        });
    };
}

}  // namespace vyk
