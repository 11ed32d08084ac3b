#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "bridge/shell/context.h"
#include "waiting.h"

using namespace std::chrono_literals;
using vyk3_qml_cpp::context;
using vyk::testing::within_time;

namespace {

struct screen {
    std::vector<int> seen;
    std::vector<std::thread::id> threads;
    void on_value(int v) {
        seen.push_back(v);
        threads.push_back(std::this_thread::get_id());
    }
    void on_owned(std::unique_ptr<int> p) { seen.push_back(*p); }
};

}  // namespace

TEST(context, run_async_from_a_worker_runs_on_the_gui_thread) {
    context ctx;
    std::thread::id ran_on;
    std::thread worker([&] { ctx.run_async([&] { ran_on = std::this_thread::get_id(); }); });
    worker.join();
    ASSERT_TRUE(within_time([&] { return ran_on != std::thread::id{}; }));
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST(context, run_async_on_the_gui_thread_runs_later) {
    context ctx;
    bool ran = false;
    ctx.run_async([&] { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_TRUE(within_time([&] { return ran; }));
}

// A worker that keeps posting (an upload reports each command it sent) must
// not hold the event loop: what is posted while the queue runs waits for the
// events posted before it, the window's drawing among them.
TEST(context, a_task_posted_while_the_queue_runs_waits_for_the_events_posted_before_it) {
    context ctx;
    std::vector<std::string> order;
    ctx.run_async([&] {
        order.push_back("first");
        QTimer::singleShot(0, [&] { order.push_back("event"); });
        ctx.run_async([&] { order.push_back("second"); });
    });
    ASSERT_TRUE(within_time([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "event", "second"}));
}

TEST(context, run_sync_on_the_gui_thread_drains_earlier_tasks_first) {
    context ctx;
    std::vector<int> order;
    ctx.run_async([&] { order.push_back(1); });
    ctx.run_async([&] { order.push_back(2); });
    ctx.run_sync([&] { order.push_back(3); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(context, run_sync_from_a_worker_blocks_until_done_and_swallows_exceptions) {
    context ctx;
    std::atomic<bool> returned{false};
    bool ran = false;
    std::thread worker([&] {
        ctx.run_sync([&] {
            ran = true;
            throw std::runtime_error("swallowed");
        });
        returned = true;
    });
    ASSERT_TRUE(within_time([&] { return returned.load(); }));
    worker.join();
    EXPECT_TRUE(ran);
}

TEST(context, run_sync_rt_returns_the_value_and_rethrows) {
    context ctx;
    std::future<int> value = std::async(std::launch::async, [&] { return ctx.run_sync_rt<int>([] { return 5; }); });
    std::future<int> thrown =
        std::async(std::launch::async, [&] { return ctx.run_sync_rt<int>([]() -> int { throw std::logic_error("x"); }); });
    ASSERT_TRUE(within_time([&] { return value.wait_for(0s) == std::future_status::ready &&
                                        thrown.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(value.get(), 5);
    EXPECT_THROW(thrown.get(), std::logic_error);
    EXPECT_EQ(ctx.run_sync_rt<int>([] { return 9; }), 9);  // on the GUI thread: inline
}

TEST(context, after_shutdown_nothing_runs_and_nobody_waits) {
    context ctx;
    bool queued_ran = false;
    ctx.run_async([&] { queued_ran = true; });
    ctx.shutdown();
    bool ran = false;
    ctx.run_async([&] { ran = true; });
    std::thread worker([&] { ctx.run_sync([&] { ran = true; }); });  // returns at once
    worker.join();
    EXPECT_THROW(ctx.run_sync_rt<int>([] { return 1; }), context::shut_down);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(queued_ran);
}

TEST(context, shutdown_releases_a_waiting_run_sync_caller) {
    context ctx;
    std::atomic<bool> returned{false};
    std::atomic<bool> queued{false};
    bool ran = false;
    // A direct connection runs on the caller, right after its task was appended.
    QObject::connect(&ctx, &context::do_on_context, [&] { queued = true; });
    std::thread worker([&] {
        ctx.run_sync([&] { ran = true; });
        returned = true;
    });
    // do not pump: the task stays queued until shutdown drops it
    EXPECT_TRUE(vyk::testing::eventually([&] { return queued.load(); })) << "the task was not queued";
    ctx.shutdown();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);
}

TEST(context, shutdown_releases_a_waiting_run_sync_rt_caller_with_shut_down) {
    // Held by pointers: should the caller stay blocked, it is left behind with
    // what it uses rather than have them destroyed under it.
    auto ctx = std::make_unique<context>();
    struct state {
        std::atomic<bool> queued{false};
        std::atomic<bool> ran{false};
        std::promise<std::string> outcome;
    };
    auto shared = std::make_shared<state>();
    auto result = shared->outcome.get_future();
    // A direct connection runs on the caller, right after its task was appended.
    QObject::connect(ctx.get(), &context::do_on_context, [shared] { shared->queued = true; });
    std::thread caller([c = ctx.get(), shared] {
        try {
            c->run_sync_rt<int>([shared] {
                shared->ran = true;
                return 1;
            });
            shared->outcome.set_value("returned");
        } catch (const context::shut_down&) {
            shared->outcome.set_value("shut_down");
        } catch (...) {
            shared->outcome.set_value("another exception");
        }
    });
    // No events are processed: the task stays queued until shutdown drops it.
    vyk::testing::eventually([&] { return shared->queued.load(); });
    ctx->shutdown();
    if (result.wait_for(vyk::testing::patience) != std::future_status::ready) {
        caller.detach();
        (void)ctx.release();
        FAIL() << "the caller is still waiting after shutdown";
    }
    caller.join();
    EXPECT_TRUE(shared->queued) << "the task was not queued before shutdown";
    EXPECT_EQ(result.get(), "shut_down");
    QCoreApplication::processEvents();
    EXPECT_FALSE(shared->ran);
}

TEST(context, shims_post_member_calls_to_the_gui_thread) {
    context ctx;
    screen s;
    auto async_cb = ctx.shim(&screen::on_value, &s);
    auto sync_cb = ctx.shim_sync(&screen::on_value, &s);
    auto shared_cb = ctx.shim_shared(&screen::on_owned, &s);
    std::function<void(int)> typed = ctx.shim_args<int>(&screen::on_value, s);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        async_cb(1);
        typed(2);
        shared_cb(std::make_unique<int>(3));
        sync_cb(4);  // waits: runs after the three queued before it
        done = true;
    });
    ASSERT_TRUE(within_time([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(s.seen, (std::vector<int>{1, 2, 3, 4}));
    for (auto id : s.threads) EXPECT_EQ(id, std::this_thread::get_id());
}
