#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "pals/com_thread.h"
#include "procedure_base/basic_threadpool.h"
#include "bounded_wait.h"

using vyk::basic_threadpool;
using vyk::testing::eventually;
using vyk::testing::finishes_in_time;

TEST(basic_threadpool, runs_its_tasks_first_in_first_out_off_the_calling_thread) {
    basic_threadpool pool(1);
    std::mutex m;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 5; ++i) {
        pool.push([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    finishes_in_time([&] { pool.wait_idle(); }, "wait_idle");
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(basic_threadpool, wait_idle_returns_on_a_fresh_pool_and_waits_for_a_running_task) {
    for (std::size_t count : {0u, 1u, 3u}) {
        basic_threadpool pool(count);
        EXPECT_EQ(pool.thread_count(), count);
        finishes_in_time([&] { pool.wait_idle(); }, "wait_idle on a fresh pool");
    }
    basic_threadpool pool(1);
    std::promise<void> release;
    std::atomic<bool> done{false};
    pool.push([&, gate = release.get_future().share()] {
        gate.wait();
        done = true;
    });
    std::atomic<bool> idle{false};
    std::thread waiter([&] {
        pool.wait_idle();
        idle = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(idle) << "returned while the task still runs";
    release.set_value();
    EXPECT_TRUE(eventually([&] { return idle.load(); }));
    waiter.join();
    EXPECT_TRUE(done);
}

TEST(basic_threadpool, is_idle_is_false_while_a_task_is_queued_or_running) {
    basic_threadpool pool(1);
    EXPECT_TRUE(eventually([&] { return pool.is_idle(); })) << "a fresh pool becomes idle";
    std::promise<void> release;
    std::atomic<bool> started{false};
    pool.push([&, gate = release.get_future().share()] {
        started = true;
        gate.wait();
    });
    pool.push([] {});
    EXPECT_FALSE(pool.is_idle());
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    EXPECT_FALSE(pool.is_idle()) << "one task runs, one waits";
    release.set_value();
    EXPECT_TRUE(eventually([&] { return pool.is_idle(); }));
}

TEST(basic_threadpool, stop_and_join_drops_the_tasks_still_queued_unrun) {
    basic_threadpool pool(1);
    std::promise<void> release;
    std::atomic<bool> started{false};
    pool.push([&, gate = release.get_future().share()] {
        started = true;
        gate.wait();
    });
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    std::atomic<int> ran{0};
    auto held = std::make_shared<int>(0);  // its use count tells whether the queued tasks are gone
    pool.push([&, held] { ++ran; });
    pool.push([&, held] { ++ran; });
    std::thread stopper([&] { pool.stop_and_join(); });
    // The stopper hands over the threads to join once it has raised the stop
    // flag; then the running task ends, and nothing queued may run after it.
    EXPECT_TRUE(eventually([&] { return pool.thread_count() == 0; }));
    release.set_value();
    finishes_in_time([&] { stopper.join(); }, "stop_and_join");
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(held.use_count(), 1) << "the dropped tasks were destroyed";
    EXPECT_EQ(pool.thread_count(), 0u);
    finishes_in_time([&] { pool.wait_idle(); }, "wait_idle after the stop");
}

TEST(basic_threadpool, a_worker_stopping_its_own_pool_gets_the_resource_deadlock_error) {
    auto pool = std::make_unique<basic_threadpool>(1);
    std::promise<std::error_code> raised;
    auto result = raised.get_future();
    pool->push([&] {
        try {
            pool->stop_and_join();
            raised.set_value({});
        } catch (const std::system_error& e) {
            raised.set_value(e.code());
        }
    });
    ASSERT_EQ(result.wait_for(vyk::testing::patience), std::future_status::ready);
    EXPECT_EQ(result.get(), std::errc::resource_deadlock_would_occur);
    finishes_in_time([&] { pool.reset(); }, "destroying the pool");
}

// The test programs keep their workers at the priority of the thread that
// starts them (tests/workers_at_test_priority.cpp), so that a loaded machine
// slows a test's workers no more than the test itself. Should that choice stop
// reaching the link, the workers would take the program's lowest priority
// again, and every test would wait for the scheduler. The answer linked is
// asked as well: a suite started at the lowest priority would see the workers
// at the test's priority with either.
TEST(basic_threadpool, a_test_programs_workers_run_at_the_priority_of_the_test) {
    EXPECT_FALSE(vyk::mini_pals::workers_take_the_lowest_priority())
        << "this program's workers take the lowest priority";
    basic_threadpool pool(1);
    std::atomic<int> worker_nice{-100};
    pool.push([&] { worker_nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); });
    finishes_in_time([&] { pool.wait_idle(); }, "wait_idle");
    EXPECT_EQ(worker_nice.load(), ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())));
}
