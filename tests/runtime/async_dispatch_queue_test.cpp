/*
 * Tests the ordering, threading and lifetime rules of async_dispatch_queue and of the dispatch
 * templates built on it. Most tests use sync_impl with an empty callback as a barrier, because it
 * runs only after everything posted before it, and then inspect what a shared recorder saw. Gates
 * made from promises hold the dispatcher thread inside a task, so a test can line up queued work
 * in a known order. The eventually and sleeps helpers wait for another thread to reach a known
 * point instead of sleeping for a fixed time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/async_dispatch_queue.h"
#include "waiting.h"

using namespace std::chrono_literals;
using vyk::testing::eventually;
using vyk::testing::sleeps;

namespace {
// Records the number and the thread of each task under a mutex, because tasks run on the
// dispatcher while the test reads after a barrier. Entry i of both vectors comes from the same
// call.
struct recorder {
    std::mutex m;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    void add(int i) {
        std::lock_guard lock(m);
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
    }
};
}  // namespace

TEST(async_dispatch_queue, async_posts_run_in_order_on_one_other_thread) {
    async_dispatch_queue q;
    recorder r;
    // i is captured by value because the loop variable changes before the tasks run.
    for (int i = 0; i < 3; ++i) q.async_impl([&, i] { r.add(i); });
    // The barrier returns only after all three posts ran, so the vectors are complete when
    // checked.
    q.sync_impl([] {});
    EXPECT_EQ(r.order, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(r.threads[0], std::this_thread::get_id());
    EXPECT_EQ(r.threads[0], r.threads[1]);
    EXPECT_EQ(r.threads[1], r.threads[2]);
}

TEST(async_dispatch_queue, async_post_from_the_worker_runs_inline) {
    async_dispatch_queue q;
    recorder r;
    q.sync_impl([&] {
        // Posted from inside a dispatcher callback, this task runs at once instead of being
        // queued, so 1 is recorded before 2; had it been queued, the order would be 2, 1.
        q.async_impl([&] { r.add(1); });
        r.add(2);
    });
    EXPECT_EQ(r.order, (std::vector<int>{1, 2}));
}

TEST(async_dispatch_queue, sync_post_waits_behind_queued_tasks) {
    async_dispatch_queue q;
    recorder r;
    std::promise<void> release;
    auto released = release.get_future().share();
    // The first task blocks the dispatcher on the shared future, which leaves the second task
    // queued ahead of the sync post.
    q.async_impl([&, released] {
        released.wait();
        r.add(1);
    });
    q.async_impl([&] { r.add(2); });
    // The sync post runs on its own thread, so the test thread stays free to open the gate.
    auto sync = std::async(std::launch::async, [&] { q.sync_impl([&] { r.add(3); }); });
    // Still waiting after 50 ms shows the sync post did not jump ahead of the two queued tasks.
    EXPECT_EQ(sync.wait_for(50ms), std::future_status::timeout);
    release.set_value();
    sync.get();
    EXPECT_EQ(r.order, (std::vector<int>{1, 2, 3}));
}

TEST(async_dispatch_queue, sync_post_on_its_own_thread_runs_inline_instead_of_deadlocking) {
    async_dispatch_queue q;
    std::atomic<bool> inner{false};
    // The outer callback runs on the dispatcher thread, and the inner sync_impl from that thread
    // must run inline. Running it on a separate thread turns a deadlock into a timeout instead of
    // a hung test.
    auto done = std::async(std::launch::async, [&] { q.sync_impl([&] { q.sync_impl([&] { inner = true; }); }); });
    ASSERT_EQ(done.wait_for(vyk::testing::patience), std::future_status::ready);
    EXPECT_TRUE(inner);
}

TEST(async_dispatch_queue, sync_post_passes_an_exception_back_and_the_queue_goes_on) {
    async_dispatch_queue q;
    // The exception from a sync callback reaches its caller. The async one has no caller, and the
    // final sync shows the dispatcher still runs afterwards.
    EXPECT_THROW(q.sync_impl([] { throw std::runtime_error("x"); }), std::runtime_error);
    q.async_impl([] { throw std::runtime_error("escapes an async task"); });
    std::atomic<bool> ran{false};
    q.sync_impl([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(async_dispatch_queue, process_until_with_a_true_predicate_returns_at_once) {
    async_dispatch_queue q;
    // A predicate that is already true must not leave the queue stopped, and the sync post after
    // it still runs.
    q.process_until([] { return true; });
    std::atomic<bool> ran{false};
    q.sync_impl([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(async_dispatch_queue, process_until_delivers_on_the_caller_then_hands_back) {
    async_dispatch_queue q;
    recorder r;
    std::atomic<bool> flag{false};
    std::atomic<bool> asked{false};
    // The poster posts only once process_until has started asking, so both tasks arrive while the
    // caller delivers them itself. flag turns true only in the second task, which ends the loop
    // after both have run.
    std::thread poster([&] {
        // The caller asks its predicate first once it delivers itself.
        EXPECT_TRUE(eventually([&] { return asked.load(); })) << "process_until never asked its predicate";
        q.async_impl([&] { r.add(1); });
        q.async_impl([&] {
            r.add(2);
            flag = true;
        });
    });
    q.process_until([&] {
        asked = true;
        return flag.load();
    });
    poster.join();
    ASSERT_EQ(r.order, (std::vector<int>{1, 2}));
    // Both tasks ran on the thread that called process_until, not on the dispatcher thread.
    EXPECT_EQ(r.threads[0], std::this_thread::get_id());
    EXPECT_EQ(r.threads[1], std::this_thread::get_id());
    // later posts go to the restarted dispatcher thread
    q.sync_impl([&] { r.add(3); });
    EXPECT_NE(r.threads[2], std::this_thread::get_id());
}

TEST(async_dispatch_queue, destroying_drops_queued_tasks_and_releases_sync_posters) {
    // Held by a pointer: a poster that is never released is left behind with it.
    struct seen {
        std::atomic<bool> dropped_ran{false};
        std::atomic<bool> holding{false};
        std::atomic<pid_t> poster{0};
        std::atomic<pid_t> destroyer{0};
        std::promise<void> poster_returned;
    };
    const auto s = std::make_shared<seen>();
    auto poster_returned = s->poster_returned.get_future();
    std::promise<void> release;
    auto released = release.get_future().share();
    auto q = std::make_unique<async_dispatch_queue>();
    // The first task holds the dispatcher and the second stays queued; a sync poster then waits on
    // a third. Destroying the queue must run neither callback and still wake the poster.
    q->async_impl([s, released] {
        s->holding = true;
        released.wait();
    });
    q->async_impl([s] { s->dropped_ran = true; });
    // With the worker held in its task, no one else takes the queue's lock.
    EXPECT_TRUE(eventually([&] { return s->holding.load(); })) << "the queue never ran its first task";
    // The poster takes a raw pointer to the queue that the destroyer resets. It uses the pointer
    // only before it sleeps in sync_impl.
    std::thread poster([s, queue = q.get()] {
        s->poster = ::gettid();
        queue->sync_impl([s] { s->dropped_ran = true; });
        s->poster_returned.set_value();
    });
    // Between its id and its wait the poster only locks, allocates and queues:
    // once it sleeps, its callback is queued.
    EXPECT_TRUE(eventually([&] { return sleeps(s->poster); })) << "the sync poster never waited for its callback";
    std::thread destroyer([&] {
        s->destroyer = ::gettid();
        // The reset happens on its own thread because the destructor joins the worker, which stays
        // blocked until the release below.
        q.reset();
    });
    // The destructor only locks and sets the stop flag before it joins the
    // worker: once the destroyer sleeps, the worker can run nothing more.
    EXPECT_TRUE(eventually([&] { return sleeps(s->destroyer); })) << "the destructor never waited for the worker";
    // The gate opens only after the destructor sleeps, so the worker leaves the holding task with
    // the stop flag already set.
    release.set_value();
    destroyer.join();
    // A poster that never returns is detached so the test does not hang; the shared s keeps the
    // state it touches alive.
    if (poster_returned.wait_for(vyk::testing::patience) != std::future_status::ready) {
        poster.detach();
        FAIL() << "the sync poster still waits for its dropped callback";
    }
    poster.join();
    EXPECT_FALSE(s->dropped_ran);
}

// Posts four calls while the dispatcher is gated, then changes both the argument and the callback,
// to show that each post took its own copies at posting time.
TEST(dispatch_templates, async_posts_copies_that_run_later_in_order_on_the_dispatcher_thread) {
    async_dispatch_queue q;
    std::thread::id dispatcher_thread;
    q.sync_impl([&] { dispatcher_thread = std::this_thread::get_id(); });
    // Holds the dispatcher until everything is posted, so nothing can run early.
    std::promise<void> open;
    auto opened = open.get_future().share();
    q.async_impl([opened] { opened.wait(); });

    struct call {
        int number;
        std::string text;
        std::thread::id thread;
    };
    std::mutex m;
    std::vector<call> calls;
    std::function<void(int, const std::string&)> cb = [&](int number, const std::string& text) {
        std::lock_guard lock(m);
        calls.push_back({number, text, std::this_thread::get_id()});
    };
    std::function<void()> done = [&] {
        std::lock_guard lock(m);
        calls.push_back({0, "done", std::this_thread::get_id()});
    };
    std::thread::id poster_thread;
    // Posting on a thread of its own, so that a post that waited for its callback
    // is reported instead of hanging behind the closed gate.
    auto posting = std::async(std::launch::async, [&] {
        poster_thread = std::this_thread::get_id();
        std::string text = "a text too long to be kept inside the string object";
        vyk::dispatch_async_impl(q, cb, 1, text);
        text = "changed after posting";
        vyk::dispatch_async_impl(q, cb, 2, text);
        {
            std::string temporary = "moved in and gone before the callback runs";
            vyk::dispatch_async_impl(q, cb, 3, std::move(temporary));
        }
        vyk::dispatch_async_impl(q, done);
        // Replacing the std::function objects after posting catches a template that kept a
        // reference to cb instead of a copy.
        cb = [](int, const std::string&) { ADD_FAILURE() << "ran the caller's callback, not the posted copy"; };
        done = [] { ADD_FAILURE() << "ran the caller's callback, not the posted copy"; };
    });
    // Posting must finish while the gate is still closed; a post that waited for its callback
    // would time out here.
    EXPECT_EQ(posting.wait_for(vyk::testing::patience), std::future_status::ready) << "posting waited for the callbacks";
    {
        std::lock_guard lock(m);
        EXPECT_TRUE(calls.empty()) << "a callback ran before the dispatcher was free";
    }
    open.set_value();
    posting.get();
    q.sync_impl([] {});  // runs after everything posted before it

    std::lock_guard lock(m);
    ASSERT_EQ(calls.size(), 4u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "a text too long to be kept inside the string object"},
        {2, "changed after posting"},
        {3, "moved in and gone before the callback runs"},
        {0, "done"}};
    // Each call must match the expected list in posting order and run on the dispatcher thread
    // recorded at the start.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].number, expected[i].first) << i;
        EXPECT_EQ(calls[i].text, expected[i].second) << i;
        EXPECT_EQ(calls[i].thread, dispatcher_thread) << i;
        EXPECT_NE(calls[i].thread, poster_thread) << i;
    }
}

// dispatch_sync passes value through as a reference and returns only after bump ran, so the caller
// sees 41 become 42.
TEST(dispatch_templates, sync_passes_references_and_returns_after_the_callback) {
    async_dispatch_queue q;
    int seen = 0;
    std::function<void(int&)> bump = [&](int& v) {
        ++v;
        seen = v;
    };
    int value = 41;
    vyk::dispatch_sync(q, bump, value);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(seen, 42);
}
