/*
 * Tests async_base through probe, which opens up its protected members. start_async_task runs one
 * task at a time, on the pool or inline when there are no threads. How the task ends then decides
 * which callback is posted to the dispatcher. Other tests cover wait_for_user, the blocking
 * hand-over dispatch_sync and hop_unless_abandoned, including a cancel or a destruction on the GUI
 * thread while the worker waits for that thread. The fixture records callbacks in an event log,
 * and lists are compared only after settle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "log_capture.h"
#include "pals/common/logger.h"
#include "procedure_base/async_base.h"
#include "procedure_base/async_proc.h"
#include "procedure_base/handover.h"
#include "procedure_base/wait_for_user.h"
#include "bounded_wait.h"
#include "procedures/test_support.h"

using vyk::progress_token;
using vyk::testing::counting_dispatcher;
using vyk::testing::event_log;
using vyk::testing::eventually;
using vyk::testing::happens_in_time;
using strings = std::vector<std::string>;

namespace {

// Category used only for the end_task call in the probe's destructor.
constinit vyk::logger_handle probe_log{"PROBE"};

// The smallest procedure: the base over the root interface, its parts opened up.
class probe final : public vyk::async_base<vyk::async_proc> {
public:
    // threads defaults to one pool thread; zero makes tasks run inline, as a later test shows.
    explicit probe(vyk::dispatcher_t& dispatcher, std::size_t threads = 1) : async_base(&dispatcher, threads) {}
    // A test that destroys the probe during a hand-over expects the worker to see a cancel and the
    // canceled callback to be posted.
    ~probe() override { end_task(probe_log, "probe"); }

    using async_base::canceled_callback_;
    using async_base::dispatch_sync;
    using async_base::paused_callback_;
    using async_base::pool_;
    using async_base::start_async_task;
    using async_base::token_;
};

struct procedure : ::testing::Test {
    event_log events;
    counting_dispatcher dispatcher;
    // Held by unique_ptr so a test can destroy the procedure from the GUI thread while its task
    // runs.
    std::unique_ptr<probe> proc = std::make_unique<probe>(dispatcher);

    // Default callbacks record "canceled" and "paused"; tests that need others overwrite them
    // before each start.
    procedure() {
        proc->canceled_callback_ = events.recorder("canceled");
        proc->paused_callback_ = events.recorder("paused");
    }
    // Everything the task posted has been delivered once this returns.
    void settle() {
        // The pool must be idle first, because the task's end posts its callback and drain only
        // delivers what was already posted. finishes_in_time turns a hang into a failure.
        vyk::testing::finishes_in_time([&] { proc->pool_.wait_idle(); }, "the task's end");
        dispatcher.drain();
    }
};

}  // namespace

TEST_F(procedure, a_start_while_a_task_exists_queues_nothing_and_leaves_the_task_alone) {
    std::promise<void> release;
    // The task blocks on the gate, so it is still running when the second start is tried. The gate
    // is a shared_future because a plain future is not copyable and the task must be.
    ASSERT_TRUE(proc->start_async_task([&, gate = release.get_future().share()] {
        gate.wait();
        events.add("first");
    }));
    // The refused start's task is dropped, not queued for later: the final list never holds
    // "second".
    EXPECT_FALSE(proc->start_async_task([&] { events.add("second"); }));
    release.set_value();
    settle();
    EXPECT_EQ(events.list(), strings{"first"});
    EXPECT_TRUE(proc->start_async_task([&] { events.add("third"); })) << "the token is idle again";
    settle();
    EXPECT_EQ(events.list(), (strings{"first", "third"}));
}

TEST_F(procedure, a_refused_start_that_stored_other_callbacks_leaves_the_running_task_its_own) {
    struct ending {
        const char* name;
        std::function<void(progress_token&)> make;
        strings posted;
    };
    const ending endings[] = {
        {"cancel", [](progress_token& t) { t.cancel(); }, {"first canceled"}},
        {"pause", [](progress_token& t) { t.pause(); }, {"first paused"}},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        event_log posted;
        std::promise<void> release;
        proc->canceled_callback_ = posted.recorder("first canceled");
        proc->paused_callback_ = posted.recorder("first paused");
        ASSERT_TRUE(proc->start_async_task([&, gate = release.get_future().share()] {
            gate.wait();
            // check() throws the canceled or paused exception once the token was asked for one,
            // turning the request made while the task waited into its ending.
            proc->token_.check();
        }));
        // A second start stores its callbacks before it learns that a task exists.
        proc->canceled_callback_ = posted.recorder("second canceled");
        proc->paused_callback_ = posted.recorder("second paused");
        // This start has already replaced both callbacks. Yet the test expects the running task's
        // cancel or pause to post a callback stored by the first start.
        EXPECT_FALSE(proc->start_async_task([] {}));
        e.make(proc->token_);
        release.set_value();
        settle();
        EXPECT_EQ(posted.list(), e.posted);
    }
}

TEST_F(procedure, the_way_a_task_ends_decides_the_callback_posted) {
    struct ending {
        const char* name;
        std::function<void()> end;
        bool paused_callback;
        strings posted;
        const char* logged;  // at error level, or empty
    };
    // Only canceled and paused exceptions choose their own callback. A pause with no paused
    // callback posts the canceled one, and so does any other exception, which is also logged once
    // at error level under VYKLIB. A normal return posts nothing.
    const ending endings[] = {
        {"returns", [] {}, true, {}, ""},
        {"canceled", [] { throw progress_token::canceled{}; }, true, {"canceled"}, ""},
        {"paused", [] { throw progress_token::paused{}; }, true, {"paused"}, ""},
        {"paused without a paused callback", [] { throw progress_token::paused{}; }, false, {"canceled"}, ""},
        {"a foreign std::exception", [] { throw std::runtime_error("reply of an unexpected type"); }, true,
         {"canceled"}, "task ended by an unexpected exception: reply of an unexpected type"},
        {"an exception of no standard type", [] { throw 42; }, true, {"canceled"},
         "task ended by an unexpected exception of unknown type"},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        vyk::testing::log_capture logs{"VYKLIB"};
        event_log posted;
        proc->canceled_callback_ = posted.recorder("canceled");
        proc->paused_callback_ = e.paused_callback ? posted.recorder("paused") : nullptr;
        ASSERT_TRUE(proc->start_async_task(e.end));
        settle();
        EXPECT_EQ(posted.list(), e.posted);
        if (*e.logged != '\0') {
            // Rows that expect a log text must produce exactly one matching line, and that line
            // must be at error level.
            const auto lines = vyk::testing::lines_with(logs.text(), e.logged);
            ASSERT_EQ(lines.size(), 1u) << logs.text();
            EXPECT_NE(lines[0].find("[error]"), std::string::npos) << lines[0];
        }
        // Whatever the ending, the token is idle again, so the next row can start.
        EXPECT_EQ(proc->token_.get_state(), progress_token::state::idle);
    }
}

TEST_F(procedure, without_a_pool_thread_the_task_runs_at_once_on_the_calling_thread) {
    // With zero pool threads, the task runs before start_async_task returns, on the calling
    // thread, and the token is already idle then. Its canceled callback is still only posted, so
    // it arrives only when the dispatcher drains.
    probe inline_proc(dispatcher, 0);
    inline_proc.canceled_callback_ = events.recorder("canceled");
    std::thread::id ran_on;
    ASSERT_TRUE(inline_proc.start_async_task([&] {
        ran_on = std::this_thread::get_id();
        throw progress_token::canceled{};
    }));
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    EXPECT_EQ(inline_proc.token_.get_state(), progress_token::state::idle);
    dispatcher.drain();
    EXPECT_EQ(events.list(), strings{"canceled"});
}

TEST_F(procedure, the_wait_for_the_user_ends_by_resume_or_by_cancel_and_not_by_pause) {
    struct answer {
        const char* name;
        std::function<void(progress_token&)> give;
        strings then;
    };
    const answer answers[] = {
        {"resume", [](progress_token& t) { t.resume(); }, {"asked", "went on"}},
        {"cancel", [](progress_token& t) { t.cancel(); }, {"asked", "canceled"}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        event_log seen;
        proc->canceled_callback_ = seen.recorder("canceled");
        ASSERT_TRUE(proc->start_async_task([&] {
            vyk::wait_for_user(proc->token_, [&] { vyk::dispatch_async_impl(dispatcher, seen.recorder("asked")); });
            seen.add("went on");
        }));
        // The worker is inside the wait once "asked" was delivered, and the token must then be in
        // the blocking state.
        ASSERT_TRUE(eventually([&] { return seen.has("asked"); }));
        EXPECT_EQ(proc->token_.get_state(), progress_token::state::blocking);
        proc->token_.pause();
        // A pause must neither wake the worker nor change the blocking state. The 20 ms sleep
        // gives a wrongly woken worker time to record "went on".
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(proc->token_.get_state(), progress_token::state::blocking);
        EXPECT_EQ(seen.list(), strings{"asked"}) << "a pause does not wake the worker";
        // Resume lets the task go on and return normally, posting nothing. Cancel ends the wait
        // with a canceled exception, which posts the canceled callback.
        a.give(proc->token_);
        settle();
        EXPECT_EQ(seen.list(), a.then);
    }
}

TEST_F(procedure, a_hand_over_returns_once_the_callback_took_the_results_and_forwards_its_exception) {
    const std::function<void(const std::string&, int)> take = [&](const std::string& text, int n) {
        events.add("took " + text + " " + std::to_string(n));
    };
    const std::function<void(const std::string&)> refuse = [](const std::string&) {
        throw std::runtime_error("refused");
    };
    // dispatch_sync runs the callback through the dispatcher with the given arguments and returns
    // only after it has finished. An exception from the callback is rethrown on the worker, where
    // the task catches it, so the task ends normally.
    ASSERT_TRUE(proc->start_async_task([&] {
        std::string result = "curve";
        proc->dispatch_sync(take, result, 7);
        events.add("went on");
        try {
            proc->dispatch_sync(refuse, result);
        } catch (const std::runtime_error& e) {
            events.add(std::string("caught ") + e.what());
        }
    }));
    settle();
    EXPECT_EQ(events.list(), (strings{"took curve 7", "went on", "caught refused"}));
}

TEST_F(procedure, a_cancel_while_the_screen_is_busy_ends_the_hand_over_and_the_late_screen_task_does_nothing) {
    // The screen cancels and destroys the procedure on the GUI thread while
    // the worker waits for that very thread to take its result.
    vyk::testing::fake_gui gui;
    // Set just before the hand-over blocks on run_sync, so the GUI task destroys the procedure
    // only once the worker really waits for that thread.
    std::atomic<bool> waiting_for_gui{false};
    const std::function<void(const std::string&)> to_screen = vyk::hop_unless_abandoned(
        [&](std::function<void()> g) {
            waiting_for_gui = true;
            gui.run_sync(std::move(g));
        },
        [&](const std::string& text) { events.add("screen took " + text); });
    std::atomic<bool> destroyed{false};
    // Posted before the task starts: it waits until the hand-over has reached the GUI thread, then
    // destroys the procedure while the worker is still blocked there.
    gui.post([&] {
        happens_in_time([&] { return waiting_for_gui.load(); }, "the hand-over reaching the GUI thread");
        proc.reset();
        destroyed = true;
    });
    ASSERT_TRUE(proc->start_async_task([&] {
        try {
            proc->dispatch_sync(to_screen, std::string("curve"));
            events.add("went on");
        } catch (const progress_token::canceled&) {
            events.add("worker canceled");
            throw;
        }
    }));
    happens_in_time([&] { return destroyed.load(); }, "destroying the procedure on the GUI thread");
    ASSERT_TRUE(eventually([&] { return events.has("canceled"); }));
    gui.run_sync([] {});  // the late screen task has had its turn
    // The screen function never ran, so there is no "screen took curve" and no "went on". The
    // worker saw the destruction as a cancel, and the canceled callback followed.
    EXPECT_EQ(events.list(), (strings{"worker canceled", "canceled"}));
}

TEST_F(procedure, a_screen_that_cancels_and_goes_on_never_receives_the_late_result) {
    // The screen cancels on the GUI thread while the hand-over waits for that
    // thread, and goes back to its event loop, where the hand-over's task is
    // next; the worker may not have woken yet. Repeated, because the worker
    // wins that race now and then.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        event_log seen;
        // A fresh probe and GUI each round keep the rounds apart; settle is not used because it
        // works on the fixture's procedure.
        auto p = std::make_unique<probe>(dispatcher);
        p->canceled_callback_ = seen.recorder("canceled");
        vyk::testing::fake_gui gui;
        std::atomic<bool> waiting_for_gui{false};
        const std::function<void(const std::string&)> to_screen = vyk::hop_unless_abandoned(
            [&](std::function<void()> g) {
                waiting_for_gui = true;
                gui.run_sync(std::move(g));
            },
            [&](const std::string& text) { seen.add("screen took " + text); });
        gui.post([&] {
            happens_in_time([&] { return waiting_for_gui.load(); }, "the hand-over reaching the GUI thread");
            // Unlike the test above, the screen only cancels and keeps the procedure alive, then
            // returns to its loop, where the hand-over's task may run next.
            EXPECT_TRUE(p->cancel());
            seen.add("screen canceled");
        });
        ASSERT_TRUE(p->start_async_task([&] { p->dispatch_sync(to_screen, std::string("curve")); }));
        vyk::testing::finishes_in_time([&] { p->pool_.wait_idle(); }, "the task's end");
        gui.run_sync([] {});  // the late screen task has had its turn
        dispatcher.drain();
        // The screen must never receive the result, even in rounds where its queued task runs
        // before the worker has noticed the cancel.
        EXPECT_EQ(seen.list(), (strings{"screen canceled", "canceled"}));
    }
}

TEST_F(procedure, a_hand_over_queued_behind_a_busy_dispatcher_is_dropped_by_a_cancel_but_not_by_a_pause) {
    struct request {
        const char* name;
        std::function<void(progress_token&)> make;
        strings then;
    };
    const request requests[] = {
        {"cancel", [](progress_token& t) { t.cancel(); }, {"worker canceled", "canceled"}},
        {"pause", [](progress_token& t) { t.pause(); }, {"took curve", "worker paused", "paused"}},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        event_log seen;
        proc->canceled_callback_ = seen.recorder("canceled");
        proc->paused_callback_ = seen.recorder("paused");
        const std::function<void(const std::string&)> take = [&](const std::string& text) {
            seen.add("took " + text);
        };
        std::promise<void> release;
        // posts counts calls through the dispatcher. Noting it first lets the test see when the
        // hand-over's task has been queued.
        const int posts = dispatcher.posts;
        // This first post blocks the dispatcher on a gate, so the hand-over's task queues behind
        // it and cannot run.
        dispatcher.async_impl([gate = release.get_future().share()] { gate.wait(); });
        ASSERT_TRUE(proc->start_async_task([&] {
            try {
                proc->dispatch_sync(take, std::string("curve"));
                seen.add("went on");
            } catch (const progress_token::canceled&) {
                seen.add("worker canceled");
                throw;
            } catch (const progress_token::paused&) {
                seen.add("worker paused");
                throw;
            }
        }));
        // Two more posts, the blocking one and the hand-over's, mean the worker now waits on the
        // queued task.
        ASSERT_TRUE(eventually([&] { return dispatcher.posts == posts + 2; })) << "the hand-over is queued";
        r.make(proc->token_);
        // A cancel must free the worker while the dispatcher is still blocked. A pause instead
        // lets the queued task deliver the result once the gate opens, and only then ends the task
        // as paused.
        if (std::string(r.name) == "cancel") {
            ASSERT_TRUE(eventually([&] { return seen.has("worker canceled"); })) << "no wait for the dispatcher";
        }
        release.set_value();
        settle();
        EXPECT_EQ(seen.list(), r.then);
    }
}
