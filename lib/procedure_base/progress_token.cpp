/*
 * Guards one state value and one optional hook with a single mutex. Control calls (start, cancel,
 * pause, resume) move the state and fire the hook. The worker's calls (check, begin_blocking,
 * set_interrupt, end_blocking, finish) read the state and raise canceled or paused from it. The
 * hook is the only path by which a change reaches a worker that is waiting rather than polling.
 */
#include "procedure_base/progress_token.h"

#include <utility>

namespace vyk {

bool progress_token::start() {
    std::lock_guard lock(mutex_);
    if (state_ != state::idle) {
        return false;
    }
    state_ = state::running;
    return true;
}

bool progress_token::cancel() {
    std::lock_guard lock(mutex_);
    // Idle and finished are excluded, so a cancel before start or after finish returns false and
    // fires no hook.
    if (state_ != state::running && state_ != state::paused && state_ != state::blocking) {
        return false;
    }
    state_ = state::canceled;
    call_hook();
    return true;
}

void progress_token::pause() {
    std::lock_guard lock(mutex_);
    if (state_ == state::running) {
        state_ = state::paused;
        call_hook();
    }
}

void progress_token::resume() {
    std::lock_guard lock(mutex_);
    if (state_ == state::paused || state_ == state::blocking) {
        state_ = state::running;
        call_hook();
    }
}

void progress_token::resume_or_throw() {
    std::lock_guard lock(mutex_);
    // Unlike resume, running, idle, canceled and finished all raise here; e.g. a cancel that came
    // first makes the resume leave by canceled.
    if (state_ != state::paused && state_ != state::blocking) {
        throw canceled{};
    }
    state_ = state::running;
    call_hook();
}

void progress_token::finish() {
    std::lock_guard lock(mutex_);
    // Blocking is excluded, so the worker must call end_blocking before finish; from blocking,
    // finish raises canceled.
    if (state_ != state::running && state_ != state::paused) {
        throw canceled{};
    }
    state_ = state::finished;
}

void progress_token::reset() {
    // Declared before the lock, so the old hook is destroyed after the mutex is released and its
    // captures die outside the lock.
    std::function<void()> dropped;
    std::lock_guard lock(mutex_);
    state_ = state::idle;
    dropped.swap(hook_);
}

void progress_token::check() const {
    std::lock_guard lock(mutex_);
    check_locked();
}

void progress_token::begin_blocking(std::function<void()> f) {
    std::lock_guard lock(mutex_);
    check_locked();
    hook_ = std::move(f);
    // Only running changes; idle, blocking and finished keep their state but still take the hook.
    if (state_ == state::running) {
        state_ = state::blocking;
    }
}

void progress_token::end_blocking() {
    std::function<void()> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(hook_);
    check_locked();
}

void progress_token::set_interrupt(std::function<void()> f) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(f);
    check_locked();
}

mini_pals::discovery_and_connection::device_connection_interruption_hook progress_token::make_hook() {
    return {[this](std::function<void()> f) { set_interrupt(std::move(f)); }, [this] { end_blocking(); }};
}

progress_token::state progress_token::get_state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void progress_token::check_locked() const {
    if (state_ == state::canceled) {
        throw canceled{};
    }
    if (state_ == state::paused) {
        throw paused{};
    }
}

// Runs with the mutex already held by the caller.
void progress_token::call_hook() const {
    if (hook_) {
        hook_();
    }
}

}  // namespace vyk
