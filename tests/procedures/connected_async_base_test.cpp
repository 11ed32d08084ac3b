/*
 * Exercises the base of asynchronous device procedures through device_probe, a subclass that opens
 * its protected parts to the tests. The fixture builds a counting dispatcher, a scripted
 * connection that shows each reconnect's interruption hook to the test, a connection holder whose
 * deleter logs its release, and the probe, whose callbacks write into one event log. Each test
 * starts a task on the probe's pool from the test thread, steers it with cancel, pause or resume,
 * then calls settle, which waits for the pool to go idle and drains the dispatcher so posted
 * callbacks show in the log. The event log's order is what most tests assert.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "device/commands/command_generators.h"
#include "discovery/connection_holder.h"
#include "log_capture.h"
#include "pals/common/logger.h"
#include "procedure_base/async_proc.h"
#include "bounded_wait.h"
#include "procedures/connected_async_base.h"
#include "procedures/interruption_hook.h"
#include "procedures/stop_commands.h"
#include "procedures/test_support.h"
#include "transport/scripted_connection.h"

using vyk::connection_helper;
using vyk::connection_holder;
using vyk::progress_token;
using vyk::testing::counting_dispatcher;
using vyk::testing::default_hook;
using vyk::testing::event_log;
using vyk::testing::eventually;
using vyk::testing::happens_in_time;
using strings = std::vector<std::string>;
namespace dac = vyk::mini_pals::discovery_and_connection;

namespace {

// Logger of the category that log_capture and log_to_events attach to below, and the one passed to
// end_task and recover_connection, so their messages land in the captured text.
constinit vyk::logger_handle probe_log{"PROBE"};

struct device_tool : vyk::async_pauseable {
    // The numeric values are what the error recorders print, so "error 0" means network and "error
    // 1" means other.
    enum class err_t : std::int32_t { network = 0, other = 1 };
};

// Records its own end, so the order of destruction shows.
struct marker {
    // A reference: the log must outlive the marker, which holds in the fixture because events is
    // declared before proc.
    event_log& events;
    std::string name;
    ~marker() { events.add(name); }
};

// A device procedure with its parts opened up; its error payload is a text.
class device_probe final : public vyk::async_pauseable_base<device_tool, std::string> {
public:
    // member_ is destroyed only after the destructor body, so "member destroyed" shows whether the
    // task ended before the probe's own parts went.
    device_probe(std::shared_ptr<connection_holder> holder, event_log& events)
        : async_pauseable_base(std::move(holder)), member_{events, "member destroyed"} {}
    // The destruction test expects the line "~device_probe()" in the PROBE log before "member
    // destroyed", so the task is ended here while the derived parts still exist.
    ~device_probe() override { end_task(probe_log, "device_probe"); }

    using async_pauseable_base::canceled_callback_;
    using async_pauseable_base::error_;
    using async_pauseable_base::paused_callback_;
    using async_pauseable_base::pool_;
    using async_pauseable_base::recover_connection;
    using async_pauseable_base::report_error;
    using async_pauseable_base::start_async_task;
    using async_pauseable_base::token_;

private:
    marker member_;
};

// The device end of the engine: hands each reconnect's interruption hook to
// the test.
struct hooked_connection : vyk::test::scripted_connection {
    // Empty means reconnect passes straight through; the tests set it only around the step that
    // needs it and clear it afterwards.
    std::function<void(const dac::device_connection_interruption_hook&)> on_hook;

    // The test sees the hook before the scripted reconnect runs, so a test can block inside it as
    // a slow reopen would.
    void reconnect(const dac::device_connection_interruption_hook& hook) override {
        if (on_hook) {
            on_hook(hook);
        }
        scripted_connection::reconnect(hook);
    }
};

// Writes the messages of one logger into an event log while it lives.
class log_to_events {
public:
    // Keeps the logger's previous level so the destructor can put it back; the level is raised to
    // info so info messages reach the sink.
    log_to_events(const std::string& category, event_log& events)
        : logger_(vyk::get_or_create_logger(category)), sink_(std::make_shared<sink>(events)),
          level_(logger_->level()) {
        logger_->sinks().push_back(sink_);
        logger_->set_level(spdlog::level::info);
    }
    // Removes only its own sink, compared by pointer, leaving any sink added by others in place.
    ~log_to_events() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        logger_->set_level(level_);
    }

private:
    // base_sink with a mutex serialises sink_it_, since the task's worker and the test thread both
    // log.
    struct sink : spdlog::sinks::base_sink<std::mutex> {
        explicit sink(event_log& e) : events(e) {}
        // Only the payload is kept, unformatted, so the entries can be compared with exact message
        // texts.
        void sink_it_(const spdlog::details::log_msg& msg) override {
            events.add(std::string(msg.payload.data(), msg.payload.size()));
        }
        void flush_() override {}
        event_log& events;
    };
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<sink> sink_;
    spdlog::level::level_enum level_;
};

struct device_procedure : ::testing::Test {
    event_log events;
    counting_dispatcher dispatcher;
    std::shared_ptr<hooked_connection> conn = std::make_shared<hooked_connection>();
    // The deleter runs when the last owner lets go; proc holds a copy, so "holder released" marks
    // when the procedure drops it, which the destruction-order test checks.
    std::shared_ptr<connection_holder> holder{
        new connection_holder{&dispatcher, {}, connection_helper(conn), nullptr}, [this](connection_holder* h) {
            delete h;
            events.add("holder released");
        }};
    // Declared after events and holder, which it depends on.
    std::unique_ptr<device_probe> proc = std::make_unique<device_probe>(holder, events);

    device_procedure() {
        proc->canceled_callback_ = events.recorder("canceled");
        proc->paused_callback_ = events.recorder("paused");
        // Formats as "error <code> '<text>'", e.g. err_t::other with "no reply" gives "error 1 'no
        // reply'".
        proc->error_ = [this](device_tool::err_t code, const std::string& text) {
            events.add("error " + std::to_string(static_cast<int>(code)) + " '" + text + "'");
        };
    }
    // Resetting in the body ends the procedure and its task before any member goes, including the
    // event log its callbacks and markers write to.
    ~device_procedure() override { proc.reset(); }

    // Without the drain, callbacks the task posted would not have run and would be missing from
    // the log.
    void settle() {
        vyk::testing::finishes_in_time([&] { proc->pool_.wait_idle(); }, "the task's end");
        dispatcher.drain();
    }
    // The kind of install function the engine hands to a reconnect now.
    const std::type_info& installed_hook() {
        const std::type_info* seen = nullptr;
        conn->on_hook = [&](const dac::device_connection_interruption_hook& h) { seen = &h.install.target_type(); };
        holder->engine.reconnect();
        // Cleared so later reconnects don't write through the reference to the returned local.
        conn->on_hook = nullptr;
        return *seen;
    }
};

}  // namespace

TEST_F(device_procedure, takes_its_dispatcher_from_the_connection_record) {
    // The task ends by cancel; the single post shows the callback went through the dispatcher the
    // holder was built with.
    ASSERT_TRUE(proc->start_async_task([] { throw progress_token::canceled{}; }));
    settle();
    EXPECT_EQ(dispatcher.posts, 1);
    EXPECT_EQ(events.list(), strings{"canceled"});
}

TEST_F(device_procedure, the_engine_holds_the_tokens_hook_only_while_a_task_runs_however_it_ends) {
    struct ending {
        const char* name;
        std::function<void()> end;
    };
    const ending endings[] = {
        {"returns", [] {}},
        {"canceled", [] { throw progress_token::canceled{}; }},
        {"paused", [] { throw progress_token::paused{}; }},
        {"a foreign exception", [] { throw std::runtime_error("unexpected reply"); }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        // Set inside the task, so it records the hook while the task is running; each ending is
        // checked again afterwards from the test thread.
        const std::type_info* during = nullptr;
        ASSERT_TRUE(proc->start_async_task([&] {
            during = &installed_hook();
            e.end();
        }));
        settle();
        ASSERT_NE(during, nullptr);
        EXPECT_NE(*during, default_hook()) << "the token's hook while the task runs";
        EXPECT_EQ(installed_hook(), default_hook()) << "a hook that does nothing afterwards";
    }
}

TEST_F(device_procedure, a_cancel_or_a_pause_ends_a_device_wait_inside_the_task) {
    struct request {
        const char* name;
        std::function<void(device_probe&)> make;
        const char* then;
    };
    const request requests[] = {
        {"cancel", [](device_probe& p) { p.cancel(); }, "canceled"},
        {"pause", [](device_probe& p) { p.pause(); }, "paused"},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        // The device end waits, interruptibly, as a connection does for a slow reopen.
        conn->on_hook = [&](const dac::device_connection_interruption_hook& hook) {
            std::mutex m;
            std::condition_variable cv;
            bool ended = false;
            hook.install([&] {
                std::lock_guard lock(m);
                ended = true;
                cv.notify_all();
            });
            events.add("device waits");
            {
                std::unique_lock lock(m);
                cv.wait_for(lock, vyk::testing::patience, [&] { return ended; });
            }
            // Removed before returning, because the installed lambda refers to locals of this
            // frame.
            hook.remove();
        };
        ASSERT_TRUE(proc->start_async_task([&] {
            holder->engine.reconnect();
            events.add("went on");
        }));
        // Waiting for "device waits" ensures the cancel or pause lands while the reconnect is
        // blocked, not before the task reached it.
        ASSERT_TRUE(eventually([&] { return events.has("device waits"); }));
        r.make(*proc);
        settle();
        conn->on_hook = nullptr;
        EXPECT_TRUE(events.has(r.then));
        // "went on" missing shows the interruption raised out of the reconnect rather than letting
        // the task continue.
        EXPECT_FALSE(events.has("went on"));
    }
}

TEST_F(device_procedure, an_error_report_waits_until_the_user_resumes_or_cancels) {
    struct answer {
        const char* name;
        std::function<void(device_probe&)> give;
        strings then;
    };
    const answer answers[] = {
        {"resume", [](device_probe& p) { p.resume(); }, {"error 1 'no reply'", "went on"}},
        {"cancel", [](device_probe& p) { p.cancel(); }, {"error 1 'no reply'", "canceled"}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        // A fresh log per answer, with the callbacks pointed at it, so each iteration's list holds
        // only its own events.
        event_log seen;
        proc->canceled_callback_ = seen.recorder("canceled");
        proc->error_ = [&](device_tool::err_t code, const std::string& text) {
            seen.add("error " + std::to_string(static_cast<int>(code)) + " '" + text + "'");
        };
        ASSERT_TRUE(proc->start_async_task([&] {
            proc->report_error(device_tool::err_t::other, "no reply");
            seen.add("went on");
        }));
        // The answer is given only after the report arrived, since report_error waits for one.
        ASSERT_TRUE(eventually([&] { return seen.has("error 1 'no reply'"); }));
        a.give(*proc);
        settle();
        EXPECT_EQ(seen.list(), a.then);
    }
}

TEST_F(device_procedure, a_refused_start_that_stored_another_error_callback_leaves_the_running_task_its_own) {
    std::promise<void> release;
    // The gate holds the task before its report, so error_ can be replaced and a second start
    // refused while the first task still runs.
    ASSERT_TRUE(proc->start_async_task([&, gate = release.get_future().share()] {
        gate.wait();
        proc->report_error(device_tool::err_t::other, "no reply");
    }));
    proc->error_ = [&](device_tool::err_t, const std::string&) { events.add("second error"); };
    EXPECT_FALSE(proc->start_async_task([] {}));
    release.set_value();
    // The report from the first task is awaited, then cancelled, because report_error keeps
    // waiting for an answer.
    ASSERT_TRUE(eventually([&] { return !events.list().empty(); }));
    proc->cancel();
    settle();
    // "second error" missing shows the running task kept the callback it started with.
    EXPECT_EQ(events.list(), (strings{"error 1 'no reply'", "canceled"}));
}

TEST_F(device_procedure, a_network_failure_is_reported_and_retried_until_a_reconnect_succeeds) {
    vyk::testing::log_capture logs{"PROBE"};
    // Every reconnect fails until this is cleared, so each resume leads to a new report.
    conn->fail_reconnect = true;
    ASSERT_TRUE(proc->start_async_task([&] {
        proc->recover_connection(probe_log, "send upload commands to target", device_tool::err_t::network, "");
        events.add("recovered");
    }));
    ASSERT_TRUE(eventually([&] { return events.list().size() == 1; }));
    // First report comes before any reconnect attempt: two reports and one success give exactly
    // two reconnects at the end.
    proc->resume();  // the reopen fails: asked again
    ASSERT_TRUE(eventually([&] { return events.list().size() == 2; }));
    conn->fail_reconnect = false;
    proc->resume();
    settle();
    EXPECT_EQ(events.list(), (strings{"error 0 ''", "error 0 ''", "recovered"}));
    EXPECT_EQ(conn->reconnects, 2);
    const auto lines =
        vyk::testing::lines_with(logs.text(), "Critical network error - couldn't send upload commands to target");
    // One error-level line per report, e.g. two failed rounds give two lines.
    ASSERT_EQ(lines.size(), 2u) << "logged before each report\n" << logs.text();
    for (const auto& line : lines) {
        EXPECT_NE(line.find("[error]"), std::string::npos) << line;
    }
}

TEST_F(device_procedure, destroying_it_while_it_waits_for_an_answer_ends_the_task_first_then_the_parts_in_order) {
    // PROBE messages go into the same log as the markers, so "~device_probe()" and the cancel
    // warning can be placed in order.
    log_to_events to_events("PROBE", events);
    dispatcher.record_posts = &events;
    event_log delivered;  // apart: the dispatcher delivers at its own pace
    proc->canceled_callback_ = delivered.recorder("canceled");
    // A marker owned by each callback shows when the procedure destroys that callback.
    proc->paused_callback_ = [m = std::shared_ptr<marker>(new marker{events, "paused callback destroyed"})] {};
    proc->error_ = [this, m = std::shared_ptr<marker>(new marker{events, "error callback destroyed"})](
                       device_tool::err_t, const std::string&) { events.add("asked"); };
    ASSERT_TRUE(proc->start_async_task([&] {
        // thread_local: destroyed when the pool's worker thread exits, so "worker ended" marks the
        // end of the thread itself, last in the expected order.
        thread_local marker worker_end{events, "worker ended"};
        // Destroyed as the task unwinds out of report_error, before the procedure's destructor
        // logs.
        const marker unwound{events, "task unwound"};
        proc->report_error(device_tool::err_t::network, "");
    }));
    ASSERT_TRUE(eventually([&] { return events.has("asked"); }));
    dispatcher.drain();
    // Drops the fixture's reference so "holder released" shows when the procedure lets go of its
    // copy.
    holder.reset();
    vyk::testing::finishes_in_time([&] { proc.reset(); }, "destroying the procedure");
    // The warning of the cancel races with the worker's unwinding; it comes
    // before the wait for the worker ends.
    auto seen = events.list();
    const auto warning = std::find(seen.begin(), seen.end(),
                                   "May crash! managed to cancel a task that should have already canceled");
    ASSERT_NE(warning, seen.end());
    EXPECT_LT(warning - seen.begin(), std::find(seen.begin(), seen.end(), "~device_probe()") - seen.begin());
    seen.erase(warning);
    // The second "posted" is the cancel notification; it reaches delivered only on the drain
    // below, after the procedure is gone.
    EXPECT_EQ(seen, (strings{"posted", "asked", "task unwound", "posted", "~device_probe()", "member destroyed",
                             "error callback destroyed", "holder released", "paused callback destroyed",
                             "worker ended"}));
    dispatcher.drain();
    EXPECT_EQ(delivered.list(), strings{"canceled"});
}

TEST_F(device_procedure, stop_commands_run_without_retry_and_progress_then_the_settings_come_back) {
    int progress_calls = 0;
    // The overriding settings report progress through the counter; the flags are passed as given.
    const auto restore =
        holder->engine.override_settings({[&](std::size_t, std::size_t) { ++progress_calls; }, true, true});
    bool refuse = false;
    int runs = 0;
    // Echoes each command, or prefixes it with "!" to refuse it; runs counts every attempt of the
    // stop command.
    conn->respond = [&](const std::string& s) {
        if (s == "STOP1;") ++runs;
        return strings{refuse ? "!" + s : s};
    };
    const std::unique_ptr<vyk::command_generator> stop = [] {
        auto g = vyk::make_basic_command_generator();
        g->add(vyk::basic_command(2, "stop", "STOP", "1", 100));
        return std::unique_ptr<vyk::command_generator>(std::move(g));
    }();

    // A successful stop run reports no progress even though the overriding settings ask for it.
    EXPECT_TRUE(vyk::send_stop_commands(holder->engine, stop));
    EXPECT_EQ(progress_calls, 0) << "no progress callback";
    refuse = true;
    runs = 0;
    EXPECT_FALSE(vyk::send_stop_commands(holder->engine, stop));
    // Refused once, tried once: no retry, and the failure closes the connection instead of
    // reconnecting.
    EXPECT_EQ(runs, 1) << "no retry";
    EXPECT_EQ(conn->closes, 1) << "a failure disconnects, so the next step reconnects";
    EXPECT_EQ(conn->reconnects, 0);

    // The previous settings are back: retried after a reconnect, progress reported.
    runs = 0;
    // Two runs: the refused first attempt, a reconnect, the refused retry.
    EXPECT_FALSE(holder->engine.execute_with_retry(stop));
    EXPECT_EQ(runs, 2);
    refuse = false;
    EXPECT_TRUE(holder->engine.execute_with_retry(stop));
    EXPECT_EQ(progress_calls, 1);
}

TEST_F(device_procedure, stop_commands_sent_after_a_cancel_reconnect_past_it_and_never_raise) {
    progress_token token;
    ASSERT_TRUE(token.start());
    // The engine holds the hook of a started token that is cancelled below, as a procedure's task
    // would.
    holder->engine.set_interruption_hook(token.make_hook());
    // A reconnect that honours the hook would meet the cancel and raise it;
    // the stop commands set the hook aside.
    conn->on_hook = [](const dac::device_connection_interruption_hook& hook) { hook.install([] {}); };
    // A closed connection forces the stop commands to reconnect, which meets the cancelled token
    // unless its hook is set aside.
    conn->open = false;
    ASSERT_TRUE(token.cancel());
    const std::unique_ptr<vyk::command_generator> stop = vyk::make_basic_command_generator();
    EXPECT_NO_THROW(vyk::send_stop_commands(holder->engine, stop));
    conn->open = false;
    EXPECT_NO_THROW(vyk::send_stop_commands_unwinding(holder->engine, stop));
    // Clears the hook so the engine no longer refers to the local token.
    holder->engine.set_interruption_hook({});
}
