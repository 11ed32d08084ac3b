/*
 * Tests worker_threadpool, a pool sized from a hardware thread count, and
 * worker_threadpool_waiter, which collects futures and waits on or collects all of them. The pool
 * runs tasks given through emplace, or emplace_rt for tasks with a result, and returns futures.
 * The pool is expected to start at min_threads workers and to add one only when a task arrives
 * with all workers busy and fewer than max_threads running. Surplus workers are expected to leave
 * after the idle timeout. The tests hold workers busy with gate, poll with eventually, and watch
 * worker_count, busy_count and queued_count. They also check that destruction drops queued tasks
 * before waiting for running ones, and that a waiter on a worker thread cannot starve the pool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "runtime/worker_threadpool.h"
#include "waiting.h"

using namespace std::chrono_literals;
using vyk::worker_threadpool;
using vyk::worker_threadpool_config;
using vyk::worker_threadpool_waiter;

namespace {

using vyk::testing::eventually;
using vyk::testing::sleeps;

// A latch the tests open by hand, to hold workers busy.
struct gate {
    // The shared_future is copied into each task, so several workers can wait on one gate. open
    // may be called only once, because a second set_value on the promise throws.
    std::promise<void> p;
    std::shared_future<void> f = p.get_future().share();
    void open() { p.set_value(); }
};

}  // namespace

TEST(worker_threadpool, limits_follow_hardware_threads) {
    struct row {
        unsigned hw;
        std::uint64_t min, max;
    };
    // The rows fit max as twice the hardware count, at least 2, and min as a quarter of it, at
    // least 1. For example, 8 gives 2 to 16. The pool starts with min workers.
    for (const auto& r : {row{0, 1, 2}, row{1, 1, 2}, row{2, 1, 4}, row{8, 2, 16}, row{16, 4, 32}}) {
        worker_threadpool pool(worker_threadpool_config{r.hw, 30s});
        EXPECT_EQ(pool.min_threads(), r.min) << r.hw;
        EXPECT_EQ(pool.max_threads(), r.max) << r.hw;
        EXPECT_EQ(pool.worker_count(), r.min) << r.hw;
    }
}

TEST(worker_threadpool, results_and_exceptions_come_back_through_futures) {
    worker_threadpool pool(worker_threadpool_config{2, 30s});
    auto value = pool.emplace_rt([] { return 42; });
    auto thrower = pool.emplace([] { throw std::runtime_error("boom"); });
    // A move-only capture checks that emplace_rt accepts tasks that cannot be copied.
    auto move_only = pool.emplace_rt([p = std::make_unique<int>(7)] { return *p; });
    EXPECT_EQ(value.get(), 42);
    EXPECT_EQ(move_only.get(), 7);
    EXPECT_THROW(thrower.get(), std::runtime_error);

    // wait_all waits without rethrowing the stored exception and leaves the waiter's list of
    // futures empty.
    worker_threadpool_waiter<void> waiter(&pool);
    waiter.add(pool.emplace([] { throw std::logic_error("stored, not rethrown"); }));
    EXPECT_NO_THROW(waiter.wait_all());
    EXPECT_TRUE(waiter.futures().empty());
}

TEST(worker_threadpool, tasks_from_one_thread_start_in_order) {
    // With hardware count 1 the pool may have two workers, and the two gated tasks take both. The
    // 20 tasks after them queue, and once the first gate opens they run on the one freed worker.
    worker_threadpool pool(worker_threadpool_config{1, 30s});  // max 2
    gate first, second;
    auto a = pool.emplace([f = first.f] { f.wait(); });
    auto b = pool.emplace([f = second.f] { f.wait(); });
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 2; }));
    std::vector<int> order;  // only one worker is free to run these
    worker_threadpool_waiter<void> waiter(&pool);
    for (int i = 0; i < 20; ++i) {
        waiter.add(pool.emplace([&order, i] { order.push_back(i); }));
    }
    EXPECT_EQ(pool.worker_count(), 2u);  // busy == max: no growth
    first.open();
    // All 20 finish while the second gate is still closed, so they ran on one worker. order
    // therefore shows they were taken from the queue in the order emplaced.
    waiter.wait_all();
    second.open();
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
}

TEST(worker_threadpool, grows_while_busy_is_below_max_and_not_while_idle_workers_suffice) {
    worker_threadpool pool(worker_threadpool_config{1, 30s});  // min 1, max 2
    EXPECT_EQ(pool.worker_count(), 1u);
    // get returns once the task has finished, but the worker may not yet count as idle. That is
    // why the test polls for busy 0 before going on.
    pool.emplace([] {}).get();  // an idle worker suffices
    EXPECT_EQ(pool.worker_count(), 1u);
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 0; }));

    gate hold;
    auto a = pool.emplace([f = hold.f] { f.wait(); });
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 1; }));
    auto b = pool.emplace([f = hold.f] { f.wait(); });
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 2; }));
    EXPECT_EQ(pool.worker_count(), 2u);
    // busy == max: a further task waits in the queue, no new worker.
    auto c = pool.emplace([] {});
    EXPECT_EQ(pool.worker_count(), 2u);
    EXPECT_EQ(pool.queued_count(), 1u);
    hold.open();
    a.get();
    b.get();
    c.get();
}

TEST(worker_threadpool, surplus_workers_leave_after_the_idle_timeout) {
    // With a 50 ms idle timeout, the second worker, started while both were busy, should leave
    // soon after the gate opens.
    worker_threadpool pool(worker_threadpool_config{1, 50ms});  // min 1
    gate hold;
    auto a = pool.emplace([f = hold.f] { f.wait(); });
    auto b = pool.emplace([f = hold.f] { f.wait(); });
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 2; }));
    EXPECT_EQ(pool.worker_count(), 2u);
    hold.open();
    a.get();
    b.get();
    EXPECT_TRUE(eventually([&] { return pool.worker_count() == 1; }));
    std::this_thread::sleep_for(200ms);  // several timeouts: the last one stays
    EXPECT_EQ(pool.worker_count(), 1u);
}

TEST(worker_threadpool, destroying_the_pool_drops_queued_tasks_with_broken_promises) {
    std::future<void> queued;
    std::future<void> running;
    std::atomic<bool> queued_ran{false};
    std::atomic<bool> running_finished{false};
    gate hold;
    // Declared outside the scope so it can still be joined after the pool's destructor, which
    // blocks until the gate opens.
    std::thread opener;
    std::atomic<bool> dropped_before_the_wait{false};
    {
        worker_threadpool pool(worker_threadpool_config{1, 30s});  // max 2
        std::atomic<int> started{0};
        running = pool.emplace([&, f = hold.f] {
            ++started;
            f.wait();
            running_finished = true;
        });
        auto second = pool.emplace([&, f = hold.f] {
            ++started;
            f.wait();
        });
        // Waiting until both tasks run ensures the next task is queued rather than taken by a
        // worker.
        ASSERT_TRUE(eventually([&] { return started == 2; }));
        queued = pool.emplace([&] { queued_ran = true; });
        // The gate opens once the pool has dropped the queued task, which it
        // does on entering its destructor, before it waits for the running
        // ones; a pool that kept it would leave it waiting until the limit.
        opener = std::thread([&] {
            // Dropping a task destroys its promise, which makes the future ready with
            // broken_promise. Reaching ready within patience is how this thread sees the drop.
            dropped_before_the_wait = queued.wait_for(vyk::testing::patience) == std::future_status::ready;
            hold.open();
        });
        // leaving the scope: running tasks finish first, the queued one is dropped
    }
    opener.join();
    EXPECT_TRUE(dropped_before_the_wait) << "the queued task was kept while the running ones were waited for";
    EXPECT_TRUE(running_finished);
    EXPECT_NO_THROW(running.get());
    EXPECT_FALSE(queued_ran);
    try {
        queued.get();
        FAIL() << "queued task should not have run";
    } catch (const std::future_error& e) {
        // A task dropped from the queue never ran, so its future reports broken_promise rather
        // than a value or the task's own exception.
        EXPECT_EQ(e.code(), std::future_errc::broken_promise);
    }
}

TEST(worker_threadpool, waiting_on_sub_tasks_from_workers_never_starves_the_pool) {
    // A pool that cannot grow past 2 workers; 4 tasks each wait for 4
    // sub-tasks posted to the same pool. The tasks hold until both workers
    // have one, so that every sub-task is queued behind the other tasks and
    // only a waiter that runs queued work itself can finish.
    worker_threadpool pool(worker_threadpool_config{1, 30s, 2});
    // leaves counts sub-tasks that ran; it must reach 4 times 4 = 16.
    std::atomic<int> leaves{0};
    std::atomic<int> started{0};
    worker_threadpool_waiter<int> outer(&pool);
    for (int t = 0; t < 4; ++t) {
        outer.add(pool.emplace_rt([&pool, &leaves, &started] {
            ++started;
            // The result is ignored; the call only delays until started reaches 2, so both workers
            // hold an outer task before any sub-task is posted.
            eventually([&] { return started >= 2; });
            worker_threadpool_waiter<int> inner(&pool);
            for (int s = 0; s < 4; ++s) {
                inner.add(pool.emplace_rt([&leaves, s] {
                    std::this_thread::sleep_for(1ms);
                    ++leaves;
                    return s;
                }));
            }
            std::vector<int> values;
            inner.get_all(values);
            // Each inner sum is 0 + 1 + 2 + 3 = 6.
            return values[0] + values[1] + values[2] + values[3];
        }));
    }
    // Collecting on a separate thread lets the test time out instead of hanging if the pool
    // deadlocks.
    auto done = std::async(std::launch::async, [&] {
        std::vector<int> sums;
        outer.get_all(sums);
        return sums;
    });
    if (done.wait_for(vyk::testing::patience) != std::future_status::ready) {
        // A deadlocked pool cannot be joined; report and leave.
        std::fprintf(stderr, "waiting on sub-tasks deadlocked a pool of two workers\n");
        // _Exit ends the process without running destructors, so the pool's destructor never tries
        // to join stuck workers.
        std::_Exit(1);
    }
    EXPECT_EQ(done.get(), (std::vector<int>{6, 6, 6, 6}));
    EXPECT_EQ(leaves, 16);
    // Finishing with two workers shows the waiters made progress without growing the pool.
    EXPECT_EQ(pool.worker_count(), 2u) << "the pool grew";
}

// A default-constructed future has no shared state, and this waiter has no pool. wait_all is
// expected to report that as future_error no_state rather than skip the future.
TEST(worker_threadpool_waiter, future_without_state_raises_no_state) {
    worker_threadpool_waiter<void> waiter;
    waiter.add(std::future<void>{});
    try {
        waiter.wait_all();
        FAIL();
    } catch (const std::future_error& e) {
        EXPECT_EQ(e.code(), std::future_errc::no_state);
    }
}

TEST(worker_threadpool_waiter, get_all_waits_for_every_task_before_rethrowing) {
    worker_threadpool pool(worker_threadpool_config{4, 30s});
    std::atomic<bool> slow_done{false};
    worker_threadpool_waiter<int> waiter(&pool);
    waiter.add(pool.emplace_rt([]() -> int { throw std::runtime_error("first"); }));
    waiter.add(pool.emplace_rt([&] {
        std::this_thread::sleep_for(50ms);
        slow_done = true;
        return 1;
    }));
    std::vector<int> out;
    // The first task throws at once, but get_all is expected to wait for the 50 ms task before
    // rethrowing, as slow_done shows.
    EXPECT_THROW(waiter.get_all(out), std::runtime_error);
    EXPECT_TRUE(slow_done);
}

// Of two failures, the exception from the earlier-added future is rethrown after all four tasks
// finish. The list of futures is emptied even though get_all threw.
TEST(worker_threadpool_waiter, get_all_of_untyped_tasks_rethrows_the_first_failure_after_all_finished) {
    worker_threadpool pool(worker_threadpool_config{4, 30s});
    std::atomic<bool> slow_done{false};
    worker_threadpool_waiter<void> waiter(&pool);
    waiter.add(pool.emplace([] {}));
    waiter.add(pool.emplace([] { throw std::runtime_error("first"); }));
    waiter.add(pool.emplace([&] {
        std::this_thread::sleep_for(50ms);
        slow_done = true;
    }));
    waiter.add(pool.emplace([] { throw std::logic_error("second"); }));
    try {
        waiter.get_all();
        FAIL() << "the stored failure was dropped";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_TRUE(slow_done);
    EXPECT_TRUE(waiter.futures().empty());
}

// The value comes from the test thread, not from a pool task. A waiter on the pool's only busy
// worker must notice the value is set even though the pool has no queued work to run.
TEST(worker_threadpool_waiter, waiting_on_a_worker_for_a_future_fed_from_outside_the_pool_returns) {
    worker_threadpool pool(worker_threadpool_config{1, 30s});
    std::promise<int> outside;
    std::atomic<pid_t> worker{0};
    auto task = pool.emplace_rt([&] {
        worker_threadpool_waiter<int> waiter(&pool);
        waiter.add(outside.get_future());
        // Published just before get_all, so the test thread knows which thread to watch.
        worker = ::gettid();
        std::vector<int> values;
        waiter.get_all(values);
        return values.at(0);
    });
    // From here on the worker can block only in its wait for the future.
    ASSERT_TRUE(eventually([&] { return sleeps(worker); })) << "the worker never waited";
    outside.set_value(5);
    ASSERT_EQ(task.wait_for(vyk::testing::patience), std::future_status::ready) << "waiter never saw the outside future";
    EXPECT_EQ(task.get(), 5);
}
