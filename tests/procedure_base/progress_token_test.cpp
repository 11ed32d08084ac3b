/*
 * Checks progress_token's state machine against a table. Each row names one request and lists, for
 * each of the six starting states in all_states order, the state the token ends in, whether the
 * hook installed beforehand ran, and what the request returned or threw. bring_to drives a fresh
 * token into a starting state, install puts a counting hook on it, and apply turns the request's
 * bool or exception into an outcome. Two more tests probe which hook a later cancel reaches after
 * requests that replace or empty the hook, and how make_hook's install and remove match
 * set_interrupt and end_blocking.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "procedure_base/progress_token.h"

using vyk::progress_token;
using state = progress_token::state;

namespace {

// One enumerator per token method the table exercises; the trace prints its integer value, so
// request 1 is cancel.
enum class request { start, cancel, pause, resume, resume_or_throw, finish, reset, check, begin_blocking, end_blocking,
                     set_interrupt };
// none is for requests that neither return a value nor throw, yes and no carry the bool of start
// and cancel, and canceled and paused name the exception that was caught.
enum class outcome { none, yes, no, canceled, paused };

// A row's from[i] belongs to all_states[i], so idle is entry 0 and finished is entry 5 of every
// row.
constexpr std::array all_states{state::idle, state::running, state::canceled, state::paused, state::blocking,
                                state::finished};

struct expected {
    state to;
    // True when the counting hook from install ran exactly once during the request; false means it
    // never ran.
    bool hook_called;
    outcome result;
};

// One row per request; one entry per starting state, in the order of all_states.
struct row {
    request what;
    std::array<expected, 6> from;
};

// same means only that the hook is not called, not that the state is unchanged: finish from
// running is same(S::finished).
constexpr expected same(state s, outcome r = outcome::none) { return {s, false, r}; }
// Marks a transition that calls the installed hook exactly once.
constexpr expected to_with_hook(state s, outcome r = outcome::none) { return {s, true, r}; }

using S = state;
using O = outcome;
// Reading one row: cancel from running is to_with_hook(S::canceled, O::yes), so it returns true,
// moves to canceled and calls the hook once; from idle it returns false and stays idle. Reset
// sends every state to idle without calling the hook.
const row table[] = {
    {request::start, {{{S::running, false, O::yes}, same(S::running, O::no), same(S::canceled, O::no),
                       same(S::paused, O::no), same(S::blocking, O::no), same(S::finished, O::no)}}},
    {request::cancel, {{same(S::idle, O::no), to_with_hook(S::canceled, O::yes), same(S::canceled, O::no),
                        to_with_hook(S::canceled, O::yes), to_with_hook(S::canceled, O::yes),
                        same(S::finished, O::no)}}},
    {request::pause, {{same(S::idle), to_with_hook(S::paused), same(S::canceled), same(S::paused), same(S::blocking),
                       same(S::finished)}}},
    {request::resume, {{same(S::idle), same(S::running), same(S::canceled), to_with_hook(S::running),
                        to_with_hook(S::running), same(S::finished)}}},
    {request::resume_or_throw, {{same(S::idle, O::canceled), same(S::running, O::canceled),
                                 same(S::canceled, O::canceled), to_with_hook(S::running), to_with_hook(S::running),
                                 same(S::finished, O::canceled)}}},
    {request::finish, {{same(S::idle, O::canceled), same(S::finished), same(S::canceled, O::canceled),
                        same(S::finished), same(S::blocking, O::canceled), same(S::finished, O::canceled)}}},
    {request::reset, {{same(S::idle), same(S::idle), same(S::idle), same(S::idle), same(S::idle), same(S::idle)}}},
    {request::check, {{same(S::idle), same(S::running), same(S::canceled, O::canceled), same(S::paused, O::paused),
                       same(S::blocking), same(S::finished)}}},
    {request::begin_blocking, {{same(S::idle), same(S::blocking), same(S::canceled, O::canceled),
                                same(S::paused, O::paused), same(S::blocking), same(S::finished)}}},
    {request::end_blocking, {{same(S::idle), same(S::running), same(S::canceled, O::canceled),
                              same(S::paused, O::paused), same(S::blocking), same(S::finished)}}},
    {request::set_interrupt, {{same(S::idle), same(S::running), same(S::canceled, O::canceled),
                               same(S::paused, O::paused), same(S::blocking), same(S::finished)}}},
};

// Every state but idle is reached by a successful start followed by at most one call; running
// needs only the start, so the default case does nothing.
void bring_to(progress_token& t, state s) {
    if (s == state::idle) return;
    ASSERT_TRUE(t.start());
    switch (s) {
        case state::canceled: ASSERT_TRUE(t.cancel()); break;
        case state::paused: t.pause(); break;
        // The no-op hook given here is replaced by install's counting hook before the request
        // runs.
        case state::blocking: t.begin_blocking([] {}); break;
        case state::finished: t.finish(); break;
        default: break;
    }
    // Ensures the token really reached s, so a mismatch shows up here and not as a wrong table
    // entry.
    ASSERT_EQ(t.get_state(), s);
}

// start and cancel report their bool. Every other request yields none unless it throws canceled or
// paused, which become outcomes. Any other exception propagates to the test.
outcome apply(progress_token& t, request r) {
    try {
        switch (r) {
            case request::start: return t.start() ? outcome::yes : outcome::no;
            case request::cancel: return t.cancel() ? outcome::yes : outcome::no;
            case request::pause: t.pause(); break;
            case request::resume: t.resume(); break;
            case request::resume_or_throw: t.resume_or_throw(); break;
            case request::finish: t.finish(); break;
            case request::reset: t.reset(); break;
            case request::check: t.check(); break;
            case request::begin_blocking: t.begin_blocking([] {}); break;
            case request::end_blocking: t.end_blocking(); break;
            case request::set_interrupt: t.set_interrupt([] {}); break;
        }
    } catch (const progress_token::canceled&) {
        return outcome::canceled;
    } catch (const progress_token::paused&) {
        return outcome::paused;
    }
    return outcome::none;
}

// Installs a counting hook whatever the state (set_interrupt installs it also
// when its check raises).
void install(progress_token& t, int& calls) {
    // Swallowing both exceptions lets the test count hook calls from the canceled and paused
    // starting states too.
    try {
        t.set_interrupt([&calls] { ++calls; });
    } catch (const progress_token::canceled&) {
    } catch (const progress_token::paused&) {
    }
}

}  // namespace

// A fresh token for each of the 11 rows times 6 states, so no request sees a state or hook left
// behind by another.
TEST(progress_token, every_request_from_every_state_follows_the_transition_table) {
    for (const row& r : table) {
        for (std::size_t i = 0; i < all_states.size(); ++i) {
            SCOPED_TRACE("request " + std::to_string(static_cast<int>(r.what)) + " from state " +
                         std::to_string(static_cast<int>(all_states[i])));
            progress_token t;
            bring_to(t, all_states[i]);
            int calls = 0;
            install(t, calls);
            EXPECT_EQ(apply(t, r.what), r.from[i].result);
            EXPECT_EQ(t.get_state(), r.from[i].to);
            // For example, pause from running calls the hook once, while pause from paused never
            // calls it.
            EXPECT_EQ(calls, r.from[i].hook_called ? 1 : 0);
        }
    }
}

// Two hooks are used: "first" is installed before the request and "second" is passed to it. The
// final cancel shows which one survived.
TEST(progress_token, which_hook_a_cancel_calls_after_the_hook_changing_requests) {
    // The hook is probed by a cancel; the state is brought back to one a
    // cancel acts on where the request left another.
    struct hook_case {
        const char* name;
        state from;
        std::function<void(progress_token&, const std::function<void()>&)> request;
        const char* called;  // "first", "second" or "" (no hook)
    };
    // Runs f and drops the canceled or paused it may raise, because requests made from paused
    // raise while still changing the hook.
    const auto quietly = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const progress_token::canceled&) {
        } catch (const progress_token::paused&) {
        }
    };
    const hook_case cases[] = {
        {"begin_blocking while paused raises and keeps the hook", state::paused,
         [&](progress_token& t, const std::function<void()>& f) { quietly([&] { t.begin_blocking(f); }); }, "first"},
        {"set_interrupt while paused raises with the new hook set", state::paused,
         [&](progress_token& t, const std::function<void()>& f) { quietly([&] { t.set_interrupt(f); }); }, "second"},
        {"begin_blocking while running replaces the hook", state::running,
         [](progress_token& t, const std::function<void()>& f) { t.begin_blocking(f); }, "second"},
        {"end_blocking empties the hook and leaves blocking alone", state::blocking,
         [](progress_token& t, const std::function<void()>&) { t.end_blocking(); }, ""},
        {"reset empties the hook; the token starts again", state::blocking,
         [](progress_token& t, const std::function<void()>&) {
             // Reset empties the hook and returns the token to idle. The start is needed because
             // cancel from idle returns false, per the table.
             t.reset();
             ASSERT_TRUE(t.start());
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress_token t;
        bring_to(t, c.from);
        std::string called;
        // From paused this set_interrupt raises but still installs "first", as the table's install
        // relies on.
        quietly([&] { t.set_interrupt([&] { called += "first"; }); });
        c.request(t, [&] { called += "second"; });
        // Each case ends in running, paused or blocking, and the table has cancel succeed from all
        // three.
        EXPECT_TRUE(t.cancel());
        EXPECT_EQ(called, c.called);
    }
}

TEST(progress_token, its_device_hook_installs_like_set_interrupt_and_removes_like_end_blocking) {
    progress_token t;
    ASSERT_TRUE(t.start());
    // The hook object acts on t, so its install and remove go through the token's state checks.
    const auto hook = t.make_hook();
    int woken = 0;
    hook.install([&] { ++woken; });
    t.pause();
    // A pause from running calls the hook, as pause does in the table.
    EXPECT_EQ(woken, 1) << "a pause ends a device wait: the state stays running during one";
    // Like end_blocking from paused, remove raises paused.
    EXPECT_THROW(hook.remove(), progress_token::paused);
    t.resume();
    // A resume from paused calls the hook in the table, so an unchanged count shows that remove
    // emptied it even though it raised.
    EXPECT_EQ(woken, 1) << "the remove emptied the hook";

    ASSERT_TRUE(t.cancel());
    // From canceled, install raises yet leaves its hook in place, so the later count depends on
    // the reset dropping it.
    EXPECT_THROW(hook.install([&] { ++woken; }), progress_token::canceled);
    t.reset();
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.cancel());
    EXPECT_EQ(woken, 1) << "the reset dropped the hook installed by the failed install";
}
