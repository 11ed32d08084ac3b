/*
 * Hands a worker's result to the dispatcher thread and blocks the worker until the callback has
 * run there or the hand-over is given up. hand_over makes a shared state, registers it with the
 * procedure's pending hand-overs, hooks the token's interrupt to wake the waiting worker, and
 * posts a delivery. The state goes from queued to delivering to delivered, or to abandoned, either
 * through pending_handovers::abandon or when the woken worker finds the token canceled. While the
 * callback runs, a thread-local names its state, so that handover_ticket::current can report an
 * abandonment, and an exception the callback raises is carried back and rethrown on the worker.
 */
#include "procedure_base/handover.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace vyk {
namespace detail {

// Shared by the worker, the posted delivery and the pending list; every field is read and written
// under its mutex.
struct handover_state {
    enum class phase { queued, delivering, delivered, abandoned };

    std::mutex mutex;
    std::condition_variable cv;
    phase now = phase::queued;
    bool woken = false;  // by a request to the token
    std::exception_ptr error;
    std::function<void()> deliver;
};

namespace {

// A callback that runs inside another callback's delivery saves and then restores the outer state,
// so the value always names the innermost delivery.
thread_local std::shared_ptr<handover_state> running_here;

// The dispatcher's side. Dropped unrun (the dispatcher shutting down), it
// releases the worker as if the callback had run, as the dispatcher's own
// synchronous post does.
class delivery {
public:
    explicit delivery(std::shared_ptr<handover_state> state) : state_(std::move(state)) {}
    delivery(const delivery&) = delete;
    delivery& operator=(const delivery&) = delete;
    // A delivery destroyed unrun finishes with no error, so the worker is not left waiting
    // forever.
    ~delivery() {
        if (!ran_) {
            finish(nullptr);
        }
    }

    void run() {
        ran_ = true;
        {
            std::lock_guard lock(state_->mutex);
            // When the hand-over was given up before the dispatcher reached it, the callback never
            // runs and nothing is finished, because the abandon has already woken the worker.
            if (state_->now == handover_state::phase::abandoned) {
                return;
            }
            state_->now = handover_state::phase::delivering;
        }
        std::exception_ptr error;
        auto outer = std::exchange(running_here, state_);
        try {
            state_->deliver();
        } catch (...) {
            error = std::current_exception();
        }
        running_here = std::move(outer);
        finish(error);
    }

private:
    void finish(std::exception_ptr error) {
        std::lock_guard lock(state_->mutex);
        // Once the state is abandoned it stays abandoned, so a callback that ends after the cancel
        // still makes the worker leave with canceled, and its error is dropped.
        if (state_->now != handover_state::phase::abandoned) {
            state_->now = handover_state::phase::delivered;
            state_->error = std::move(error);
        }
        state_->cv.notify_all();
    }

    std::shared_ptr<handover_state> state_;
    bool ran_ = false;
};

}  // namespace
}  // namespace detail

// A hand-over's membership of its procedure's pending hand-overs, for as long
// as its worker waits.
class handover_registration {
public:
    handover_registration(pending_handovers* pending, std::shared_ptr<detail::handover_state> state)
        : pending_(pending), state_(std::move(state)) {
        if (pending_) {
            std::lock_guard lock(pending_->mutex_);
            pending_->under_way_.push_back(state_);
        }
    }
    handover_registration(const handover_registration&) = delete;
    handover_registration& operator=(const handover_registration&) = delete;
    ~handover_registration() {
        if (pending_) {
            std::lock_guard lock(pending_->mutex_);
            auto& all = pending_->under_way_;
            all.erase(std::find(all.begin(), all.end(), state_));
        }
    }

private:
    pending_handovers* pending_;
    std::shared_ptr<detail::handover_state> state_;
};

void pending_handovers::abandon() {
    std::lock_guard lock(mutex_);
    for (const auto& state : under_way_) {
        std::lock_guard state_lock(state->mutex);
        // A hand-over whose callback is running right now is marked abandoned as well: its worker
        // raises canceled, and a ticket taken inside the callback reports it.
        if (state->now != detail::handover_state::phase::delivered) {
            state->now = detail::handover_state::phase::abandoned;
            state->cv.notify_all();
        }
    }
}

namespace detail {

void hand_over(dispatcher_t& dispatcher, progress_token& token, pending_handovers* pending,
               std::function<void()> deliver) {
    auto state = std::make_shared<handover_state>();
    state->deliver = std::move(deliver);
    const handover_registration registration(pending, state);
    // The state stays running, so a pause or resume wakes the worker too; only
    // a cancel makes it give up.
    token.set_interrupt([state] {
        std::lock_guard lock(state->mutex);
        state->woken = true;
        state->cv.notify_all();
    });
    // The non-copyable delivery sits behind a shared pointer because std::function needs a
    // copyable callable, and destroying the last copy without running it releases the worker.
    dispatcher.async_impl([run = std::make_shared<delivery>(state)] { run->run(); });

    std::exception_ptr error;
    bool abandoned = false;
    {
        std::unique_lock lock(state->mutex);
        const auto settled = [&] {
            return state->now == handover_state::phase::delivered || state->now == handover_state::phase::abandoned;
        };
        for (;;) {
            state->cv.wait(lock, [&] { return settled() || state->woken; });
            if (settled()) {
                break;
            }
            state->woken = false;
            // Never ask the token while holding the hand-over's lock: the
            // token's hook takes that lock under the token's.
            lock.unlock();
            // Any wake-up other than a cancel, such as a pause or a resume, loops back to the
            // wait.
            const bool canceled = token.get_state() == progress_token::state::canceled;
            lock.lock();
            // A delivery that completed before the cancel was seen still returns normally.
            if (canceled && state->now != handover_state::phase::delivered) {
                state->now = handover_state::phase::abandoned;
                break;
            }
        }
        // Both results are copied under the lock and acted on only after the lock is released and
        // end_blocking has been called.
        abandoned = state->now == handover_state::phase::abandoned;
        error = state->error;
    }
    token.end_blocking();
    if (abandoned) {
        throw progress_token::canceled{};
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace detail

handover_ticket handover_ticket::current() {
    handover_ticket ticket;
    ticket.state_ = detail::running_here;
    return ticket;
}

// An empty ticket, taken outside any delivery, is never abandoned.
bool handover_ticket::abandoned() const {
    if (!state_) {
        return false;
    }
    std::lock_guard lock(state_->mutex);
    return state_->now == detail::handover_state::phase::abandoned;
}

}  // namespace vyk
