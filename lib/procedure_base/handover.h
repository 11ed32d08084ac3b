#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "procedure_base/progress_token.h"
#include "runtime/dispatcher.h"

namespace vyk {

namespace detail {
struct handover_state;
}  // namespace detail

/// The hand-overs of one procedure's tasks that are under way, so that the
/// procedure's cancel can give them up before it returns (see dispatch_sync).
class pending_handovers {
public:
    pending_handovers() = default;
    pending_handovers(const pending_handovers&) = delete;
    pending_handovers& operator=(const pending_handovers&) = delete;

    /// Gives up every hand-over under way that is not delivered yet and wakes
    /// its worker, which raises `progress_token::canceled`. Call it after the
    /// token's cancel succeeded, never with the token's mutex held (the
    /// token's hook takes a hand-over's lock).
    void abandon();

private:
    friend class handover_registration;

    std::mutex mutex_;
    std::vector<std::shared_ptr<detail::handover_state>> under_way_;
};

namespace detail {
// Posts `deliver` to the dispatcher and waits until it has run there, or until
// a cancel of `token` makes the worker give up; see dispatch_sync below. The
// hand-over belongs to `pending` (when given) while it waits.
void hand_over(dispatcher_t& dispatcher, progress_token& token, pending_handovers* pending,
               std::function<void()> deliver);

template <class... Params, class... Args>
std::function<void()> delivery_of(const std::function<void(Params...)>& callback, const Args&... args) {
    return [callback, values = std::make_tuple(args...)]() mutable { std::apply(callback, values); };
}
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
///
/// Without `pending`, the hand-over is given up when the worker wakes from the
/// cancel; with it, already when `pending.abandon()` runs (the procedure's
/// cancel), so that the thread that canceled finds it given up at once.
template <class... Params, class... Args>
void dispatch_sync(dispatcher_t& dispatcher, progress_token& token, pending_handovers& pending,
                   const std::function<void(Params...)>& callback, const Args&... args) {
    detail::hand_over(dispatcher, token, &pending, detail::delivery_of(callback, args...));
}

/// As above, given up only when the worker wakes from the cancel.
template <class... Params, class... Args>
void dispatch_sync(dispatcher_t& dispatcher, progress_token& token, const std::function<void(Params...)>& callback,
                   const Args&... args) {
    detail::hand_over(dispatcher, token, nullptr, detail::delivery_of(callback, args...));
}

/// Seen from inside a synchronous callback: the hand-over it runs for.
class handover_ticket {
public:
    /// The hand-over whose callback runs on the calling thread; elsewhere an
    /// empty ticket, which is never abandoned.
    static handover_ticket current();

    /// True once this hand-over is given up (by a cancel; see dispatch_sync).
    bool abandoned() const;

private:
    std::shared_ptr<detail::handover_state> state_;
};

/// Wraps a synchronous callback whose work must run on another thread, through
/// `run_sync` (for example the GUI context's): the work does nothing when that
/// thread gets to it only after the hand-over was given up, so a screen that
/// canceled (through the procedure's cancel) never receives the late result.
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
